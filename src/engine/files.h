// Whole-file reads and crash-safe writes. A write goes to a temporary file that is flushed and renamed over the
// old one, so a kill, a full disk or a power cut leaves either the old file or the new one, never a torn one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<std::string> ReadFile(const std::string& path);
// Returns false (and logs) when the new content could not be written; the old file is then untouched.
bool WriteFileAtomic(const std::string& path, std::string_view content);
// Copies a file that failed to parse to "<path>.bad" before it is replaced, so nothing is lost for good.
bool KeepBadCopy(const std::string& path);
bool FileExists(const std::string& path);

}  // namespace engine

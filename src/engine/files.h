// Whole-file reads and crash-safe writes. A write goes to a temporary file that is flushed and renamed over the
// old one, so a kill, a full disk or a power cut leaves either the old file or the new one, never a torn one.
// SaveHealth follows the files a game keeps (its saves and preferences) while their writes fail.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<std::string> ReadFile(const std::string& path);
// Returns false (and logs) when the new content could not be written; the old file is then untouched.
bool WriteFileAtomic(const std::string& path, std::string_view content);
// The same without the log line: `error` says why, for a caller that reports failures itself.
bool WriteFileAtomic(const std::string& path, std::string_view content, std::string& error);
// Moves a file (or a folder) that cannot be used out of the way, to the first free name of "<path>.bad",
// "<path>.bad.2" ... "<path>.bad.20", so that an earlier copy is never overwritten and the path is free for a
// sound file. A move needs no room on the disk. Returns the name it went to; nullopt (logged) when it could not
// be moved, or when twenty copies are already kept (the damaged one is then removed).
std::optional<std::string> KeepBadCopy(const std::string& path);
bool FileExists(const std::string& path);

// Which kept files could not be written. A file's first failure starts its episode and is logged once; its
// next successful write ends the episode and is logged too, so a full disk gives two lines per file, not one
// per attempt. Listeners hear when the first file starts failing and when the last one is written again.
class SaveHealth {
 public:
  using Listener = std::function<void(bool failing)>;
  static void Failed(const std::string& path, const std::string& why);
  static void Written(const std::string& path);
  static bool Failing();
  static bool Failing(const std::string& path);
  // Returns an id for RemoveListener.
  static int AddListener(Listener listener);
  static void RemoveListener(int id);
  // Forgets every episode (a test's new game).
  static void Reset();
};

}  // namespace engine

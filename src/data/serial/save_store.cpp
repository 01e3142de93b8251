#include "data/serial/save_store.h"

#include <filesystem>

#include "engine/files.h"
#include "engine/log.h"

namespace larder {

SaveStore::SaveStore(std::string folder, ParseLimits limits) : folder_(std::move(folder)), limits_(limits) {}

std::string SaveStore::PathOf(std::string_view id) const { return folder_ + "/" + std::string(id); }

bool SaveStore::Write(std::string_view id, std::string_view json) const {
  std::string content;
  content.reserve(json.size() + 3);
  content += "\xEF\xBB\xBF";
  content += json;
  return WriteFile(std::string(id), content);
}

bool SaveStore::WriteFile(const std::string& id, const std::string& content) const {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  const std::string path = PathOf(id);
  std::string error;
  bool written = engine::WriteFileAtomic(path, content, error);
  if (!written && std::filesystem::is_directory(path, ec)) {
    // A folder where the save goes would refuse every save of this record in every later run.
    KeepBad(id, "is a folder");
    written = engine::WriteFileAtomic(path, content, error);
  }
  if (!written) {
    unsaved_.insert_or_assign(id, content);
    engine::SaveHealth::Failed(path, error);
    return false;
  }
  unsaved_.erase(id);
  engine::SaveHealth::Written(path);
  return true;
}

bool SaveStore::RetryUnsaved() const {
  // A copy: each write changes the map.
  const auto waiting = unsaved_;
  for (const auto& [id, content] : waiting) WriteFile(id, content);
  return unsaved_.empty();
}

SaveStore::Read SaveStore::Load(std::string_view id) const {
  Read result;
  const std::string path = PathOf(id);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return result;
  if (std::filesystem::is_directory(path, ec)) {
    result.status = Status::Bad;
    result.error = "is a folder";
    return result;
  }
  const auto size = std::filesystem::file_size(path, ec);
  if (!ec && size > limits_.maxBytes) {
    result.status = Status::Bad;
    result.error = "is " + std::to_string(size) + " bytes, more than a save may hold";
    return result;
  }
  auto text = engine::ReadFile(path);
  if (!text) {
    result.status = Status::Bad;
    result.error = "cannot be read";
    return result;
  }
  if (!result.doc.Parse(*text, result.error, limits_)) {
    result.status = Status::Bad;
    return result;
  }
  result.status = result.doc.Root().IsNull() ? Status::Null : Status::Value;
  return result;
}

void SaveStore::KeepBad(std::string_view id, std::string_view reason) const {
  const std::string path = PathOf(id);
  const auto kept = engine::KeepBadCopy(path);
  engine::Log::Error("Save file {} {}; {} and starting afresh", std::string(id), std::string(reason),
                     kept ? "kept it as " + std::filesystem::path(*kept).filename().string() : "kept no copy");
}

bool SaveStore::WriteBool(std::string_view id, bool value) const { return Write(id, value ? "true" : "false"); }

bool SaveStore::ReadBool(std::string_view id, bool whenMissing, bool whenBad) const {
  auto read = Load(id);
  if (read.status == Status::Missing) return whenMissing;
  if (read.status == Status::Value && read.doc.Root().IsBool()) return read.doc.Root().Bool();
  KeepBad(id, read.status == Status::Bad ? read.error : "holds no truth value");
  // Written anew at once, so the next start neither reports it again nor takes it for missing.
  WriteBool(id, whenBad);
  return whenBad;
}

}  // namespace larder

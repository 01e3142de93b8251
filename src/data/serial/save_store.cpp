#include "data/serial/save_store.h"

#include <filesystem>

#include "engine/files.h"
#include "engine/log.h"

namespace data {

SaveStore::SaveStore(std::string folder, ParseLimits limits) : folder_(std::move(folder)), limits_(limits) {}

std::string SaveStore::PathOf(std::string_view id) const { return folder_ + "/" + std::string(id); }

bool SaveStore::Write(std::string_view id, std::string_view json) const {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  std::string content;
  content.reserve(json.size() + 3);
  content += "\xEF\xBB\xBF";
  content += json;
  return engine::WriteFileAtomic(PathOf(id), content);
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
  const bool kept = engine::KeepBadCopy(path);
  engine::Log::Error("Save file {} {}; {} and starting afresh", std::string(id), std::string(reason),
                     kept ? "kept it as " + std::string(id) + ".bad" : "could not keep a copy");
}

bool SaveStore::WriteBool(std::string_view id, bool value) const { return Write(id, value ? "true" : "false"); }

bool SaveStore::ReadBool(std::string_view id, bool whenMissing, bool whenBad) const {
  auto read = Load(id);
  if (read.status == Status::Missing) return whenMissing;
  if (read.status == Status::Value && read.doc.Root().IsBool()) return read.doc.Root().Bool();
  KeepBad(id, read.status == Status::Bad ? read.error : "holds no truth value");
  return whenBad;
}

}  // namespace data

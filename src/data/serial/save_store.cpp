#include "data/serial/save_store.h"

#include <filesystem>
#include <set>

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
  if (groupDepth_ > 0) {
    // On disk when the group ends.
    grouped_.insert_or_assign(id, content);
    return true;
  }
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

namespace {

// The side folders of a group: being written, and whole (renamed into view once every file in it is flushed).
constexpr const char* kGroupBeingWritten = ".group.new";
constexpr const char* kGroupWhole = ".group";

}  // namespace

void SaveStore::BeginGroup() const { ++groupDepth_; }

void SaveStore::EndGroup() const {
  if (groupDepth_ == 0 || --groupDepth_ > 0) return;
  auto files = std::move(grouped_);
  grouped_.clear();
  if (files.empty()) return;
  if (files.size() == 1 || !WriteGroup(files)) {
    for (const auto& [id, content] : files) WriteFile(id, content);
  }
}

bool SaveStore::WriteGroup(const std::map<std::string, std::string, std::less<>>& files) const {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path side = fs::path(folder_) / kGroupBeingWritten;
  const fs::path whole = fs::path(folder_) / kGroupWhole;
  fs::remove_all(side, ec);
  fs::create_directories(side, ec);
  for (const auto& [id, content] : files) {
    std::string error;
    if (!engine::WriteFileAtomic((side / id).string(), content, error)) {
      // Most likely a full disk: the files go one by one, and the failures are kept and told as usual.
      fs::remove_all(side, ec);
      return false;
    }
  }
  // The one step that makes the change whole: from here a kill leaves it to be finished at the next start.
  fs::remove_all(whole, ec);
  fs::rename(side, whole, ec);
  if (ec) {
    fs::remove_all(side, ec);
    return false;
  }
  const std::set<std::string> missed = PlaceGroup();
  for (const auto& [id, content] : files) {
    if (missed.contains(id)) {
      WriteFile(id, content);
    } else {
      unsaved_.erase(id);
      engine::SaveHealth::Written(PathOf(id));
    }
  }
  return true;
}

void SaveStore::FinishGroup() const { PlaceGroup(); }

std::set<std::string> SaveStore::PlaceGroup() const {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::set<std::string> missed;
  fs::remove_all(fs::path(folder_) / kGroupBeingWritten, ec);
  const fs::path whole = fs::path(folder_) / kGroupWhole;
  if (!fs::is_directory(whole, ec)) return missed;
  for (const auto& entry : fs::directory_iterator(whole, ec)) {
    const std::string id = entry.path().filename().string();
    const std::string path = PathOf(id);
    if (fs::is_directory(path, ec)) KeepBad(id, "is a folder");
    std::error_code moved;
    fs::rename(entry.path(), path, moved);
    if (moved) {
      engine::Log::Error("Cannot put {} in place: {}", path, moved.message());
      missed.insert(id);
    }
  }
  // Never kept for a later start: it would put back older files over what was saved since.
  fs::remove_all(whole, ec);
  return missed;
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

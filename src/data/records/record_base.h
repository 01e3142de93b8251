// RecordBase is the base of every saved player record: a plain object whose described public fields are its
// save form, written whole to the file named after its class. Load reads one back, falling back to a fresh
// record (and keeping a damaged file as ".bad") whenever the file cannot be used, so one bad file harms no other.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/ranges.h>

#include "data/records/record_env.h"
#include "data/serial/fields.h"
#include "data/serial/save_store.h"
#include "engine/log.h"

namespace larder {

// The range check a record runs on what it has just read: a number outside what the game and its tables allow
// (a hand-edited or damaged save) is pinned to the nearest allowed value, with one log line naming the file and
// the field, and the record is then written back in its mended form.
class LoadCheck {
 public:
  explicit LoadCheck(std::string_view file) : file_(file) {}
  // True when the value had to move.
  template <class N>
  bool Clamp(const std::string& field, N& value, N lowest, N highest) {
    if (value >= lowest && value <= highest) return false;
    const N was = value;
    value = std::clamp(value, lowest, highest);
    changed_ = true;
    engine::Log::Error("Save file {}: {} is {}, outside {} to {}; set to {}", file_, field, was, lowest, highest,
                       value);
    return true;
  }
  // A time left longer than its rule, which a device clock set back leaves behind in a sound file: mended the
  // same way, but told as a warning rather than as damage.
  bool ClampTimeLeft(const std::string& field, int64_t& value, int64_t highest) {
    if (value <= highest) return false;
    const int64_t was = value;
    value = highest;
    changed_ = true;
    engine::Log::Warning(
        "Save file {}: {} is {}, more than {} (the clock stands earlier than when it was saved); set to {}", file_,
        field, was, highest, value);
    return true;
  }
  bool AtLeastZero(const std::string& field, int& value) {
    return Clamp(field, value, 0, std::numeric_limits<int>::max());
  }
  // A list of ids into a table: every id the table lacks (`known` says no) and every repeat is dropped, with one
  // line for the field naming what went.
  template <class Id, class Known>
  bool KeepKnown(const std::string& field, std::vector<Id>& ids, Known known) {
    std::vector<Id> kept;
    std::vector<Id> dropped;
    for (Id& id : ids) {
      const bool fits = known(id) && std::find(kept.begin(), kept.end(), id) == kept.end();
      (fits ? kept : dropped).push_back(std::move(id));
    }
    ids = std::move(kept);
    if (dropped.empty()) return false;
    changed_ = true;
    engine::Log::Error("Save file {}: {} holds {}, not in its table or repeated; dropped", file_, field,
                       fmt::join(dropped, ", "));
    return true;
  }
  // One id into a table that the table lacks: set to what the game would pick itself, with one line.
  template <class Id>
  bool Replace(const std::string& field, Id& value, Id to) {
    if (value == to) return false;
    const Id was = value;
    value = std::move(to);
    changed_ = true;
    engine::Log::Error("Save file {}: {} is {}, not in its table; set to {}", file_, field, was, value);
    return true;
  }
  bool Changed() const { return changed_; }

 private:
  std::string file_;
  bool changed_ = false;
};

class RecordBase : public std::enable_shared_from_this<RecordBase> {
 public:
  static constexpr std::string_view YYMMDD = "yyyy-MM-dd";
  static constexpr std::string_view YYMMDDHHMMSS = "yyyy-MM-dd HH:mm:ss";

  virtual ~RecordBase() = default;
  virtual std::string_view GetRecordName() const = 0;
  virtual void WriteFields(SaveWriter& w) const = 0;
  // Resets the record the way its class decides; empty here.
  virtual void Clear() {}
  // Pins what was read into its allowed ranges (LoadCheck); nothing to check here.
  virtual void CheckLoaded(LoadCheck& /*check*/) {}

  // Writes the record under its class name (or the given identifier) with its "$type"; false when the file
  // could not be written (logged), the record in memory keeping the change for the next save.
  bool Save() const { return SaveAs(GetRecordName(), true); }
  bool Save(std::string_view recordName) const { return SaveAs(recordName, true); }
  bool SaveAs(std::string_view recordName, bool withType) const;
  std::string ToJson(bool withType = true) const;
};

// `held + num` kept inside int: a count that a damaged or old save left at the edge stays there instead of wrapping.
inline int CappedAdd(int held, int num) {
  return static_cast<int>(
      std::clamp<int64_t>(int64_t{held} + num, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// What a chain of goals (rows with a goal `mu`, each paid as it fills) asks for in all: more toward it than that
// never comes from play. 0 without rows.
template <class Rows>
int ChainGoals(const Rows* rows) {
  int64_t all = 0;
  if (rows) {
    for (const auto& row : *rows) all += std::max(0, row->mu);
  }
  return static_cast<int>(std::min<int64_t>(all, std::numeric_limits<int>::max()));
}

// Names that a "$type" may carry: every record class that has been loaded or registered.
void RegisterRecordName(std::string_view name);
bool IsRecordName(std::string_view name);

// Reads the record of type T stored under `name`; a fresh T when there is none or it cannot be used. A file that
// cannot be used is moved aside and the fresh record written in its place at once, so that the damage is
// reported once, not at every start.
template <class T>
std::shared_ptr<T> LoadRecord(std::string_view name = T::kName) {
  RegisterRecordName(T::kName);
  const SaveStore* store = RecordEnv::Store();
  if (!store) return std::make_shared<T>();
  auto read = store->Load(name);
  if (read.status == SaveStore::Status::Missing) return std::make_shared<T>();
  auto afresh = [&](const std::string& reason) {
    store->KeepBad(name, reason);
    auto fresh = std::make_shared<T>();
    fresh->SaveAs(name, true);
    return fresh;
  };
  if (read.status == SaveStore::Status::Bad) return afresh(read.error);
  // The game never writes a bare null: such a file is damage like any other.
  if (read.status == SaveStore::Status::Null) return afresh("holds null, not a record");
  const JsonView root = read.doc.Root();
  if (!root.IsObject()) return afresh("holds " + root.KindName() + ", not a record");
  if (auto type = root.Find("$type"); type && !type->IsNull()) {
    if (!type->IsString() || !IsRecordName(type->String())) return afresh("names an unknown record type");
  }
  auto record = std::make_shared<T>();
  ReadError error;
  error.pinNumbers = true;
  if (!ReadMembers(root, *record, error)) return afresh("has a wrong value at " + error.message);
  for (const std::string& note : error.pinned) engine::Log::Error("Save file {}: {}", name, note);
  LoadCheck check(name);
  record->CheckLoaded(check);
  if (check.Changed() || !error.pinned.empty()) record->SaveAs(name, true);
  return record;
}

}  // namespace larder

// Inside a record class: its name and the writer of its field list (defined in the .cpp by LARDER_RECORD_IO).
#define LARDER_RECORD(Class)                                        \
 public:                                                            \
  static constexpr std::string_view kName = #Class;                 \
  std::string_view GetRecordName() const override { return kName; } \
  void WriteFields(::larder::SaveWriter& w) const override;

// The same for a record class declared inside another class: its name is the full one, "Outer+Class", in its file
// name and its "$type" alike.
#define LARDER_NESTED_RECORD(Outer, Class)                          \
 public:                                                            \
  static constexpr std::string_view kName = #Outer "+" #Class;      \
  std::string_view GetRecordName() const override { return kName; } \
  void WriteFields(::larder::SaveWriter& w) const override;

#define LARDER_RECORD_IO(Class) \
  void Class::WriteFields(::larder::SaveWriter& w) const { ::larder::WriteMembers(w, *this); }

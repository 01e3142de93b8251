// The save folder: one file per stored object, named by its identifier, holding a byte-order mark and compact
// JSON. Every write replaces the file atomically, so a kill or a full disk leaves the old or the new file. A write
// that fails (a full disk) keeps its content here until a later write of that object or RetryUnsaved gets it to
// disk; the log hears of it once per file and episode (engine::SaveHealth). A file that cannot be used is moved
// aside to a free "<name>.bad" name and logged before its owner starts afresh. Writes made inside a group (one
// win feeds a dozen records) reach the disk together: a kill while they are being put in place is finished at the
// next start, so the files never hold half of the change. Made by whoever creates the record manager, from the
// data folder.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "data/serial/json_view.h"

namespace larder {

class SaveStore {
 public:
  explicit SaveStore(std::string folder, ParseLimits limits = {});

  const std::string& Folder() const { return folder_; }
  std::string PathOf(std::string_view id) const;

  // Writes the mark and `json` under `id`; false when the file could not be replaced, the content then waiting
  // for the next chance. A folder standing where the file goes is moved aside first.
  bool Write(std::string_view id, std::string_view json) const;
  // Writes again whatever failed to reach the disk; true when nothing is left waiting.
  bool RetryUnsaved() const;

  // Between these, writes are kept and reach the disk as one change when the outermost group ends: first every
  // file into a side folder, which is then renamed into view as the sign that the change is whole, and only then
  // into place. Where the side folder cannot be written (a full disk), each file is written on its own as usual.
  void BeginGroup() const;
  void EndGroup() const;
  // At start, before anything loads: puts in place what a group had made whole when the game was stopped, and
  // drops a group that was not whole yet.
  void FinishGroup() const;
  bool HasUnsaved() const { return !unsaved_.empty(); }

  enum class Status { Missing, Null, Value, Bad };
  struct Read {
    Status status = Status::Missing;
    JsonDocument doc;
    std::string error;  // why a Bad file is bad
  };
  Read Load(std::string_view id) const;
  // Moves the file of `id` aside (never over an earlier copy) and logs why it could not be used.
  void KeepBad(std::string_view id, std::string_view reason) const;

  // The bare truth-value files ("app.firstStart"). A file that holds anything else is kept aside, reads as
  // `whenBad` (its mere presence may already say something) and is written anew with that value.
  bool WriteBool(std::string_view id, bool value) const;
  bool ReadBool(std::string_view id, bool whenMissing, bool whenBad) const;

 private:
  bool WriteFile(const std::string& id, const std::string& content) const;
  bool WriteGroup(const std::map<std::string, std::string, std::less<>>& files) const;
  // Moves a whole group's files into place; the identifiers it could not place.
  std::set<std::string> PlaceGroup() const;

  std::string folder_;
  ParseLimits limits_;
  // What failed to reach the disk, by identifier, with its bytes.
  mutable std::map<std::string, std::string, std::less<>> unsaved_;
  // The open group's writes, by identifier, and how deep the groups are nested.
  mutable std::map<std::string, std::string, std::less<>> grouped_;
  mutable int groupDepth_ = 0;
};

}  // namespace larder

// The save folder: one file per stored object, named by its identifier, holding a byte-order mark and compact
// JSON. Every write replaces the file atomically, so a kill or a full disk leaves the old or the new file. A file
// that cannot be used is copied aside to "<name>.bad" and logged before its owner starts afresh. Made by whoever
// creates the record manager, from the data folder.
#pragma once

#include <string>
#include <string_view>

#include "data/serial/json_view.h"

namespace data {

class SaveStore {
 public:
  explicit SaveStore(std::string folder, ParseLimits limits = {});

  const std::string& Folder() const { return folder_; }
  std::string PathOf(std::string_view id) const;

  // Writes the mark and `json` under `id`; false (logged) when the file could not be replaced.
  bool Write(std::string_view id, std::string_view json) const;

  enum class Status { Missing, Null, Value, Bad };
  struct Read {
    Status status = Status::Missing;
    JsonDocument doc;
    std::string error;  // why a Bad file is bad
  };
  Read Load(std::string_view id) const;
  // Copies the file of `id` aside and logs why it could not be used.
  void KeepBad(std::string_view id, std::string_view reason) const;

  // The bare truth-value files ("app.firstStart"). A file that holds anything else is kept aside and reads as
  // `whenBad`: its mere presence may already say something.
  bool WriteBool(std::string_view id, bool value) const;
  bool ReadBool(std::string_view id, bool whenMissing, bool whenBad) const;

 private:
  std::string folder_;
  ParseLimits limits_;
};

}  // namespace data

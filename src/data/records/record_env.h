// What every record reaches while a record manager lives: the save folder and the World's local wall clock.
// The record manager binds them when it is created and unbinds them when it goes; tests bind their own.
#pragma once

#include "engine/clock.h"

namespace larder {

class SaveStore;

class RecordEnv {
 public:
  static void Bind(const SaveStore* store, const engine::WallClock* clock);
  static void Unbind();
  static const SaveStore* Store();
  // The bound local wall clock; while none is bound, one that stands at the start of 1970 (logged once).
  static const engine::WallClock& Clock();
  static engine::LocalTime Now() { return Clock().Now(); }
};

// While it lives, the records' writes to the bound save folder are kept and reach the disk as one change when it
// goes (SaveStore::BeginGroup); with no folder bound it does nothing.
class SaveGroup {
 public:
  SaveGroup();
  ~SaveGroup();
  SaveGroup(const SaveGroup&) = delete;
  SaveGroup& operator=(const SaveGroup&) = delete;

 private:
  const SaveStore* store_;
};

}  // namespace larder

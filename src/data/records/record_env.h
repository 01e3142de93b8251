// What every record reaches while a record manager lives: the save folder and the World's local wall clock.
// The record manager binds them when it is created and unbinds them when it goes; tests bind their own.
#pragma once

#include "engine/clock.h"

namespace data {

class SaveStore;

class RecordEnv {
 public:
  static void Bind(const SaveStore* store, const engine::WallClock* clock);
  static void Unbind();
  static const SaveStore* Store();
  // The local wall clock now; the start of 1970 (logged once) when nothing is bound.
  static engine::LocalTime Now();
};

}  // namespace data

// A game world with the data managers for record and table tests: a temporary folder holding a copy of the
// shipped tables and the saves, a manual wall clock shared across restarts, and helpers to run frames, close
// and reopen the game as a player would.
#pragma once

#include <memory>
#include <string>

#include "data/config/tables/id_query_mgr.h"
#include "data/config/tables/table_manager.h"
#include "data/records/record_mgr.h"
#include "engine/clock.h"
#include "engine/world.h"

namespace data::testing {

class DataWorld {
 public:
  DataWorld();
  ~DataWorld();

  std::string dir;
  std::string tables;
  std::string saves;
  std::shared_ptr<engine::ManualWallClock> clock;
  std::unique_ptr<engine::World> world;

  // Opens the game: the managers are created and the first frame runs.
  void Start(int startCash = 500);
  // Closes the game: the managers go and the table caches are dropped.
  void Stop();
  void Restart() {
    Stop();
    Start();
  }
  // Runs frames of `step` seconds for `seconds`, the wall clock moving with them.
  void Run(double seconds, double step = 0.25);
  RecordMgr& Records() { return *RecordMgr::Ins(); }

  void WriteTable(const std::string& name, const std::string& json) const;
  void WriteSave(const std::string& name, const std::string& content) const;
  std::string ReadSave(const std::string& name) const;
  bool HasSave(const std::string& name) const;
  void SetClock(int hour, int minute, int second = 0);
};

// The save-file bytes of a JSON text: the byte-order mark and the text.
std::string Saved(const std::string& json);

}  // namespace data::testing

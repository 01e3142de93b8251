// VictoryRecords is the victory chest: every won level adds a win, and the chests of the "victory" table follow
// each other in a cycle by wheel number. OpenChest, run when the win screen is left with a full chest, takes the
// chest's wins off, moves to the next chest and grants the rewards in the same step, so a closed dialog or a
// quit game loses nothing; the chest dialog only shows them (and grants once more after a video). Held by the
// record manager.
#pragma once

#include <memory>
#include <vector>

#include "data/config/rows/wheel_rows.h"
#include "data/records/record_base.h"

namespace larder {

class VictoryRecords : public RecordBase {
  LARDER_RECORD(VictoryRecords)

 public:
  static constexpr std::string_view Source = "victory_chest";

  struct VictoryWheel {
    int wheel = 0;
    VictoryJson* GetVictoryJson() const;
    bool IsFull() const;
    float GetProgress() const;
  };

  int victoryCount = 0;
  std::shared_ptr<VictoryWheel> victoryWheel;

  void InitEvents() { GetOnDataUpdateEvent(); }
  void CheckLoaded(LoadCheck& check) override;
  GameObjectEvent<>& GetOnDataUpdateEvent();
  // The current chest, made on the first row when there is none (or its wheel is gone from the table).
  VictoryWheel& GetVictoryWheel();
  VictoryJson* GetCurJson() { return GetVictoryWheel().GetVictoryJson(); }
  void AddVictory(int num);
  // Moves a full chest on without granting; false when it is not full.
  bool StartNextWheel();
  // Moves a full chest on and grants its rewards; empty when it is not full.
  std::vector<Tol> OpenChest();
  void GenNextWheelData();
  // The debug reset keeps the count and the chest.
  void Clear() override { Save(); }

 private:
  std::shared_ptr<GameObjectEvent<>> OnDataUpdateEvent;
};

BOOST_DESCRIBE_STRUCT(VictoryRecords::VictoryWheel, (), (wheel))
BOOST_DESCRIBE_STRUCT(VictoryRecords, (RecordBase), (victoryCount, victoryWheel))

}  // namespace larder

/*
 * Counts wins toward a chest and cycles through the chests of a table. The record holds the count
 * and the table row holds the goal, so fullness and progress are worked out afresh on each call.
 * AddVictory raises the count, GetVictoryWheel makes sure there is a chest, and OpenChest copies
 * the rewards, advances through StartNextWheel and then grants them.
 */
#include "data/records/offers/wins/victory_records.h"

#include <algorithm>

#include "data/config/tables/table_manager.h"
#include "data/records/offers/offer_rules.h"
#include "data/records/record_mgr.h"

namespace larder {
namespace {

// Null stands for both a table that is not there and a wheel number that no row has.
VictoryJson* Row(int wheel) {
  auto* rows = MainRows<VictoryJson>();
  if (!rows) return nullptr;
  for (const auto& row : *rows) {
    if (row->wheel == wheel) return row.get();
  }
  return nullptr;
}

// A VictoryWheel holds only its number, so it reads the win count through the record manager;
// without one the count is 0.
int Count() {
  RecordMgr* mgr = OfferRules::Mgr();
  return mgr ? mgr->victoryRecords->victoryCount : 0;
}

}  // namespace

LARDER_RECORD_IO(VictoryRecords)

VictoryJson* VictoryRecords::VictoryWheel::GetVictoryJson() const { return Row(wheel); }

bool VictoryRecords::VictoryWheel::IsFull() const {
  const VictoryJson* row = GetVictoryJson();
  return row && Count() >= row->mu;
}

// Not capped at 1: 7 wins against a goal of 5 give 1.4. A goal of 0 gives 0 instead of a division
// by zero.
float VictoryRecords::VictoryWheel::GetProgress() const {
  const VictoryJson* row = GetVictoryJson();
  return row && row->mu > 0 ? static_cast<float>(Count()) / static_cast<float>(row->mu) : 0;
}

GameObjectEvent<>& VictoryRecords::GetOnDataUpdateEvent() {
  if (!OnDataUpdateEvent) OnDataUpdateEvent = std::make_shared<GameObjectEvent<>>();
  return *OnDataUpdateEvent;
}

VictoryRecords::VictoryWheel& VictoryRecords::GetVictoryWheel() {
  // A saved chest the table no longer holds starts over at the first row rather than stalling for ever.
  if (!victoryWheel || victoryWheel->wheel == 0 || !victoryWheel->GetVictoryJson()) {
    auto* rows = MainRows<VictoryJson>();
    victoryWheel = std::make_shared<VictoryWheel>();
    victoryWheel->wheel = rows && !rows->empty() ? rows->front()->wheel : 0;
    // Wheel 0 means that no row was found; it is not saved, and the next call looks at the table
    // again.
    if (victoryWheel->wheel != 0) Save();
  }
  return *victoryWheel;
}

void VictoryRecords::AddVictory(int num) {
  victoryCount = CappedAdd(victoryCount, num);
  Save();
}

bool VictoryRecords::StartNextWheel() {
  if (!victoryWheel || !victoryWheel->IsFull()) return false;
  const VictoryJson* row = victoryWheel->GetVictoryJson();
  // Wins past the goal carry over: 7 wins with a goal of 5 leave 2 for the next chest.
  victoryCount = std::max(0, victoryCount - row->mu);
  const VictoryJson* next = Row(row->wheel + 1);
  // After the highest wheel number the cycle goes back to the first row of the table.
  if (!next) {
    auto* rows = MainRows<VictoryJson>();
    next = rows && !rows->empty() ? rows->front().get() : nullptr;
  }
  victoryWheel = std::make_shared<VictoryWheel>();
  victoryWheel->wheel = next ? next->wheel : 0;
  Save();
  Raise(OnDataUpdateEvent);
  return true;
}

std::vector<Tol> VictoryRecords::OpenChest() {
  // GetVictoryWheel leaves victoryWheel non-null, which the next line relies on.
  VictoryJson* row = GetVictoryWheel().GetVictoryJson();
  if (!row || !victoryWheel->IsFull()) return {};
  std::vector<Tol> rewards = row->tol;
  // The chest's gifts and the next goal are saved together: a kill in between would open the same chest again.
  SaveGroup saves;
  StartNextWheel();
  OfferRules::Grant(rewards, Source);
  return rewards;
}

void VictoryRecords::GenNextWheelData() {
  Raise(OnDataUpdateEvent);
  Save();
}

void VictoryRecords::CheckLoaded(LoadCheck& check) { check.AtLeastZero("victoryCount", victoryCount); }

}  // namespace larder

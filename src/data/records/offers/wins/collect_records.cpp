/*
 * Runs a chain of collection goals and draws the goods kind that counts towards them each day.
 * AddCollect raises the held count, AddShowCollect lets the shown count follow it, and
 * StartNextWheel closes a full goal, which needs a wheel that was loaded or made by
 * GetCollectWheel. Table rows and wheels keep no link to the record; they reach it through the
 * record manager and report "not full" or "not taken" without one. The functions from GetCurJson
 * to CacheToActual follow the chain by list position instead and treat showColCount as pieces
 * still to be added to colCount.
 */
#include "data/records/offers/wins/collect_records.h"

#include <algorithm>

#include "data/config/level/lv_config.h"
#include "data/config/tables/table_manager.h"
#include "data/ports.h"
#include "data/records/offers/offer_rules.h"
#include "data/records/record_mgr.h"
#include "engine/random.h"
#include "engine/world.h"

namespace larder {
namespace {

// Matches by wheel number, not list position; null for a number the table lacks, which
// StartNextWheel takes as the end of the chain.
CollectionJson* Row(int wheel) {
  auto* rows = MainRows<CollectionJson>();
  if (!rows) return nullptr;
  for (const auto& row : *rows) {
    if (row->wheel == wheel) return row.get();
  }
  return nullptr;
}

CollectRecords* Records() {
  RecordMgr* mgr = OfferRules::Mgr();
  return mgr ? mgr->collectRecords.get() : nullptr;
}

}  // namespace

Rows<GridItem>* CollectRecords::GetGridItems() {
  if (JsonManager::Ins()) {
    if (auto* rows = JsonManager::Ins()->GetJsonObjectArray<GridItem>()) return rows;
  }
  return MainRows<GridItem>();
}

LARDER_RECORD_IO(CollectRecords)

bool CollectionJson::IsFinish() const {
  const CollectRecords* records = Records();
  return records && records->HasTake(*this);
}

// StartNextWheel calls this before it raises `round`, so the last goal of a chain is reported with
// the round it was closed in.
void CollectionJson::MarkTake() const {
  CollectRecords* records = Records();
  if (!records) return;
  records->AddTake(*this);
  const int roundNum = records->round;
  const int closed = wheel;
  WithPort(DataPorts().analytics, [&](AnalyticsPort& a) { a.CollectionChallenge(roundNum, closed); });
}

CollectionJson* CollectRecords::CollectWheel::GetCollectionJson() const { return Row(wheel); }

bool CollectRecords::CollectWheel::IsFull() const {
  const CollectRecords* records = Records();
  return records && IsFull(records->colCount);
}

bool CollectRecords::CollectWheel::IsFull(int count) const {
  const CollectionJson* row = GetCollectionJson();
  return row && count >= row->mu;
}

// StartNextWheel replaces the record's wheel, which may destroy this object, so no member may be
// touched after the call.
std::vector<Tol> CollectRecords::CollectWheel::Close() {
  CollectRecords* records = Records();
  return records ? records->StartNextWheel() : std::vector<Tol>{};
}

GridItem* CollectRecords::CollectWheel::GetCollectItem() const {
  CollectRecords* records = Records();
  return records ? records->GetCollectItem() : nullptr;
}

GameObjectEvent<>& CollectRecords::GetOnCountChangeEvent() {
  if (!OnCountChangeEvent) OnCountChangeEvent = std::make_shared<GameObjectEvent<>>();
  return *OnCountChangeEvent;
}

GameObjectEvent<>& CollectRecords::GetOnWheelIdxChangeEvent() {
  if (!OnWheelIdxChangeEvent) OnWheelIdxChangeEvent = std::make_shared<GameObjectEvent<>>();
  return *OnWheelIdxChangeEvent;
}

bool CollectRecords::IsUnlock() const { return OfferRules::IsUnlocked(Key); }

void CollectRecords::Unlock() { OfferRules::Unlock(Key); }

bool CollectRecords::CheckUnlock(std::string_view levelId) { return OfferRules::UnlockAtConfigLevel(Key, levelId); }

// Wheel number 0 means no goal. A missing wheel, or one whose row has left the table, restarts at
// the first row and counts as a new round; with an empty table neither `round` nor the save
// changes. StartNextWheel replaces the object, so don't keep the reference across it.
CollectRecords::CollectWheel& CollectRecords::GetCollectWheel() {
  if (!collectWheel || collectWheel->wheel == 0 || !collectWheel->GetCollectionJson()) {
    auto* rows = MainRows<CollectionJson>();
    collectWheel = std::make_shared<CollectWheel>();
    collectWheel->wheel = rows && !rows->empty() ? rows->front()->wheel : 0;
    if (collectWheel->wheel != 0) {
      ++round;
      Save();
    }
  }
  return *collectWheel;
}

void CollectRecords::AddCollect(int num) {
  colCount = CappedAdd(colCount, num);
  Save();
  Raise(OnCountChangeEvent);
}

void CollectRecords::AddShowCollect(int count) {
  // With 3 shown and 5 held, adding 4 gives 5. A call that changes nothing neither raises the
  // event nor saves.
  const int next = std::clamp(showColCount + count, 0, std::max(0, colCount));
  if (next == showColCount) return;
  showColCount = next;
  Raise(OnCountChangeEvent);
  Save();
}

std::vector<Tol> CollectRecords::StartNextWheel() {
  // The gifts and the closed goal are saved together: a kill in between would open the same goal again.
  SaveGroup saves;
  if (!collectWheel || !collectWheel->IsFull()) return {};
  const CollectionJson* row = collectWheel->GetCollectionJson();
  // Surplus pieces carry over: 12 held against a goal of 10 leaves 2 for the next goal.
  colCount = std::max(0, colCount - row->mu);
  showColCount = std::clamp(showColCount - row->mu, 0, colCount);
  std::vector<Tol> rewards = row->tol;
  row->MarkTake();
  wheelId = row->wheel + 1;
  const CollectionJson* next = Row(wheelId);
  if (!next) {
    auto* rows = MainRows<CollectionJson>();
    next = rows && !rows->empty() ? rows->front().get() : nullptr;
    // Dropping the marks, the one just set included, makes every row unfinished again for the new
    // round.
    takes.clear();
    ++round;
  }
  collectWheel = std::make_shared<CollectWheel>();
  collectWheel->wheel = next ? next->wheel : 0;
  OfferRules::Grant(rewards, Source);
  Save();
  Raise(OnCountChangeEvent);
  return rewards;
}

bool CollectRecords::HasTake(const CollectionJson& row) const {
  return std::find(takes.begin(), takes.end(), row.GetId()) != takes.end();
}

void CollectRecords::AddTake(const CollectionJson& row) {
  if (HasTake(row)) return;
  takes.push_back(row.GetId());
  Raise(OnCountChangeEvent);
}

GridItem* CollectRecords::GetCollectItem() {
  const std::string today = OfferRules::Today();
  auto* items = GetGridItems();
  // The day is noted even when nothing can be drawn, so the draw is tried once per day and an
  // earlier pick then stays.
  if (updateTime.empty() || updateTime != today) {
    updateTime = today;
    std::vector<GridItem*> candidates;
    if (items) {
      for (const auto& item : *items) {
        if (item->IsCollectItem() && item->IsUnlock()) candidates.push_back(item.get());
      }
    }
    RecordMgr* mgr = OfferRules::Mgr();
    if (!candidates.empty() && mgr) {
      gridItem = candidates[static_cast<size_t>(mgr->GetWorld().Rng().Range(0, static_cast<int>(candidates.size())))];
      collectId = gridItem->id;
    }
  }
  // `gridItem` is not saved, so after a restart on the same day it is null and the item is looked
  // up by `collectId`.
  if (gridItem || collectId <= 0) return gridItem;
  if (items) {
    for (const auto& item : *items) {
      if (item->id == collectId) return gridItem = item.get();
    }
  }
  return nullptr;
}

void CollectRecords::ClearCol() {
  colCount = 0;
  Save();
}

void CollectRecords::Clear() {
  wheelId = 0;
  colCount = 0;
  showColCount = 0;
  round = 0;
  collectId = 0;
  collectWheel.reset();
  updateTime.clear();
  takes.clear();
  gridItem = nullptr;
  // Needs `round` at 0 and the wheel gone: it opens the first goal and makes this round 1.
  GetCollectWheel();
  Save();
}

CollectionJson* CollectRecords::GetCurJson() const {
  auto* rows = MainRows<CollectionJson>();
  if (!rows || wheelId < 0 || wheelId >= static_cast<int>(rows->size())) return nullptr;
  return (*rows)[static_cast<size_t>(wheelId)].get();
}

bool CollectRecords::RecPrizeEnable() const {
  const CollectionJson* row = GetCurJson();
  return row && colCount + showColCount >= row->mu;
}

void CollectRecords::RecColCache(int num) {
  showColCount += num;
  Save();
}

void CollectRecords::GenNextWheelData() {
  auto* rows = MainRows<CollectionJson>();
  ++wheelId;
  if (!rows || wheelId >= static_cast<int>(rows->size())) {
    wheelId = 0;
    colCount = 0;
    showColCount = 0;
  }
  Raise(OnWheelIdxChangeEvent);
  Save();
}

// With a goal of 10, 6 held and 7 waiting make 13: the goal closes and 3 wait for the next one,
// unless it was the last row, where GenNextWheelData drops them. With 4 and 3, all 7 become held.
void CollectRecords::CacheToActual() {
  const CollectionJson* row = GetCurJson();
  const int mu = row ? row->mu : 999;
  const int all = colCount + showColCount;
  if (all >= mu) {
    colCount = 0;
    showColCount = all - mu;
    GenNextWheelData();
  } else {
    colCount = all;
    showColCount = 0;
  }
}

void CollectRecords::CheckLoaded(LoadCheck& check) {
  check.AtLeastZero("colCount", colCount);
  // Each filled goal is paid at home: a count past the whole chain would keep it paying for ever.
  if (auto* rows = MainRows<CollectionJson>(); rows && !rows->empty()) {
    check.Clamp("colCount", colCount, 0, ChainGoals(rows));
  }
  // Checked after colCount, whose corrected value is the upper limit here.
  check.Clamp("showColCount", showColCount, 0, colCount);
  check.AtLeastZero("round", round);
}

}  // namespace larder

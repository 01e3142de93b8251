/*
 * Keeps two counters, the drops held and the drops shown, and two lists of tier steps, unlocked
 * and taken. Drops enter through AddWaterDrop; CountUpStep moves the shown count after them,
 * UnlockReached turns a reached tier into an unlocked one, and Claim, BuyGold or TakeGuideRewards
 * pays it out. The paying methods mark tiers before granting and hold a save group while they do
 * so. Ownership of the gold track is not a field of this record: it is looked up among the
 * purchases by SKU.
 */
#include "data/records/offers/flowers/flower_pass_record.h"

#include <algorithm>
#include <limits>

#include "data/config/rows/config_json.h"
#include "data/config/tables/table_manager.h"
#include "data/records/offers/flowers/flower_house_record.h"
#include "data/records/offers/offer_rules.h"
#include "data/records/record_mgr.h"
#include "engine/random.h"
#include "framework/extensions/list_extensions.h"

namespace larder {
namespace {

bool Holds(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

}  // namespace

// Both row queries ask the live record, so a row holds no progress of its own and its answer
// follows each unlock or claim.
bool FlowerPassJson::IsTaked() const { return FlowerPassRecord::Load().IsTake(GetIntId()); }
bool FlowerPassJson::IsUnlock() const { return FlowerPassRecord::Load().HasUnlocks(GetIntId()); }

LARDER_RECORD_IO(FlowerPassRecord)

FlowerPassRecord& FlowerPassRecord::Load() { return *RecordMgr::GetLazyRecord<FlowerPassRecord>(); }

const Rows<FlowerPassJson>* FlowerPassRecord::GetFlowerPassJsons() {
  auto* rows = MainRows<FlowerPassJson>();
  if (!rows) return nullptr;
  int previous = 0;
  for (auto& row : *rows) {
    // A row's lower bound is the total of the row before it: totals 10, 25 and 45 give bounds 0,
    // 10 and 25. They are written again on each call, which changes nothing while the totals stay
    // the same.
    row->SetMinSM(previous);
    previous = row->total;
  }
  return rows;
}

int FlowerPassRecord::GetMaxWaterDrop() {
  // The highest total is sought, not the last row's, so row order does not matter here; no table
  // gives 0.
  int most = 0;
  if (const auto* rows = GetFlowerPassJsons()) {
    for (const auto& row : *rows) most = std::max(most, row->total);
  }
  return most;
}

std::string FlowerPassRecord::GetSKU() {
  const ConfigJson* row = ConfigJson::Get("flowerPassSKU");
  return row ? row->val : "";
}

bool FlowerPassRecord::HasVip() {
  RecordMgr* mgr = OfferRules::Mgr();
  // Without a record manager the gold track counts as not bought.
  return mgr && mgr->purchaseRecords->HasPurchase(GetSKU());
}

void FlowerPassRecord::SetVip() {
  if (RecordMgr* mgr = OfferRules::Mgr()) mgr->purchaseRecords->AddPurchase(GetSKU());
}

void FlowerPassRecord::AddWaterDrop(int count) {
  // With a top total of 45, 43 drops held and 5 added give 45; the surplus is dropped.
  waterDrop = std::clamp(waterDrop + count, 0, GetMaxWaterDrop());
  // A negative count can bring the held drops below those shown, so the shown count is pulled down
  // with them.
  showWaterDrop = std::min(showWaterDrop, waterDrop);
  Save();
  Raise(_OnWaterDropChangeEvent);
}

void FlowerPassRecord::SetShowWaterDrop(int count) {
  showWaterDrop = count;
  Save();
}

bool FlowerPassRecord::HasUnlocks(int step) const { return Holds(unlocks, step); }
bool FlowerPassRecord::IsTake(int step) const { return Holds(takeRewards, step); }

void FlowerPassRecord::Unlock(int step) {
  // The length of this list sets the pace of CountUpStep, so a step must not enter it twice.
  if (HasUnlocks(step)) return;
  unlocks.push_back(step);
  Save();
}

void FlowerPassRecord::MarkTake(int step, bool autoSave) {
  // Duplicates are not filtered here; the methods of this class test IsTake before they call. They
  // pass false for autoSave and save once, after the grant.
  takeRewards.push_back(step);
  if (autoSave) Save();
}

// The first tier in table order that is still locked. When all are unlocked it is the last tier,
// so a result that is not null may already be unlocked and callers have to test for that.
const FlowerPassJson* FlowerPassRecord::GetCurrentFlowerPassStep() const {
  const auto* rows = GetFlowerPassJsons();
  if (!rows || rows->empty()) return nullptr;
  for (const auto& row : *rows) {
    if (!HasUnlocks(row->GetIntId())) return row.get();
  }
  return rows->back().get();
}

const FlowerPassJson* FlowerPassRecord::GetFlowerPassById(int step) const {
  if (const auto* rows = GetFlowerPassJsons()) {
    for (const auto& row : *rows) {
      if (row->GetIntId() == step) return row.get();
    }
  }
  return nullptr;
}

bool FlowerPassRecord::CountUpStep() {
  if (waterDrop <= showWaterDrop) return false;
  const int n = static_cast<int>(unlocks.size());
  // The more tiers are unlocked, the faster the count runs. With 3 unlocked, 10 held and 3 shown
  // it goes 6, 9, 10, and the next call returns false.
  showWaterDrop += std::max(1, std::min(n, waterDrop - showWaterDrop));
  Save();
  Raise(_OnWaterDropChangeEvent);
  return true;
}

int FlowerPassRecord::UnlockReached() {
  const FlowerPassJson* current = GetCurrentFlowerPassStep();
  // The last test matters once the whole table is unlocked: the current tier is then the last one,
  // and without the test each call would report it as a new level.
  if (!current || showWaterDrop < current->total || HasUnlocks(current->GetIntId())) return 0;
  const int step = current->GetIntId();
  Unlock(step);
  OfferRules::Events([&](OfferEventsPort& e) { e.GamePass(step, HasVip(), "levelup"); });
  Raise(_OnStateChangeEvent);
  return step;
}

std::vector<Tol> FlowerPassRecord::Claim(int step) {
  const FlowerPassJson* tier = GetFlowerPassById(step);
  if (!tier || !HasUnlocks(step) || IsTake(step)) return {};
  // The tier's mark as taken and its gifts are saved together.
  SaveGroup saves;
  // Marked before the grant, so a second claim of the same step finds it taken and gets nothing.
  MarkTake(step, false);
  std::vector<Tol> rewards;
  const bool vip = HasVip();
  if (const Tol* free = tier->GetTol()) rewards.push_back(*free);
  OfferRules::Events([&](OfferEventsPort& e) { e.GamePass(step, vip, "free_reward_get"); });
  // Without the gold track the tier is still marked taken; its gold reward is paid later by
  // MarkVip, which goes through the taken tiers.
  if (vip) {
    if (const Tol* gold = tier->GetExternTol()) rewards.push_back(*gold);
    OfferRules::Events([&](OfferEventsPort& e) { e.GamePass(step, vip, "gold_reward_get"); });
  }
  OfferRules::Grant(rewards, Source);
  Save();
  Raise(_OnStateChangeEvent);
  return rewards;
}

// Collects what a new gold owner is owed and marks the tiers, but neither grants nor saves;
// BuyGold does both inside its save group.
std::vector<Tol> FlowerPassRecord::MarkVip() {
  std::vector<Tol> rewards;
  auto send = [](int step, std::string_view behavior) {
    OfferRules::Events([&](OfferEventsPort& e) { e.GamePass(step, true, behavior); });
  };
  // This pass has to come before the next one, which adds to takeRewards: the other way round,
  // tiers taken there would be paid their gold reward twice.
  for (int step : takeRewards) {
    if (const FlowerPassJson* tier = GetFlowerPassById(step); tier && tier->GetExternTol()) {
      rewards.push_back(*tier->GetExternTol());
      send(step, "gold_reward_get");
    }
  }
  for (int step : std::vector<int>(unlocks)) {
    if (IsTake(step)) continue;
    if (const FlowerPassJson* tier = GetFlowerPassById(step)) {
      if (tier->GetTol()) rewards.push_back(*tier->GetTol());
      if (tier->GetExternTol()) rewards.push_back(*tier->GetExternTol());
      send(step, "free_reward_get");
      send(step, "gold_reward_get");
    }
    // A step that has no row is marked too, with nothing paid for it.
    MarkTake(step, false);
  }
  return rewards;
}

std::vector<Tol> FlowerPassRecord::BuyGold() {
  // An owner gets nothing here, since a second run through MarkVip would pay the gold of all taken
  // tiers again.
  if (!OfferRules::Mgr() || HasVip()) return {};
  // The gold track, the tiers it takes and their gifts are saved together.
  SaveGroup saves;
  SetVip();
  std::vector<Tol> rewards = MarkVip();
  OfferRules::Grant(rewards, Source);
  Save();
  const FlowerPassJson* current = GetCurrentFlowerPassStep();
  // The event carries the tier the player is working on, or 0 when there is no table.
  const int step = current ? current->GetIntId() : 0;
  OfferRules::Events([&](OfferEventsPort& e) { e.GamePass(step, true, "unlock_goldreward"); });
  Raise(_OnStateChangeEvent);
  return rewards;
}

std::vector<Tol> FlowerPassRecord::TakeGuideRewards() {
  for (int step : unlocks) {
    if (IsTake(step)) continue;
    const FlowerPassJson* tier = GetFlowerPassById(step);
    if (!tier) continue;
    SaveGroup saves;
    MarkTake(step, false);
    // The whole free list is granted, where Claim gives just one entry of it. The loop ends with
    // this tier, so later ones wait for another call.
    OfferRules::Grant(tier->tol, Source);
    Save();
    Raise(_OnStateChangeEvent);
    return tier->tol;
  }
  return {};
}

bool FlowerPassRecord::HasSomethingToCollect() const {
  for (int step : unlocks) {
    if (!IsTake(step)) return true;
  }
  const FlowerPassJson* current = GetCurrentFlowerPassStep();
  // The held count is compared, not the shown one, so this is already true while the count-up is
  // still on its way to the tier.
  return current && !HasUnlocks(current->GetIntId()) && waterDrop >= current->total;
}

bool FlowerPassRecord::DropFromCollect(std::vector<bool>& bag, engine::Random& rng) {
  if (!FlowerHouseRecord::Load().IsActive()) return false;
  // An empty bag is refilled and then drawn from one entry a call, so the rate holds over a whole
  // bag and long dry runs are limited.
  if (bag.empty()) {
    const ConfigJson* row = ConfigJson::Get("WaterDrop");
    const float p = row ? row->GetFloatValue().value_or(0) : 0;
    const float q = p * 100.0f;
    // A rate of 0.25 puts in 25 hits and 75 misses. A fraction rounds both parts up: 0.125 gives
    // 13 hits and 88 misses. A missing row gives 100 misses, so the bag is not empty when it is
    // drawn from.
    for (int k = 0; static_cast<float>(k) < q; ++k) bag.push_back(true);
    for (int k = 0; static_cast<float>(k) < 100.0f - q; ++k) bag.push_back(false);
    ListExtensions::Shuffle(bag, rng, 2);
  }
  const bool drop = bag.back();
  bag.pop_back();
  if (drop) AddWaterDrop(1);
  return drop;
}

void FlowerPassRecord::Clear() {
  waterDrop = 0;
  showWaterDrop = 0;
  unlocks.clear();
  takeRewards.clear();
  Save();
}

GameObjectEvent<>& FlowerPassRecord::GetOnWaterDropChangeEvent() {
  // The event is made when it is first asked for; until then Raise is handed an empty pointer.
  if (!_OnWaterDropChangeEvent) _OnWaterDropChangeEvent = std::make_shared<GameObjectEvent<>>();
  return *_OnWaterDropChangeEvent;
}

GameObjectEvent<>& FlowerPassRecord::GetOnStateChangeEvent() {
  if (!_OnStateChangeEvent) _OnStateChangeEvent = std::make_shared<GameObjectEvent<>>();
  return *_OnStateChangeEvent;
}

void FlowerPassRecord::CheckLoaded(LoadCheck& check) {
  // Drops are never added past the last tier's total; without the table there is nothing to hold them to.
  const int most = GetMaxWaterDrop();
  check.Clamp("waterDrop", waterDrop, 0, most > 0 ? most : std::numeric_limits<int>::max());
  // Checked after the held count, which is its upper bound.
  check.Clamp("showWaterDrop", showWaterDrop, 0, waterDrop);
  const auto* rows = GetFlowerPassJsons();
  // Without rows every step would look unknown, so the lists are left alone and progress is kept.
  if (!rows || rows->empty()) return;
  const auto known = [this](int step) { return GetFlowerPassById(step) != nullptr; };
  check.KeepKnown("unlocks", unlocks, known);
  check.KeepKnown("takeRewards", takeRewards, known);
}

}  // namespace larder

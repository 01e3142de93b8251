/*
 * Runs the pass as a row of timed periods in which keys are earned, spent on tiers and turned into
 * rewards. InitStartTime opens a period and is called again when the pass timer finishes. Keys
 * from AddKey can go two ways, both drawing on keyCount: UnlockTier spends them on a tier whose
 * rewards Claim or ClaimAll pay out later, while StartNextWheel spends them, pays and moves on to
 * another tier in one call. The premium pass is a purchase held by another record and decides
 * whether the second reward list is paid.
 */
#include "data/records/offers/pass/pass_records.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "data/config/key_words.h"
#include "data/config/rows/config_json.h"
#include "data/config/tables/id_query_mgr.h"
#include "data/config/tables/table_manager.h"
#include "data/records/offers/offer_rules.h"
#include "data/records/record_mgr.h"
#include "framework/extensions/common_extensions.h"

namespace larder {
namespace {

bool Holds(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// True only when the id was new, which lets callers save or raise the event for real changes
// alone.
bool AddOnce(std::vector<std::string>& list, const std::string& id) {
  if (Holds(list, id)) return false;
  list.push_back(id);
  return true;
}

const PassJson* TierOf(std::string_view id) {
  const auto* tiers = PassRecords::Tiers();
  if (!tiers) return nullptr;
  for (const auto& tier : *tiers) {
    if (tier->id == id) return tier.get();
  }
  return nullptr;
}

PassRecords* Held() {
  RecordMgr* mgr = OfferRules::Mgr();
  return mgr ? mgr->passRecords.get() : nullptr;
}

}  // namespace

LARDER_RECORD_IO(PassRecords)

const Rows<PassJson>* PassRecords::Tiers() { return MainRows<PassJson>(); }

// The listener is added only while timerListener_ is 0, so a second call does not register it
// again. It holds a weak pointer, so the timer does not keep this record alive. The direct call at
// the end covers a period that ran out while nothing was listening.
void PassRecords::InitEvents() {
  GetOnDataUpdateEvent();
  if (RecordMgr* mgr = OfferRules::Mgr(); mgr && timerListener_ == 0) {
    std::weak_ptr<PassRecords> self = std::static_pointer_cast<PassRecords>(shared_from_this());
    timerListener_ = mgr->timeRecords->AddListener([self](const std::string& id, const TimerClipState& state) {
      auto pass = self.lock();
      if (pass && id == PassKey && state == TimerClipState::Finish) pass->InitStartTime();
    });
  }
  InitStartTime();
}

// Does nothing while a started period still has time left, so it may be called at any moment.
// Otherwise keys, unlocks and claims are cleared and round counts up by one.
void PassRecords::InitStartTime() {
  RecordMgr* mgr = OfferRules::Mgr();
  if (!mgr) return;
  auto clip = GetTimeClip();
  if (!sTime.empty() && clip && clip->GetLeftTime() > 0) return;
  keyCount = 0;
  showKeyCount = 0;
  ++round;
  unlockPass.clear();
  takePass.clear();
  takePassVip.clear();
  sTime = OfferRules::Now().Format();
  // The configured value is in hours: 168 gives a timer of 604800 seconds.
  mgr->timeRecords->AddRecord(PassKey, OfferRules::Now().AddSeconds(GetResetHour() * 3600.0));
  // The premium pass lasts for one period; with its purchase removed, IsPurchased turns false and
  // it has to be bought again.
  if (mgr->purchaseRecords->HasKey(ShopKey)) mgr->purchaseRecords->RemovePurchase(ShopKey);
  if (mgr->resRecords->GetResNum(KeyWords::Tool_Pass) != 0) mgr->resRecords->SetResNum(KeyWords::Tool_Pass, 0, true);
  // The old wheel must go first, because GetPassWheel keeps a wheel that already has a tier.
  passWheel.reset();
  GetPassWheel();
  Save();
  Raise(OnDataUpdateEvent);
}

std::shared_ptr<TimerClip> PassRecords::GetTimeClip() const {
  RecordMgr* mgr = OfferRules::Mgr();
  return mgr ? mgr->timeRecords->GetRecords(PassKey) : nullptr;
}

int PassRecords::GetResetHour() { return OfferRules::ConfigInt("passRefresh"); }

// This is one day before the timer finishes, not the finish itself. Without a timer it is a day
// ago, so IsLastDay holds and AddKey takes nothing.
engine::LocalTime PassRecords::GetEndDateTime() const {
  auto clip = GetTimeClip();
  const engine::LocalTime end = clip ? clip->GetFinishDateTime() : OfferRules::Now();
  return end.AddSeconds(-24 * 3600.0);
}

bool PassRecords::IsLastDay() const { return !(OfferRules::Now() < GetEndDateTime()); }

// Keys gained on the last day are dropped, not kept for the next period. showKeyCount is left
// behind here and catches up when keys are spent or SetShowKeyCount is called.
void PassRecords::AddKey(int num) {
  if (!GetPassWheel().IsCanAddKey()) return;
  keyCount = CappedAdd(keyCount, num);
  Save();
  Raise(OnDataUpdateEvent);
}

void PassRecords::SetKeyCount(int num) {
  keyCount = num;
  Save();
  Raise(OnDataUpdateEvent);
}

void PassRecords::ClearKey() { SetKeyCount(0); }

void PassRecords::SetShowKeyCount(int num) {
  showKeyCount = num;
  Save();
  Raise(OnDataUpdateEvent);
}

bool PassRecords::IsPurchased() const {
  RecordMgr* mgr = OfferRules::Mgr();
  return mgr && mgr->purchaseRecords->HasPurchase(ShopKey);
}

ConfigJson* PassRecords::GetConfigJson() const {
  return IDQueryMgr::Ins() ? IDQueryMgr::Ins()->Get<ConfigJson>(Key) : nullptr;
}

bool PassRecords::IsUnlock() const { return OfferRules::IsUnlocked(Key); }

void PassRecords::Unlock() {
  OfferRules::Unlock(Key);
  Raise(OnDataUpdateEvent);
}

// Returns true each time the level is high enough, not just at the first unlock.
bool PassRecords::CheckUnlock(std::string_view levelId) {
  if (!OfferRules::ReachesLevel(levelId, Key)) return false;
  Unlock();
  return true;
}

// Picks the first locked tier that follows an unlocked one. With tiers 1 and 2 unlocked out of
// three, the current tier is 3. If there is no such tier, it is the first one while that is
// locked, or an empty id when nothing is left.
void PassRecords::UpdateCurrent() {
  const auto* tiers = Tiers();
  if (!tiers || tiers->empty()) return;
  for (size_t i = 1; i < tiers->size(); ++i) {
    if (!HasUnlock(*(*tiers)[i]) && HasUnlock(*(*tiers)[i - 1])) {
      currentJsonId = (*tiers)[i]->id;
      return;
    }
  }
  currentJsonId = HasUnlock(*tiers->front()) ? "" : tiers->front()->id;
}

void PassRecords::AddUnlock(const PassJson& tier) {
  if (AddOnce(unlockPass, tier.id)) Save();
}

bool PassRecords::HasUnlock(const PassJson& tier) const { return Holds(unlockPass, tier.id); }

void PassRecords::ClearUnlock() {
  unlockPass.clear();
  Save();
}

// Does not save: ClaimWhere marks several tiers and then stores the marks together with the gifts.
void PassRecords::AddTake(const PassJson& tier, bool callEvent) {
  if (AddOnce(takePass, tier.id) && callEvent) Raise(OnDataUpdateEvent);
}

void PassRecords::AddTakeVip(const PassJson& tier, bool callEvent) {
  if (AddOnce(takePassVip, tier.id) && callEvent) Raise(OnDataUpdateEvent);
}

bool PassRecords::HasTake(const PassJson& tier) const { return Holds(takePass, tier.id); }
bool PassRecords::HasTakeVip(const PassJson& tier) const { return Holds(takePassVip, tier.id); }

void PassRecords::ClearTake() {
  takePass.clear();
  takePassVip.clear();
  Save();
}

// The event comes after the value is stored, so listeners read the new one.
void PassRecords::SetKeyValue(std::string_view key, std::string_view value) {
  KeyValueRecords::SetKeyValue(key, value);
  Raise(OnDataUpdateEvent);
}

// Fills in whole days and the hours beyond them: 30 hours left become 1 and 6. Both marks are six
// characters long, which is the 6 in replace, and only the first of each is filled in. A timer
// past its end counts as 0.
std::string PassRecords::GetTimeLeftStr(std::string text) const {
  auto clip = GetTimeClip();
  const auto hours = static_cast<int64_t>(std::max(0.0, clip ? clip->GetLeftTime() : 0.0)) / 3600;
  for (auto [mark, value] : {std::pair{"[val1]", hours / 24}, std::pair{"[val2]", hours % 24}}) {
    if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, 6, std::to_string(value));
  }
  return text;
}

PassRecords::PassWheel& PassRecords::GetPassWheel() {
  if (!passWheel || passWheel->id.empty()) {
    passWheel = std::make_shared<PassWheel>();
    const auto* tiers = Tiers();
    if (tiers && !tiers->empty()) passWheel->id = tiers->front()->id;
    Save();
  }
  return *passWheel;
}

bool PassRecords::IsFull() { return GetPassWheel().IsFull(); }

// Pays only the first entry of each reward list, unlike ClaimWhere, which pays the lists in full.
// Keys beyond the price carry over: with 12 keys and a price of 10, the next tier starts at 2.
bool PassRecords::StartNextWheel() {
  const PassJson* tier = passWheel ? passWheel->GetPassJson() : nullptr;
  if (!tier || !passWheel->IsFull()) return false;
  // The keys spent, the tier's gifts and the next tier are saved together.
  SaveGroup saves;
  keyCount = std::max(0, keyCount - tier->sm);
  showKeyCount = keyCount;
  std::vector<Tol> rewards;
  if (const Tol* free = tier->GetTol()) rewards.push_back(*free);
  if (const Tol* premium = tier->GetExternTol(); premium && IsPurchased()) rewards.push_back(*premium);
  OfferRules::Grant(rewards, ClaimSource);
  const PassJson* next = nullptr;
  if (const auto* tiers = Tiers()) {
    // The next tier is found by its number, not its place in the table. After the last number, or
    // at a gap, the wheel goes back to the first tier.
    for (const auto& row : *tiers) {
      if (row->GetIntId() == tier->GetIntId() + 1) next = row.get();
    }
    if (!next && !tiers->empty()) next = tiers->front().get();
  }
  passWheel = std::make_shared<PassWheel>();
  passWheel->id = next ? next->id : "";
  Save();
  Raise(OnDataUpdateEvent);
  return true;
}

const PassJson* PassRecords::PassWheel::GetPassJson() const { return TierOf(id); }

bool PassRecords::PassWheel::IsFull() const {
  const PassJson* tier = GetPassJson();
  const PassRecords* record = Held();
  return tier && record && record->keyCount >= tier->sm;
}

// Not capped at 1: 15 keys against a price of 10 give 1.5. A price of 0 is ruled out before the
// division.
float PassRecords::PassWheel::GetProgress() const {
  const PassJson* tier = GetPassJson();
  const PassRecords* record = Held();
  if (!tier || !record || tier->sm <= 0) return 0;
  return static_cast<float>(record->keyCount) / static_cast<float>(tier->sm);
}

bool PassRecords::PassWheel::IsCanAddKey() const {
  const PassRecords* record = Held();
  return record && !record->IsLastDay();
}

bool PassRecords::PassWheel::IsPurchased() const {
  const PassRecords* record = Held();
  return record && record->IsPurchased();
}

int PassRecords::PassWheel::GetIntId() const { return CommonExtensions::GetIntNumber(id); }

bool PassRecords::PassWheel::Close() const {
  PassRecords* record = Held();
  return record && record->StartNextWheel();
}

// Works on a copy of the key count and changes nothing. With 10 keys and locked tiers at 4, 5 and
// 3, the first two are planned and 1 key is left. A tier that costs too much is passed over, and a
// cheaper one after it can still be planned.
std::vector<const PassJson*> PassRecords::PlanUnlocks() const {
  std::vector<const PassJson*> plan;
  const auto* tiers = Tiers();
  if (!tiers) return plan;
  int keys = keyCount;
  for (const auto& tier : *tiers) {
    if (HasUnlock(*tier) || keys < tier->sm) continue;
    keys -= tier->sm;
    plan.push_back(tier.get());
  }
  return plan;
}

// The order matters: AddUnlock saves at once, so the keys must be gone by then, and UpdateCurrent
// reads the list that AddUnlock has just extended. The last Save stores the new current tier.
bool PassRecords::UnlockTier(const PassJson& tier) {
  if (HasUnlock(tier) || keyCount < tier.sm) return false;
  keyCount -= tier.sm;
  showKeyCount = keyCount;
  AddUnlock(tier);
  UpdateCurrent();
  Save();
  return true;
}

// A null argument claims every unlocked tier. With a tier given, a player without the premium pass
// gets that tier alone, while one with the pass gets everything still open on all unlocked tiers.
std::vector<Tol> PassRecords::ClaimWhere(const PassJson* only) {
  std::vector<Tol> rewards;
  const auto* tiers = Tiers();
  if (!tiers) return rewards;
  const bool vip = IsPurchased();
  for (const auto& tier : *tiers) {
    if (!HasUnlock(*tier) || (only && !vip && tier.get() != only)) continue;
    if (!HasTake(*tier)) {
      rewards.insert(rewards.end(), tier->tol.begin(), tier->tol.end());
      // Passing false holds the event back, so listeners hear once after the grant and not in the
      // middle of the loop.
      tier->MarkTake(false);
    }
    if (vip && !HasTakeVip(*tier)) {
      rewards.insert(rewards.end(), tier->shoptol.begin(), tier->shoptol.end());
      tier->MarkTakeVip(false);
    }
  }
  if (rewards.empty()) return rewards;
  // The gifts and the tiers' marks as taken are saved together: a kill in between would pay them twice.
  SaveGroup saves;
  OfferRules::Grant(rewards, ClaimSource);
  Save();
  Raise(OnDataUpdateEvent);
  // The conversion tracker hears of a tier's own claim, not of the claim-everything road.
  if (only) OfferRules::Events([](OfferEventsPort& e) { e.SeasonPassReward(); });
  return rewards;
}

std::vector<Tol> PassRecords::Claim(const PassJson& tier) {
  if (!HasUnlock(tier)) return {};
  return ClaimWhere(&tier);
}

std::vector<Tol> PassRecords::ClaimAll() { return ClaimWhere(nullptr); }

// Counts unlocked tiers whose free rewards are still open, plus locked ones that the keys would
// pay for, spending a copy as PlanUnlocks does.
int PassRecords::GetPassCount() const {
  const auto* tiers = Tiers();
  if (!tiers) return 0;
  int keys = keyCount;
  int count = 0;
  for (const auto& tier : *tiers) {
    if (HasUnlock(*tier)) {
      count += HasTake(*tier) ? 0 : 1;
    } else if (keys >= tier->sm) {
      keys -= tier->sm;
      ++count;
    }
  }
  return count;
}

// Measures the keys against the first locked tier; with none left to unlock the answer is 0, not
// 1.
float PassRecords::GetPassProgress() const {
  const auto* tiers = Tiers();
  if (!tiers) return 0;
  for (const auto& tier : *tiers) {
    if (!HasUnlock(*tier)) return tier->sm > 0 ? static_cast<float>(keyCount) / static_cast<float>(tier->sm) : 0;
  }
  return 0;
}

GameObjectEvent<>& PassRecords::GetOnDataUpdateEvent() {
  if (!OnDataUpdateEvent) OnDataUpdateEvent = std::make_shared<GameObjectEvent<>>();
  return *OnDataUpdateEvent;
}

void PassRecords::CheckLoaded(LoadCheck& check) {
  // keyCount is checked first because it is the upper limit for showKeyCount.
  check.AtLeastZero("keyCount", keyCount);
  check.Clamp("showKeyCount", showKeyCount, 0, keyCount);
  check.AtLeastZero("round", round);
  // The tier ids against the pass table; without the table there is nothing to hold them to.
  const auto* tiers = Tiers();
  if (!tiers || tiers->empty()) return;
  const auto known = [](const std::string& id) { return TierOf(id) != nullptr; };
  check.KeepKnown("unlockPass", unlockPass, known);
  check.KeepKnown("takePass", takePass, known);
  check.KeepKnown("takePassVip", takePassVip, known);
  // The wheel starts again at the first tier, as a new period's wheel does.
  if (passWheel && !passWheel->id.empty() && !known(passWheel->id)) {
    check.Replace("passWheel.id", passWheel->id, tiers->front()->id);
  }
  // The tier to unlock next follows from the unlocked ones, as the game works it out after each unlock.
  if (!currentJsonId.empty() && !known(currentJsonId)) {
    // UpdateCurrent writes straight into currentJsonId. The swap puts the loaded id back and
    // leaves the new one in was, so Replace gets the field as it was loaded together with its
    // replacement.
    std::string was = currentJsonId;
    UpdateCurrent();
    std::swap(was, currentJsonId);
    check.Replace("currentJsonId", currentJsonId, std::move(was));
  }
}

}  // namespace larder

/*
 * Runs the ladder as a small state machine over isStart, isEnd and step, where step is both the
 * index of the current step and the number already taken. OnHomeStart unlocks and starts a run,
 * TakeStep pays and advances through GoNext, and OpenChest pays chests from the records in
 * stepTakes. Days are stored and compared as text. Clear must come before a new end is worked out,
 * because GetEndDateTime gives the stored end while a run is on.
 */
#include "data/records/offers/ladders/king_treasure_records.h"

#include "data/records/liveops/activity_json.h"
#include "data/records/offers/offer_rules.h"
#include "data/records/record_mgr.h"
#include "framework/extensions/common_extensions.h"

namespace larder {

LARDER_RECORD_IO(KingTreasureRecords)

const ActivityJson* KingTreasureRecords::GetActivityJson() { return ActivityJson::Find("8").get(); }

const std::vector<KingTreasureStep>& KingTreasureRecords::GetKingTreasureSteps() {
  // Parsed once and kept. An empty result is not remembered, so a missing row is looked up again
  // on the next call.
  if (!steps_.empty()) return steps_;
  const ActivityJson* row = GetActivityJson();
  if (!row) return steps_;
  for (auto& entry : OfferRules::ParseLadder(*row)) {
    steps_.push_back({.idx = entry.idx,
                      .pt = CommonExtensions::ToFloat(entry.pairs["pt"]).value_or(0),
                      .sku = entry.pairs["sku"],
                      .rewards = entry.rewards,
                      .tolPackJson = entry.pack});
  }
  return steps_;
}

const KingTreasureStep* KingTreasureRecords::CurrentStep() {
  const auto& steps = GetKingTreasureSteps();
  // Null once the ladder is finished, since step then equals its length. The pointer leads into
  // steps_, which does not change after it is filled.
  return step >= 0 && step < static_cast<int>(steps.size()) ? &steps[static_cast<size_t>(step)] : nullptr;
}

std::vector<Tol> KingTreasureRecords::Chests() {
  const ActivityJson* row = GetActivityJson();
  return row ? row->tol : std::vector<Tol>{};
}

bool KingTreasureRecords::IsUnlock() const { return OfferRules::IsUnlocked(KEY); }

bool KingTreasureRecords::CheckUnlock() { return OfferRules::UnlockAtRowLevel(KEY, GetActivityJson()); }

engine::LocalTime KingTreasureRecords::GetEndDateTime() const {
  if (isStart) return OfferRules::ReadTime(endTiming);
  const engine::LocalTime now = OfferRules::Now();
  // Weekdays count from Sunday as 0. Wednesday gives 7 - 3 + 1 = 5 days, Monday 7 and Sunday 8,
  // each landing on a Monday at the present clock time.
  return now.AddDays(7 - now.Weekday() + 1);
}

void KingTreasureRecords::CheckStart() {
  if (isEnd && OfferRules::Today() == endDay) return;
  // A run that has not expired goes on; an expired one falls through and is replaced.
  if (!isEnd && isStart && !(OfferRules::Now() > GetEndDateTime())) return;
  // A completed run stays at rest on a clock moved back before its day, too.
  if (isEnd && OfferRules::Today() < endDay) return;
  // Clearing isStart makes the next line compute a new end; with the flag still set it would read
  // back the old one. Chests left unopened are lost here.
  Clear();
  endTiming = GetEndDateTime().Format();
  isStart = true;
  Save();
}

void KingTreasureRecords::CheckEnd() {
  if (!isStart || isEnd || !(OfferRules::Now() > GetEndDateTime())) return;
  // Clear leaves endDay alone, so setting it first is fine. An expired run is followed at once by
  // a new one, without a day of rest.
  endDay = OfferRules::Today();
  Clear();
  endTiming = GetEndDateTime().Format();
  isStart = true;
  Save();
  Raise(onStateChangeEvent_);
}

void KingTreasureRecords::GoNext() {
  if (!isStart) return;
  const int count = static_cast<int>(GetKingTreasureSteps().size());
  ++step;
  if (step >= count) {
    // Step stays at the ladder's length, so chests can still be opened after the last step, until
    // a new run clears them.
    step = count;
    isStart = false;
    isEnd = true;
    endTiming = OfferRules::Now().Format();
    endDay = OfferRules::Today();
  }
  Save();
  Raise(onStateChangeEvent_);
}

bool KingTreasureRecords::HasSetpTakeRecord(int chestStep) const {
  for (const auto& box : stepTakes) {
    if (box.step == chestStep) return box.isTake;
  }
  // False both for a chest opened never and for one not reached yet, so OpenChest compares the
  // step as well.
  return false;
}

void KingTreasureRecords::AddSetpRecord(int chestStep, bool full, bool take) {
  bool found = false;
  // One record for each chest: an existing one is overwritten, and a new one is added just when
  // none matches.
  for (auto& box : stepTakes) {
    if (box.step != chestStep) continue;
    box.isFull = full;
    box.isTake = take;
    found = true;
    break;
  }
  if (!found) stepTakes.push_back({chestStep, full, take});
  Save();
  Raise(OnStepChangeEvent);
}

bool KingTreasureRecords::HasStepFullRecords() const {
  for (const auto& box : stepTakes) {
    if (box.isFull && !box.isTake) return true;
  }
  return false;
}

bool KingTreasureRecords::HasRewords() {
  const KingTreasureStep* current = CurrentStep();
  if (!current) return false;
  return current->pt >= 0 || HasStepFullRecords();
}

bool KingTreasureRecords::ShouldShowIcon() const {
  if (!(OfferRules::Now() < GetEndDateTime())) return false;
  // After a finished ladder the icon stays as long as a full chest waits to be opened.
  return isStart || (isEnd && HasStepFullRecords());
}

bool KingTreasureRecords::ShouldAutoPop() const {
  if (!isStart || isEnd) return false;
  return iconToday.empty() || iconToday != OfferRules::Today();
}

void KingTreasureRecords::MarkAutoPop() {
  iconToday = OfferRules::Today();
  Save();
}

// The day of the last pop-up is kept, so a run restarted on the same day does not pop up again.
void KingTreasureRecords::Clear() {
  isStart = false;
  isEnd = false;
  step = 0;
  stepTakes.clear();
  Save();
}

void KingTreasureRecords::RecordReachedChests(int reached) {
  for (const Tol& chest : Chests()) {
    if (reached < chest.sm) continue;
    bool known = false;
    // A chest already on record is skipped, or an opened one would turn full again and could be
    // paid twice.
    for (const auto& box : stepTakes) known = known || box.step == chest.sm;
    if (!known) stepTakes.push_back({chest.sm, true, false});
  }
}

std::vector<Tol> KingTreasureRecords::TakeStep() {
  const KingTreasureStep* current = isStart && !isEnd ? CurrentStep() : nullptr;
  if (!current) return {};
  // The gifts and the step they close are saved together: a kill in between would pay the step twice.
  SaveGroup saves;
  std::vector<Tol> rewards = OfferRules::PackEntries(current->rewards);
  OfferRules::Grant(rewards, "");
  // Step has not moved yet, hence the 1: taking the sixth step, at index 5, records the chest at
  // 6. Coming before GoNext, the record is covered by its save and visible to its listeners.
  RecordReachedChests(step + 1);
  GoNext();
  return rewards;
}

std::vector<Tol> KingTreasureRecords::OpenChest(int chestStep) {
  if (step < chestStep || HasSetpTakeRecord(chestStep)) return {};
  std::string pack;
  for (const Tol& chest : Chests()) {
    if (chest.sm == chestStep) pack = chest.id;
  }
  std::vector<Tol> rewards = OfferRules::PackEntries(pack);
  // A pack that yields nothing ends the call before the chest is marked, so it does not count as
  // opened.
  if (rewards.empty()) return {};
  // The chest's gifts and its mark as opened are saved together.
  SaveGroup saves;
  OfferRules::Grant(rewards, ChestSource);
  AddSetpRecord(chestStep, true, true);
  Raise(onStateChangeEvent_);
  return rewards;
}

bool KingTreasureRecords::OnHomeStart(bool& queuePopUp) {
  // Unlocking comes first, so a player who has just reached the level gets a run on the same
  // visit.
  CheckUnlock();
  if (IsUnlock()) CheckStart();
  queuePopUp = false;
  if (!ShouldShowIcon()) return false;
  queuePopUp = ShouldAutoPop();
  return true;
}

GameObjectEvent<>& KingTreasureRecords::GetOnStepChangeEvent() {
  if (!OnStepChangeEvent) OnStepChangeEvent = std::make_shared<GameObjectEvent<>>();
  return *OnStepChangeEvent;
}

GameObjectEvent<>& KingTreasureRecords::GetOnStateChangeEvent() {
  if (!onStateChangeEvent_) onStateChangeEvent_ = std::make_shared<GameObjectEvent<>>();
  return *onStateChangeEvent_;
}

void KingTreasureRecords::CheckLoaded(LoadCheck& check) {
  const auto& steps = GetKingTreasureSteps();
  // The upper bound is the length itself, the value of a finished ladder. Without a ladder the
  // step is not capped, so progress survives.
  check.Clamp("step", step, 0, steps.empty() ? std::numeric_limits<int>::max() : static_cast<int>(steps.size()));
  for (BoxState& box : stepTakes) check.AtLeastZero("a chest's step", box.step);
}

}  // namespace larder

/*
 * Runs a ladder paid with collected stars or videos, inside two fixed windows a week. CheckStart
 * opens, renews or clears a run according to GetActiviyDateTime; OnStarsGained fills the star
 * counter, and PayWithStars or PayWithVideo checks the current step before TakeCurrent grants it
 * and GoNext advances. The field endDay holds the end of the run's window, and after a finished
 * ladder it also says how long to wait for the next run.
 */
#include "data/records/offers/ladders/star_exchange_records.h"

#include <algorithm>

#include "data/records/liveops/activity_json.h"
#include "data/records/offers/offer_rules.h"
#include "data/records/record_mgr.h"
#include "framework/extensions/common_extensions.h"

namespace larder {

LARDER_RECORD_IO(StarExchangeRecords)

const ActivityJson* StarExchangeRecords::GetActivityJson() { return ActivityJson::Find("9").get(); }

const std::vector<StarExchangeStep>& StarExchangeRecords::GetStarExchangeSteps() {
  // Filled once and then reused; while it is empty, each call tries the row again.
  if (!steps_.empty()) return steps_;
  const ActivityJson* row = GetActivityJson();
  if (!row) return steps_;
  for (auto& entry : OfferRules::ParseLadder(*row)) {
    steps_.push_back({.idx = entry.idx,
                      .pt = CommonExtensions::ToFloat(entry.pairs["pt"]).value_or(0),
                      .star = entry.pairs.contains("star") ? CommonExtensions::ToInt(entry.pairs["star"]) : 0,
                      .rewards = entry.rewards,
                      .es = entry.pairs["es"],
                      .tolPackJson = entry.pack});
  }
  return steps_;
}

const StarExchangeStep* StarExchangeRecords::GetExchangeStep() {
  const auto& steps = GetStarExchangeSteps();
  return step >= 0 && step < static_cast<int>(steps.size()) ? &steps[static_cast<size_t>(step)] : nullptr;
}

StarExchangeRecords::DateTimePeriod StarExchangeRecords::GetActiviyDateTime() {
  // Days to the next Monday or Thursday, whichever comes first after today. Monday to Wednesday
  // end on Thursday, Friday to Sunday end on Monday. Thursday also points to Monday, but that
  // window opens on Friday, three days before its end, so Thursday lies in no window.
  static constexpr int kDaysToEnd[] = {1, 3, 2, 1, 4, 3, 2};  // Sunday first
  const engine::LocalTime today = OfferRules::Now().Date();
  const engine::LocalTime end = today.AddDays(kDaysToEnd[today.Weekday()]);
  return {end.AddDays(-3), end};
}

engine::LocalTime StarExchangeRecords::GetEndDateTime() const {
  // A run keeps the end it was started with; otherwise the end is that of the window computed for
  // today.
  return isStart ? OfferRules::ReadTime(endDay) : GetActiviyDateTime().endTime;
}

engine::LocalTime StarExchangeRecords::GetEndDay() {
  if (!endDay.empty()) return OfferRules::ReadTime(endDay);
  const engine::LocalTime end = GetActiviyDateTime().endTime;
  // Fills in a missing end in memory; nothing is saved here.
  endDay = end.Format();
  return end;
}

bool StarExchangeRecords::IsUnlock() const { return OfferRules::IsUnlocked(KEY); }

void StarExchangeRecords::CheckUnlock() { OfferRules::UnlockAtRowLevel(KEY, GetActivityJson()); }

bool StarExchangeRecords::TryRestart() {
  const DateTimePeriod window = GetActiviyDateTime();
  // Outside a window nothing is touched, so a finished run keeps its state.
  if (!window.IsInPeriod()) return false;
  Clear();
  isStart = true;
  // Set after Clear, which empties it.
  endDay = window.endTime.Format();
  Save();
  Raise(onStateChangeEvent_);
  return true;
}

void StarExchangeRecords::CheckStart() {
  const engine::LocalTime now = OfferRules::Now();
  if (isEnd) {
    // A ladder finished on Tuesday still holds Thursday as its end, so it cannot start again in
    // the same window. On Thursday no window is open, and the next run begins on Friday.
    if (now < GetEndDay()) return;
    TryRestart();
  } else if (isStart) {
    if (!(now > GetEndDateTime())) return;
    Clear();
    Save();
    // TryRestart raises the event itself when it succeeds; when no window is open, listeners still
    // have to hear that the old run is gone.
    if (!TryRestart()) Raise(onStateChangeEvent_);
  } else {
    TryRestart();
  }
}

void StarExchangeRecords::CheckEnd() {
  if (!isStart || isEnd || !(OfferRules::Now() > GetEndDateTime())) return;
  isEnd = true;
  // The end becomes the present moment, so CheckStart need not wait for it and may open a run as
  // soon as a window allows.
  endDay = OfferRules::Now().Format();
  Save();
  Raise(onStateChangeEvent_);
}

void StarExchangeRecords::AddStar(int count) {
  if (!IsStarting()) return;
  star = CappedAdd(star, count);
  Save();
  Raise(onStarChangeEvent_);
}

void StarExchangeRecords::CostStar(int count) {
  if (!isStart) return;
  // The balance stops at 0 when the cost is higher than what is held.
  star = std::max(0, star - count);
  Save();
  Raise(onStarChangeEvent_);
}

bool StarExchangeRecords::DateTimePeriod::IsInPeriod() const {
  const engine::LocalTime now = OfferRules::Now();
  return !(now < startTime) && !(endTime < now);
}

void StarExchangeRecords::OnStarsGained(int count) {
  if (!IsStarting()) return;
  // An expired run is cleared before the stars are added, so they go to the new run and are not
  // wiped with the old one. AddStar tests the state again because no new run may have opened.
  CheckStart();
  AddStar(count);
}

// Finishing leaves endDay as it is; CheckStart needs it to hold back the next run.
void StarExchangeRecords::GoNext() {
  if (!isStart) return;
  const int count = static_cast<int>(GetStarExchangeSteps().size());
  ++step;
  if (step >= count) {
    step = count;
    isStart = false;
    isEnd = true;
  }
  Save();
  Raise(onStateChangeEvent_);
}

bool StarExchangeRecords::HasFullStep() {
  if (!IsStarting()) return false;
  const StarExchangeStep* current = GetExchangeStep();
  // A step that costs no stars does not count as full, though it could be taken.
  return current && current->star > 0 && star >= current->star;
}

bool StarExchangeRecords::ShouldAutoPop() const {
  if (!IsStarting()) return false;
  return iconToday.empty() || iconToday != OfferRules::Today();
}

void StarExchangeRecords::MarkAutoPop() {
  iconToday = OfferRules::Today();
  Save();
}

void StarExchangeRecords::Clear() {
  isStart = false;
  isEnd = false;
  endDay.clear();
  step = 0;
  star = 0;
  Save();
}

// Callers must have made sure that a current step exists, as it is used without a test. Its
// rewards are read before GoNext moves to the next step.
std::vector<Tol> StarExchangeRecords::TakeCurrent() {
  // The gifts and the step they close are saved together: a kill in between would let the step be taken again.
  SaveGroup saves;
  const StarExchangeStep* current = GetExchangeStep();
  std::vector<Tol> rewards = OfferRules::PackEntries(current->rewards);
  OfferRules::Grant(rewards, Source);
  GoNext();
  return rewards;
}

std::vector<Tol> StarExchangeRecords::PayWithStars() {
  const StarExchangeStep* current = isStart ? GetExchangeStep() : nullptr;
  // A step with pt other than 0 cannot be paid this way. A cost of 0 passes, so free steps are
  // taken here too.
  if (!current || current->pt != 0 || star < current->star) return {};
  // The stars spent are saved with the gifts and the step they pay for.
  SaveGroup saves;
  // Holding 50 stars at a cost of 30 leaves 20. This has to come before TakeCurrent, which closes
  // the step the cost belongs to.
  CostStar(current->star);
  return TakeCurrent();
}

std::vector<Tol> StarExchangeRecords::PayWithVideo() {
  const StarExchangeStep* current = isStart ? GetExchangeStep() : nullptr;
  // Just the kind of step is tested; calling at the right time, after the video, is up to the
  // caller.
  if (!current || !current->IsVideo()) return {};
  return TakeCurrent();
}

bool StarExchangeRecords::OnHomeStart(bool& queuePopUp) {
  CheckUnlock();
  if (IsUnlock()) CheckStart();
  queuePopUp = false;
  if (!IsUnlock() || !IsStarting()) return false;
  // A step the stars can pay for pops the dialog up on every visit, even when today's pop-up has
  // been marked.
  queuePopUp = HasFullStep() || ShouldAutoPop();
  return true;
}

GameObjectEvent<>& StarExchangeRecords::GetOnStateChangeEvent() {
  if (!onStateChangeEvent_) onStateChangeEvent_ = std::make_shared<GameObjectEvent<>>();
  return *onStateChangeEvent_;
}

GameObjectEvent<>& StarExchangeRecords::GetOnStarChangeEvent() {
  if (!onStarChangeEvent_) onStarChangeEvent_ = std::make_shared<GameObjectEvent<>>();
  return *onStarChangeEvent_;
}

void StarExchangeRecords::CheckLoaded(LoadCheck& check) {
  const auto& steps = GetStarExchangeSteps();
  // A step equal to the length is valid and means finished; with no ladder loaded there is no
  // upper limit to apply.
  check.Clamp("step", step, 0, steps.empty() ? std::numeric_limits<int>::max() : static_cast<int>(steps.size()));
  check.AtLeastZero("star", star);
}

}  // namespace larder

/*
 * Keeps each countdown in two forms: the start and finish texts, which are what a save holds, and
 * the parsed moments the arithmetic runs on. InitDateTime fills the moments from the texts once,
 * and isLoadDataTime_ marks that they stand. So whatever changes a moment must write its text
 * back, and whatever rewrites a text must drop the mark, as CheckLoaded does. Expiry is worked out
 * from the clock on demand, while isCallFinish_, which is not saved, only remembers that it has
 * been reported.
 */
#include "data/records/timers/timer_clip.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/records/record_base.h"
#include "data/records/record_env.h"
#include "engine/log.h"
#include "framework/extensions/common_extensions.h"

namespace larder {
namespace {

// An absent or empty moment is now.
engine::LocalTime ParseMoment(const Text& text) {
  if (auto moment = CommonExtensions::ToDateTime(text, RecordEnv::Clock())) return *moment;
  // The clip stays usable: with an unreadable finish it counts as expired from its first read.
  engine::Log::Warning("Timer moment \"{}\" does not read; taking now", text.Str());
  return RecordEnv::Now();
}

}  // namespace

void TimerClip::WriteTexts() {
  startTimeString = Text(startDateTime_.Format());
  finishTimeString = Text(finishDateTime_.Format());
}

void TimerClip::SetDateTime(engine::LocalTime moment) {
  finishDateTime_ = moment;
  startDateTime_ = RecordEnv::Now();
  WriteTexts();
  isLoadDataTime_ = true;
  // By now the moments and texts are the new ones and the flag is down, so a listener called from
  // here sees the re-armed clip.
  if (isCallFinish_) {
    isCallFinish_ = false;
    OnUpdate();
  }
}

void TimerClip::SetDateTime(int secs) { SetDateTime(RecordEnv::Now().AddSeconds(secs)); }

// AppendTime and ReGenTime leave the flag standing; a clip extended after its expiry was reported
// needs this before UpdateRecords reports Finish again.
void TimerClip::ResetStatus() {
  if (!isCallFinish_) return;
  isCallFinish_ = false;
  OnUpdate();
}

void TimerClip::InitDateTime() {
  if (isLoadDataTime_) return;
  startDateTime_ = ParseMoment(startTimeString);
  finishDateTime_ = ParseMoment(finishTimeString);
  isLoadDataTime_ = true;
}

void TimerClip::CheckLoaded(LoadCheck& check, engine::LocalTime now, int64_t longest, int64_t mostLeft) {
  engine::LocalTime start;
  engine::LocalTime finish;
  if (!engine::LocalTime::Parse(startTimeString.Str(), start) ||
      !engine::LocalTime::Parse(finishTimeString.Str(), finish)) {
    return;
  }
  const std::string name = "the timer " + id.Str();
  const int64_t most = longest > 0 ? longest : std::numeric_limits<int64_t>::max();
  int64_t from = start.WholeSeconds();
  int64_t to = finish.WholeSeconds();
  int64_t length = to - from;
  // An end before the start keeps the end, the moment that matters; a run longer than its rule keeps the start.
  if (check.Clamp(name + "'s length in seconds", length, int64_t{0}, most)) {
    // With start 100 and finish 40 the length of -60 becomes 0 and both ends are 40. With finish
    // 5000 and a longest run of 1800, the finish becomes 1900.
    if (length == 0) {
      from = to;
    } else {
      to = from + length;
    }
  }
  int64_t left = to - now.WholeSeconds();
  if (check.ClampTimeLeft(name + "'s seconds left", left, most)) {
    to = now.WholeSeconds() + left;
    // The whole run is shifted, keeping its length: at now 1000, a run from 5000 to 6800 cut to
    // 1800 seconds left becomes 1000 to 2800.
    from = to - length;
  }
  // Only the time still ahead is bounded here: the start may lie far back (grants added on to an old clip).
  if (left = to - now.WholeSeconds(); mostLeft > 0 && left > mostLeft) {
    check.Clamp(name + "'s seconds left", left, int64_t{0}, mostLeft);
    to = now.WholeSeconds() + left;
    from = std::min(from, to);
  }
  start = engine::LocalTime{static_cast<double>(from)};
  finish = engine::LocalTime{static_cast<double>(to)};
  const std::string startText = start.Format();
  const std::string finishText = finish.Format();
  if (startText == startTimeString.Str() && finishText == finishTimeString.Str()) return;
  startTimeString = Text(startText);
  finishTimeString = Text(finishText);
  // Makes the next InitDateTime parse the corrected texts instead of keeping moments read earlier.
  isLoadDataTime_ = false;
}

void TimerClip::AppendTime(int secs) {
  InitDateTime();
  finishDateTime_ = std::max(RecordEnv::Now(), finishDateTime_).AddSeconds(secs);
  finishTimeString = Text(finishDateTime_.Format());
}

void TimerClip::ReGenTime(int secs) {
  InitDateTime();
  // The old finish must be taken before it is moved. Finish 100 with 30 seconds gives 100 to 130
  // even when now is 200, so the clip can still be expired afterwards.
  startDateTime_ = finishDateTime_;
  finishDateTime_ = finishDateTime_.AddSeconds(secs);
  WriteTexts();
}

// The start stays, so the total shrinks too: 20 seconds into a run of 100, a cut of 40 lifts the
// progress from 0.2 to 0.33.
void TimerClip::SpeedUp(int secs) {
  InitDateTime();
  finishDateTime_ = finishDateTime_.AddSeconds(-secs);
  finishTimeString = Text(finishDateTime_.Format());
}

// Nothing is reported here; IsExpired holds from this moment, and for a clip in the time record
// the next UpdateRecords raises Finish.
void TimerClip::ForceComplete() {
  InitDateTime();
  finishDateTime_ = RecordEnv::Now();
  finishTimeString = Text(finishDateTime_.Format());
}

engine::LocalTime TimerClip::GetDateTime() {
  // Answers without InitDateTime, which would fix the finish at the moment of the first call.
  if (finishTimeString.IsEmpty()) return RecordEnv::Now();
  InitDateTime();
  return finishDateTime_;
}

engine::LocalTime TimerClip::GetStartDateTime() {
  InitDateTime();
  return startDateTime_;
}

engine::LocalTime TimerClip::GetFinishDateTime() {
  InitDateTime();
  return finishDateTime_;
}

double TimerClip::GetLeftTime() { return GetDateTime().seconds - RecordEnv::Now().seconds; }
// Truncation gives 0 for the last part of a second, so 0 here does not yet mean expired.
int TimerClip::GetLeftTimeInt() { return static_cast<int>(std::trunc(GetLeftTime())); }

double TimerClip::GetTotalTime() {
  InitDateTime();
  return finishDateTime_.seconds - startDateTime_.seconds;
}

float TimerClip::GetTimeProgress() {
  const double total = GetTotalTime();
  if (total <= 0) return 1.0f;  // a clip without length is complete
  // The clamp covers a start still ahead of now (more left than the total, so 0) and an expired
  // clip (1).
  return static_cast<float>(std::clamp((total - GetLeftTime()) / total, 0.0, 1.0));
}

std::string TimerClip::GetLeftTimeStr(int formattype) {
  const double left = GetLeftTime();
  if (formattype == 1) return left <= 0 ? "00:00:00" : CommonExtensions::ToTimeFormat3(left);
  if (formattype == 2) return left > 0 ? CommonExtensions::ToTimeFormat2(left) : "00:00";
  return "00:00";
}

std::string TimerClip::GetLeftTimeStrDHM() {
  // The components of a signed span, each truncated toward zero: an expired clip shows negative parts.
  const auto total = static_cast<int64_t>(std::trunc(GetLeftTime()));
  const auto days = total / 86400;
  const auto hours = (total / 3600) % 24;
  const auto minutes = (total / 60) % 60;
  const auto seconds = total % 60;
  // Shows the two largest units and drops a zero second one: 93784 seconds give "1D 2H", 88200
  // give "1D", 7500 give "2H 5M".
  if (days >= 1) return hours < 1 ? fmt::format("{}D", days) : fmt::format("{}D {}H", days, hours);
  if (hours >= 1) return minutes < 1 ? fmt::format("{}H", hours) : fmt::format("{}H {}M", hours, minutes);
  return CommonExtensions::D2(static_cast<int>(minutes)) + ":" + CommonExtensions::D2(static_cast<int>(seconds)) + " ";
}

void TimerClip::SetCallFinish() {
  // Set before listeners run, so one that re-arms the clip through SetDateTime clears the flag for
  // good.
  isCallFinish_ = true;
  OnUpdate();
}

GameObjectEvent<>& TimerClip::GetOnUpdateEvent() {
  if (!onUpdateEvent_) onUpdateEvent_ = std::make_shared<GameObjectEvent<>>();
  return *onUpdateEvent_;
}

void TimerClip::AddListener(engine::Ref<engine::Node> owner, GameObjectEvent<>::Action callback) {
  // Separate from the event OnUpdate raises. This one is in the saved field list and is written as
  // null until a first listener creates it.
  if (!listener) listener = std::make_shared<GameObjectEvent<>>();
  listener->AddListener(std::move(owner), std::move(callback));
}

}  // namespace larder

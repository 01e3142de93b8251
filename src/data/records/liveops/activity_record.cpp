/*
 * Carries a run from idle through started to ended with isStart and isEnd, and keeps its end as
 * text in endDateTime, parsed again whenever it is needed. The schedule row tells when the
 * activity is open; the flags tell whether the player's own run is going. CheckEnd ends a run
 * whose time is up, and CheckActivityTimePeriod clears an old one. Both save before they tell the
 * listeners.
 */
#include "data/records/liveops/activity_record.h"

#include "data/records/liveops/race_rules.h"
#include "data/records/record_mgr.h"

namespace larder {
namespace {

std::string Today() { return RaceRules::Today(); }
bool IsNewDay(std::string& stored) { return RaceRules::IsNewDay(stored); }

}  // namespace

// Only the length of `formate` counts here: with DF a text needs 19 characters, and ReadTime does
// the parsing.
engine::LocalTime ActivityRecord::ParserDateTime(std::string_view dateTimeString, std::string_view formate) {
  // The record writes its times in one form only; a text in any other reads as now, like an empty one.
  if (dateTimeString.size() != formate.size()) return RecordEnv::Now();
  return RaceRules::ReadTime(std::string(dateTimeString));
}

std::shared_ptr<ActivityJson> ActivityRecord::GetActivityJson() const {
  if (!_activityJson) _activityJson = ActivityJson::Find(GetActivityJsonID());
  return _activityJson;
}

bool ActivityRecord::IsUnlock() const { return RaceRules::IsUnlock(GetRecordKey()); }

void ActivityRecord::CheckUnlock(int level) { RaceRules::CheckUnlock(GetRecordKey(), GetActivityJson().get(), level); }

void ActivityRecord::CheckUnlock() {
  if (const RecordMgr* mgr = RecordMgr::Ins()) CheckUnlock(mgr->levelRecords->GetCurrentLevelName());
}

void ActivityRecord::Unlock() {
  if (RecordMgr* mgr = RecordMgr::Ins()) mgr->unlockRecords->AddUnlock(GetRecordKey());
}

// Without clearData an isEnd left by an earlier run stays set, and IsActive keeps returning false.
// Fields changed in OnStartActivity need their own save, as the hook runs after this one.
void ActivityRecord::StartActivity(bool clearData) {
  if (clearData) Clear();
  isStart = true;
  Save();
  OnStartActivity();
}

void ActivityRecord::StartActivity(engine::LocalTime endTime, bool clearData) {
  if (clearData) Clear();
  isStart = true;
  endDateTime = endTime.Format();
  Save();
  OnStartActivity();
}

// endDateTime is kept, because CheckActivityTimePeriod compares it with the start of the next
// period.
void ActivityRecord::MarkEnd() {
  isStart = false;
  isEnd = true;
  Save();
  RaiseStateChange();
}

void ActivityRecord::CheckEnd() {
  if (isStart && !isEnd && RecordEnv::Now() > GetActivityEndDateTime()) MarkEnd();
}

// OnClear runs before the save, so a subclass's resets are stored with these. iconToday survives,
// but with isAutoPop reset an idle dialog may pop up again the same day.
void ActivityRecord::Clear() {
  isStart = false;
  isEnd = false;
  isAutoPop = false;
  endDateTime.clear();
  OnClear();
  Save();
}

bool ActivityRecord::IsActive() const {
  if (!isStart || isEnd) return false;
  return endDateTime.empty() || RecordEnv::Now() < ParserDateTime(endDateTime, DF);
}

bool ActivityRecord::IsOpen() const {
  if (!IsUnlock()) return false;
  auto row = GetActivityJson();
  if (row && row->IsOpen()) return true;
  return IsActive();
}

bool ActivityRecord::IsTimeOut() const {
  return !endDateTime.empty() && RecordEnv::Now() > ParserDateTime(endDateTime, DF);
}

engine::LocalTime ActivityRecord::GetActivityEndDateTime() const {
  if (isStart) return ParserDateTime(endDateTime, DF);
  auto row = GetActivityJson();
  return RecordEnv::Now().AddSeconds(row ? static_cast<double>(row->ParserAEndTimeSpan()) : 0);
}

engine::LocalTime ActivityRecord::GetActivityIEndDateTime() const {
  if (isStart) return ParserDateTime(endDateTime, DF);
  auto row = GetActivityJson();
  return RecordEnv::Now().AddSeconds(row ? static_cast<double>(row->ParserEndTimeSpan()) : 0);
}

engine::LocalTime ActivityRecord::GetTimePeriodEndDateTime() const {
  auto row = GetActivityJson();
  if (isStart) return row ? row->GetEndDateTime() : RecordEnv::Now();
  return RecordEnv::Now().AddSeconds(row ? static_cast<double>(row->ParserAEndTimeSpan()) : 0);
}

engine::LocalTime ActivityRecord::GetNextTimePeriodStartDateTime() const {
  auto row = GetActivityJson();
  return row ? row->GetNextTimePeriodStartDateTime() : RecordEnv::Now();
}

std::optional<engine::LocalTime> ActivityRecord::GetShownEndDateTime() const {
  if (isEnd) return std::nullopt;
  if (isStart) return endDateTime.empty() ? std::nullopt : std::optional(ParserDateTime(endDateTime, DF));
  auto row = GetActivityJson();
  // Only a weekly or daily schedule has an opening that ends.
  if (!row || !row->IsOpen() || (row->itp != 2 && row->itp != 5)) return std::nullopt;
  return row->GetEndDateTime();
}

void ActivityRecord::ForceStart() {
  StartActivity(RecordEnv::Now().AddSeconds(3600), true);
  RaiseStateChange();
}

void ActivityRecord::ClearToday() {
  iconToday.clear();
  Save();
}

// Asking can change the record: a new day clears it, even with a run going. The isEnd test comes
// first, so an ended run is not cleared here.
bool ActivityRecord::ShouldShowIcon() {
  if (isEnd) return false;
  if (IsNewDay(todayTiming)) Clear();
  auto row = GetActivityJson();
  return row && row->ShouldShowIcon() && !isEnd;
}

// While idle, a dialog not marked since the last clear may pop up; in the other cases the limit is
// once a day.
bool ActivityRecord::ShouldAutoPopDialog() const {
  if (!isStart && !isEnd && (!isAutoPop || iconToday.empty())) return true;
  return iconToday != Today();
}

void ActivityRecord::MarkAutoPopDialog() {
  isAutoPop = true;
  iconToday = Today();
  OnMarkAutoPop();
  Save();
}

void ActivityRecord::CheckActivityTimePeriod() {
  auto row = GetActivityJson();
  if (!row || !row->IsOpen()) return;
  const engine::LocalTime now = RecordEnv::Now();
  if (isStart && !(isEnd && KeepsFinishedRun()) && !endDateTime.empty() && now > ParserDateTime(endDateTime, DF)) {
    Clear();
    RaiseStateChange();
  }
  if (isEnd && !endDateTime.empty()) {
    auto period = row->GetOpenTimePeriod();
    const engine::LocalTime end = ParserDateTime(endDateTime, DF);
    // The open period must have begun after the old run's end. An end at 12:00 within a period
    // from 10:00 to 20:00 keeps the run ended until a later period opens.
    if (period && now > end && period->start > end) {
      Clear();
      RaiseStateChange();
    }
  }
}

GameObjectEvent<>& ActivityRecord::GetOnStateChangeEvent() {
  if (!stateEvent_) stateEvent_ = std::make_shared<GameObjectEvent<>>();
  return *stateEvent_;
}

// Repeats the base steps rather than calling them, so the cool-down goes into the same save and is
// set before listeners are told.
void ActivityCDRecord::MarkEnd() {
  isStart = false;
  isEnd = true;
  cdDateTime = GetCDTime().Format();
  Save();
  RaiseStateChange();
}

void ActivityCDRecord::CheckEnd() {
  if (!isStart || isEnd || !(RecordEnv::Now() > GetActivityEndDateTime())) return;
  MarkEnd();
  // MarkEnd has just written cdDateTime; a cool-down that would end no later than now is removed
  // again.
  if (!(GetCDTime() > RecordEnv::Now())) ClearCD();
}

bool ActivityCDRecord::IsActive() const { return !IsCoolingDown() && ActivityRecord::IsActive(); }

bool ActivityCDRecord::IsCoolingDown() const {
  return !cdDateTime.empty() && RecordEnv::Now() < ParserDateTime(cdDateTime, DF);
}

void ActivityCDRecord::ClearCD() {
  cdDateTime.clear();
  Save();
}

}  // namespace larder

// ActivityRecord is the saved state of one time-limited activity: whether a run is going on or has ended, when it
// ends, and whether the activity's dialog has popped up by itself today; the unlock lives in UnlockRecords under
// the record's class name. A subclass names its schedule row and adds its own fields and rules; the base gives
// the run life cycle, the daily icon reset, the once-a-day pop-up rule and the state-change event the activity's
// home logic listens to. ActivityCDRecord adds a cool-down that starts whenever a run ends. Owned by the record
// manager like every record.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/records/liveops/activity_json.h"
#include "data/records/record_base.h"

namespace larder {

class ActivityRecord : public RecordBase {
 public:
  // The stored form of a moment.
  static constexpr std::string_view DF = "yyyy-MM-dd HH:mm:ss";

  std::string todayTiming;
  std::string endDateTime;
  bool isStart = false;
  bool isEnd = false;
  bool isAutoPop = false;
  std::string iconToday;

  virtual std::string_view GetActivityJsonID() const = 0;
  // The schedule row, looked up once it exists; null (and looked up again next time) while it is missing. A
  // record that carries a row of its own for a table without one gives that instead.
  virtual std::shared_ptr<ActivityJson> GetActivityJson() const;
  std::string_view GetRecordKey() const { return GetRecordName(); }
  // The moment a stored text in the form `formate` names; now for an empty text or one of another form.
  static engine::LocalTime ParserDateTime(std::string_view dateTimeString, std::string_view formate);

  bool IsUnlock() const;
  // Unlocks once `level` (the level number to play) reaches the row's stlv.
  void CheckUnlock(int level);
  // CheckUnlock with the level of the level record.
  void CheckUnlock();
  void Unlock();

  void StartActivity(bool clearData);
  void StartActivity(engine::LocalTime endTime, bool clearData);
  virtual void OnStartActivity() {}
  // A developer start: a fresh run of one hour, announced to the listeners.
  void ForceStart();
  virtual void MarkEnd();
  virtual void CheckEnd();
  void Clear() override;
  virtual void OnClear() {}

  virtual bool IsActive() const;
  virtual bool IsOpen() const;
  bool IsTimeOut() const;
  virtual engine::LocalTime GetActivityEndDateTime() const;
  engine::LocalTime GetActivityIEndDateTime() const;
  bool HasEndDateTime() const { return !endDateTime.empty(); }
  // What an entry or a dialog counts down to: the end of the run that is going; while idle, the end of the
  // schedule's open period, by which a run must be joined. None once a run has ended or while the schedule is
  // closed, where a clock would tell nothing true.
  std::optional<engine::LocalTime> GetShownEndDateTime() const;
  // Started: the end of the schedule's open period; otherwise the end a run would have if it started now.
  engine::LocalTime GetTimePeriodEndDateTime() const;
  engine::LocalTime GetNextTimePeriodStartDateTime() const;

  // The daily reset, then whether the row's schedule shows the entry.
  virtual bool ShouldShowIcon();
  virtual bool ShouldAutoPopDialog() const;
  void MarkAutoPopDialog();
  // Forgets today's automatic pop-up, so the dialog may pop up again today.
  void ClearToday();
  virtual void OnMarkAutoPop() {}
  // Drops a run whose end passed while the schedule is open, and an ended run once a new period has opened.
  virtual void CheckActivityTimePeriod();

  GameObjectEvent<>& GetOnStateChangeEvent();
  void RaiseStateChange() { Raise(stateEvent_); }

 protected:
  // A run that ended by its own rule and still waits for its claim survives its end time like a timed-out one.
  virtual bool KeepsFinishedRun() const { return false; }

 private:
  mutable std::shared_ptr<ActivityJson> _activityJson;
  std::shared_ptr<GameObjectEvent<>> stateEvent_;
};

BOOST_DESCRIBE_STRUCT(ActivityRecord, (RecordBase), (todayTiming, endDateTime, isStart, isEnd, isAutoPop, iconToday))

class ActivityCDRecord : public ActivityRecord {
 public:
  std::string cdDateTime;

  virtual engine::LocalTime GetCDTime() const = 0;
  void MarkEnd() override;
  void CheckEnd() override;
  bool IsActive() const override;
  bool IsCoolingDown() const;
  void ClearCD();
};

BOOST_DESCRIBE_STRUCT(ActivityCDRecord, (ActivityRecord), (cdDateTime))

}  // namespace larder

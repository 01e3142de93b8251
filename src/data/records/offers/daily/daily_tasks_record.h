// DailyTasksRecord is the daily challenge, activity row "15": three tasks a day, played in turn. Tasks 1 and 2
// are small goals ("clips": collect, spend or watch something) counted from the game's events; task 3 is a
// chain of challenge levels. A claimed clip pays its reward and its points, points reach milestones, a finished
// task pays its item pack, and a lost challenge level ends the day. ClaimFinishedClips and ClaimLevelTask do
// every claim, mark and grant of a visit in one step, and move on to the next task, so the dialog only shows
// what was paid. Read on first request by the record manager.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/config/rows/tol.h"
#include "data/records/liveops/activity_record.h"

namespace engine {
class Random;
}

namespace larder {

class DailyTasksRecord : public ActivityRecord {
  LARDER_RECORD(DailyTasksRecord)

 public:
  static constexpr std::string_view Source = "daily_challenge";

  struct DailyTaskClipRecord;
  struct DailyTaskJson {
    int taskId = 0;
    int value = 0;
    std::string rewards;
  };
  struct DailyTaskRewardJson {
    int id = 0;
    std::string itemId;
    int itemCount = 0;
    int value = 0;
  };
  struct DailyTaskClipJson {
    int tid = 0;
    int taskId = 0;
    std::string levels;
    std::string action;
    std::string itemId;
    int itemCount = 0;
    std::string reItemId;
    int reItemCount = 0;
    std::string lan;
    int value = 0;
    // The clip's progress entry, linked by the record (not saved).
    mutable DailyTaskClipRecord* clipRecord = nullptr;
    std::vector<std::string> Levels() const;
    // One of `levels`, picked uniformly; empty when the clip names none.
    std::string GetRandomLevel(engine::Random& rng) const;
    DailyTaskClipRecord* GetRecord() const { return clipRecord; }
    void SetRecord(DailyTaskClipRecord* record) const { clipRecord = record; }
  };
  struct DailyTaskClipRecord {
    int tid = 0;
    int count = 0;
    bool isGet = false;
    // The clip's row, linked by the record (not saved); the counting rules read it.
    const DailyTaskClipJson* clipJson = nullptr;
    void SetDailyTaskClipJson(const DailyTaskClipJson* taskClipJson) {
      clipJson = taskClipJson;
      if (clipJson) tid = clipJson->tid;
    }
    const DailyTaskClipJson* GetDailyTaskClipJson() const { return clipJson; }
    bool OnCollect(std::string_view itemId, int itemCount);
    bool OnCost(std::string_view itemId, int itemCount);
    bool OnShowAD();
    bool IsCompleteValue() const { return clipJson && count >= clipJson->itemCount; }
    bool HasCompleteRecords() const { return IsCompleteValue() && !isGet; }
    bool IsComplete() const { return isGet; }
    int GetMaxCount(int maxCount) const { return std::min(count, maxCount); }
    void AddCount(int add) { count += add; }
    void SetGet() { isGet = true; }
  };
  struct DailyTaskRewardRecord {
    int id = 0;
    bool isGet = false;
    const DailyTaskRewardJson* taskRewardJson = nullptr;
    bool IsComplete(int currentValue) const {
      return taskRewardJson && currentValue >= taskRewardJson->value && !isGet;
    }
    void SetGet() { isGet = true; }
    void SetDailyTaskRewardJson(const DailyTaskRewardJson* rewardJson) { taskRewardJson = rewardJson; }
    const DailyTaskRewardJson* GetTaskRewardJson() const { return taskRewardJson; }
  };

  // What one claim paid, for the dialog to show.
  struct Claim {
    std::vector<int> clips;    // the clips claimed, in order
    std::vector<int> rewards;  // the milestones claimed
    int points = 0;
    std::vector<Tol> granted;
    bool taskDone = false;  // the task's pack was paid and the next task is current
  };

  int currentTaskId = 0;
  std::vector<DailyTaskClipRecord> _clipRecords;
  std::vector<DailyTaskRewardRecord> _rewardRecords;
  int _taskValue = 0;
  bool _isAllComplete = false;
  bool _isFail = false;
  std::string _failTime;

  // The points and the tasks' counts from 0; the current task one of the row's tasks.
  void CheckLoaded(LoadCheck& check) override;

  std::string_view GetActivityJsonID() const override { return "15"; }
  // The schedule row, or the built-in default when the table has none: the challenge then runs every day for
  // everyone, so its unlock, schedule and end checks all read this.
  std::shared_ptr<ActivityJson> GetActivityJson() const override;
  const std::vector<DailyTaskJson>& GetDailyTaskJsons() const;
  const std::vector<DailyTaskRewardJson>& GetDailyTaskRewardJsons() const;
  const std::vector<DailyTaskClipJson>& GetDailyTaskClipJsons() const;
  std::vector<const DailyTaskClipJson*> GetDailyTaskClipJsons(int taskId) const;
  std::vector<const DailyTaskClipJson*> GetDailyTaskClipJsons(const DailyTaskJson& dailyTaskJson) const {
    return GetDailyTaskClipJsons(dailyTaskJson.taskId);
  }
  const DailyTaskJson* GetDailyTaskJson(int taskId) const;

  // The progress entry of a clip, created (not saved) when missing; the entry and its row are linked.
  DailyTaskClipRecord& GetDailyTaskClipRecord(int tid);
  DailyTaskClipRecord* GetDailyTaskClipRecord(const DailyTaskClipJson& clipJson, bool autoCreate);
  // The entries of the rows, in row order; rows without one are left out unless `autoCreate` makes it.
  std::vector<DailyTaskClipRecord*> GetDailyTaskClipRecord(const std::vector<const DailyTaskClipJson*>& clipJsons,
                                                           bool autoCreate);
  std::vector<DailyTaskClipRecord*> GetAllDailyTaskClipRecords();
  std::vector<DailyTaskClipRecord*> GetDailyTaskClipRecords(int taskId);
  std::vector<DailyTaskClipRecord*> GetCurrentDailyTaskClipRecords();
  // The current task's first unclaimed clip entry; none when all are claimed.
  DailyTaskClipRecord* GetCurrentDailyTaskClipRecordTop();
  // The current task's entries that reached their target and are not claimed, in row order.
  std::vector<DailyTaskClipRecord*> GetCompleteTaskClipRecords();
  DailyTaskRewardRecord& GetDailyTaskRewardRecord(int id);
  // The milestones the points have reached and that are not claimed, in row order.
  std::vector<DailyTaskRewardRecord*> GetTaskCompleteRewards();
  int GetTaskValue() const { return _taskValue; }
  void AddTaskValue(int value);
  // The current task, derived once a process (or when forced): the first task with an unclaimed clip; when
  // every task is finished the last stays current, so its pack can still be paid after a restart.
  const DailyTaskJson* GetCurrentTaskJson(bool forceUpdate = false);
  bool IsAllCompleteTaskClip(int taskId) const;
  bool IsAllCompleteTaskClip();
  bool HasCompleteTaskClipRecords();
  bool IsAllComplete();
  bool IsFailToday();
  bool IsOpen() const override;
  engine::LocalTime GetActivityEndDateTime() const override;
  void OnClear() override;

  bool OnCollect(std::string_view itemId, int itemCount);
  bool OnCost(std::string_view itemId, int itemCount);
  bool OnShowAD();
  // A challenge level won: its clip is claimed. Lost: the day is over.
  void OnChallengeLevelWon();
  void OnChallengeLevelLost();
  void MarkFail();
  void MarkComplete();
  bool InitNextTask();

  // Task 1 or 2: claims every finished clip of the current task with its reward and points, every milestone
  // reached, and, once the task's clips are all claimed, its pack; then the next task becomes current.
  Claim ClaimFinishedClips();
  // Task 3 with every level won: pays its pack and ends the day.
  std::vector<Tol> ClaimLevelTask();
  // The home scene's check; true when the icon shows. `queuePopUp` tells whether the dialog should pop up.
  bool OnHomeStart(bool& queuePopUp);

  GameObjectEvent<>& GetOnNewTaskEvent();

 private:
  template <class F>
  bool Count(F rule);
  void EndDay();
  // Links every parsed clip row with its entry, both ways; run whenever either list changes.
  void LinkClipRecords();
  mutable std::vector<DailyTaskJson> taskJsonCaches;
  mutable std::vector<DailyTaskRewardJson> taskRewardJsons;
  mutable std::vector<DailyTaskClipJson> taskClipJsonCaches;
  const DailyTaskJson* currentTaskJson = nullptr;
  bool isInitCurrentId = false;
  std::shared_ptr<GameObjectEvent<>> OnNewTaskEvent;
};

BOOST_DESCRIBE_STRUCT(DailyTasksRecord::DailyTaskJson, (), (taskId, value, rewards))
BOOST_DESCRIBE_STRUCT(DailyTasksRecord::DailyTaskRewardJson, (), (id, itemId, itemCount, value))
BOOST_DESCRIBE_STRUCT(DailyTasksRecord::DailyTaskClipJson, (),
                      (tid, taskId, levels, action, itemId, itemCount, reItemId, reItemCount, lan, value))
BOOST_DESCRIBE_STRUCT(DailyTasksRecord::DailyTaskClipRecord, (), (tid, count, isGet))
BOOST_DESCRIBE_STRUCT(DailyTasksRecord::DailyTaskRewardRecord, (), (id, isGet))
BOOST_DESCRIBE_STRUCT(DailyTasksRecord, (ActivityRecord),
                      (currentTaskId, _clipRecords, _rewardRecords, _taskValue, _isAllComplete, _isFail, _failTime))

}  // namespace larder

/*
 * Counts game events towards the day's clips and turns finished clips into claim marks, points,
 * milestones and granted items. Events pass through Count to the clip entries, and a claim then
 * marks them; the current task is derived from those marks, not from the counts. Config rows are
 * parsed on first use into caches, and saved entries and rows point at each other with raw
 * pointers, so whatever adds an entry or clears a cache must relink or reset the other side. Both
 * a lost level and a finished level task close the day through EndDay.
 */
#include "data/records/offers/daily/daily_tasks_record.h"

#include <algorithm>

#include "data/config/key_words.h"
#include "data/config/tables/table_text.h"
#include "data/records/liveops/race_rules.h"
#include "data/records/offers/offer_rules.h"
#include "data/records/record_env.h"
#include "data/records/record_mgr.h"
#include "engine/log.h"
#include "engine/random.h"
#include "framework/extensions/common_extensions.h"

namespace larder {
namespace {

// Built once and shared by later callers. It gives clips to tasks 1 and 2 but none to task 3, a
// case the completeness checks below have to handle.
std::shared_ptr<ActivityJson> DefaultRow() {
  static const auto row = [] {
    auto r = std::make_shared<ActivityJson>();
    r->data1 = R"([{"taskId":1,"value":12,"rewards":"tolP60"},{"taskId":2,"value":17,"rewards":"tolP61"},)"
               R"({"taskId":3,"value":5,"rewards":"tolP62"}])";
    r->data2 = R"([{"id":1,"itemId":"tol_01","itemCount":100,"value":100},{"id":2,"itemId":"tol_01","itemCount":100,)"
               R"("value":500},{"id":3,"itemId":"tol_01","itemCount":100,"value":700}])";
    r->data3 =
        R"([{"tid":1,"taskId":1,"itemId":"tol_01","itemCount":100,"reItemId":"tol_01","reItemCount":10,"value":20},)"
        R"({"tid":2,"taskId":2,"itemId":"tol_01","itemCount":200,"reItemId":"tol_01","reItemCount":20,"value":20}])";
    return r;
  }();
  return row;
}

// A reward entry as the player receives it: the lives item counts minutes of unlimited lives.
Tol RewardTol(const std::string& id, int count) {
  // A count of 30 becomes 30 * 60 = 1800 in the third field, and the second, the item count, stays
  // 0.
  if (id == KeyWords::Tool_Life) return Tol{id, 0, count * 60};
  return Tol{id, count, 0};
}

}  // namespace

LARDER_RECORD_IO(DailyTasksRecord)

std::vector<std::string> DailyTasksRecord::DailyTaskClipJson::Levels() const {
  std::vector<std::string> out;
  // Empty parts are dropped, so "a,,b" gives two levels and a blank string gives none.
  for (auto part : CommonExtensions::Split(levels, ",")) {
    if (!part.empty()) out.emplace_back(part);
  }
  return out;
}

std::string DailyTasksRecord::DailyTaskClipJson::GetRandomLevel(engine::Random& rng) const {
  const std::vector<std::string> parts = Levels();
  if (parts.empty()) return {};
  return parts[static_cast<size_t>(rng.Range(0, static_cast<int>(parts.size())))];
}

// A row without an action counts collecting only when its item is the star; a row with one must
// say "collect" and name this item. The result tells whether the event counted, not whether the
// target is reached.
bool DailyTasksRecord::DailyTaskClipRecord::OnCollect(std::string_view itemId, int itemCount) {
  if (!clipJson || clipJson->itemId.empty()) return false;
  const DailyTaskClipJson& row = *clipJson;
  const bool counts = row.action.empty() ? row.itemId == KeyWords::Tool_Star && itemId == KeyWords::Tool_Star
                                         : row.action == "collect" && row.itemId == itemId;
  if (counts) AddCount(itemCount);
  return counts;
}

// The counterpart of OnCollect: a row without an action counts spending for an item other than the
// star, so a blank star row is never fed from both sides.
bool DailyTasksRecord::DailyTaskClipRecord::OnCost(std::string_view itemId, int itemCount) {
  if (!clipJson || clipJson->itemId.empty()) return false;
  const DailyTaskClipJson& row = *clipJson;
  const bool action = row.action.empty() ? row.itemId != KeyWords::Tool_Star : row.action == "cost";
  const bool counts = action && row.itemId == itemId;
  if (counts) AddCount(itemCount);
  return counts;
}

bool DailyTasksRecord::DailyTaskClipRecord::OnShowAD() {
  if (!clipJson || clipJson->itemId.empty()) return false;
  const DailyTaskClipJson& row = *clipJson;
  const bool counts = (row.action.empty() || row.action == "ad") && row.itemId == KeyWords::Tool_AD;
  if (counts) AddCount(1);
  return counts;
}

// Never null, which is why the parsers and IsOpen below use the row without a check.
std::shared_ptr<ActivityJson> DailyTasksRecord::GetActivityJson() const {
  auto row = ActivityRecord::GetActivityJson();
  return row ? row : DefaultRow();
}

// The returned reference, and pointers taken into it such as currentTaskJson, hold until OnClear
// empties the cache. An empty result is not remembered: the next call parses again.
const std::vector<DailyTasksRecord::DailyTaskJson>& DailyTasksRecord::GetDailyTaskJsons() const {
  if (taskJsonCaches.empty())
    taskJsonCaches = OfferRules::ParseRows<DailyTaskJson>("activity 15 data1", GetActivityJson()->data1);
  return taskJsonCaches;
}

const std::vector<DailyTasksRecord::DailyTaskRewardJson>& DailyTasksRecord::GetDailyTaskRewardJsons() const {
  if (taskRewardJsons.empty())
    taskRewardJsons = OfferRules::ParseRows<DailyTaskRewardJson>("activity 15 data2", GetActivityJson()->data2);
  return taskRewardJsons;
}

// Although const, the first call after a clear can add entries and so move _clipRecords; do not
// hold a reference to an entry across it.
const std::vector<DailyTasksRecord::DailyTaskClipJson>& DailyTasksRecord::GetDailyTaskClipJsons() const {
  if (taskClipJsonCaches.empty()) {
    taskClipJsonCaches = OfferRules::ParseRows<DailyTaskClipJson>("activity 15 data3", GetActivityJson()->data3);
    // Every clip gets its entry from now on (saved with the next change).
    auto& self = const_cast<DailyTasksRecord&>(*this);
    // This looks entries up by tid and reads the cache directly, not through this getter, so
    // filling the cache does not recurse.
    for (const auto& clip : taskClipJsonCaches) self.GetDailyTaskClipRecord(clip.tid);
    self.LinkClipRecords();
  }
  return taskClipJsonCaches;
}

// Both sides are unlinked before they are matched, so no pointer to a moved entry or a replaced
// row survives. The first entry with a row's tid is linked; an entry without a row keeps a null
// clipJson and neither counts nor completes.
void DailyTasksRecord::LinkClipRecords() {
  for (auto& entry : _clipRecords) entry.clipJson = nullptr;
  for (const auto& clip : taskClipJsonCaches) {
    clip.SetRecord(nullptr);
    for (auto& entry : _clipRecords) {
      if (entry.tid != clip.tid) continue;
      entry.SetDailyTaskClipJson(&clip);
      clip.SetRecord(&entry);
      break;
    }
  }
}

std::vector<const DailyTasksRecord::DailyTaskClipJson*> DailyTasksRecord::GetDailyTaskClipJsons(int taskId) const {
  std::vector<const DailyTaskClipJson*> out;
  for (const auto& clip : GetDailyTaskClipJsons()) {
    if (clip.taskId == taskId) out.push_back(&clip);
  }
  return out;
}

const DailyTasksRecord::DailyTaskJson* DailyTasksRecord::GetDailyTaskJson(int taskId) const {
  for (const auto& task : GetDailyTaskJsons()) {
    if (task.taskId == taskId) return &task;
  }
  return nullptr;
}

// The reference holds only until another entry is added. While the rows are not parsed yet, a new
// entry stays unlinked; parsing them links it.
DailyTasksRecord::DailyTaskClipRecord& DailyTasksRecord::GetDailyTaskClipRecord(int tid) {
  for (auto& entry : _clipRecords) {
    if (entry.tid == tid) {
      // An entry loaded from the save file meets its row here.
      if (!entry.clipJson && !taskClipJsonCaches.empty()) LinkClipRecords();
      return entry;
    }
  }
  _clipRecords.push_back({tid, 0, false});
  // The list may have moved: every row finds its entry again.
  LinkClipRecords();
  return _clipRecords.back();
}

DailyTasksRecord::DailyTaskClipRecord* DailyTasksRecord::GetDailyTaskClipRecord(const DailyTaskClipJson& clipJson,
                                                                                bool autoCreate) {
  for (auto& entry : _clipRecords) {
    // Goes through the tid lookup rather than returning the entry directly, so an entry still
    // without its row is linked on the way.
    if (entry.tid == clipJson.tid) return &GetDailyTaskClipRecord(clipJson.tid);
  }
  return autoCreate ? &GetDailyTaskClipRecord(clipJson.tid) : nullptr;
}

std::vector<DailyTasksRecord::DailyTaskClipRecord*> DailyTasksRecord::GetAllDailyTaskClipRecords() {
  std::vector<const DailyTaskClipJson*> rows;
  for (const auto& clip : GetDailyTaskClipJsons()) rows.push_back(&clip);
  return GetDailyTaskClipRecord(rows, true);
}

std::vector<DailyTasksRecord::DailyTaskClipRecord*> DailyTasksRecord::GetDailyTaskClipRecords(int taskId) {
  return GetDailyTaskClipRecord(GetDailyTaskClipJsons(taskId), true);
}

std::vector<DailyTasksRecord::DailyTaskClipRecord*> DailyTasksRecord::GetDailyTaskClipRecord(
    const std::vector<const DailyTaskClipJson*>& clipJsons, bool autoCreate) {
  // Every entry is made first: making one may move the others.
  if (autoCreate) {
    for (const DailyTaskClipJson* clip : clipJsons) GetDailyTaskClipRecord(clip->tid);
  }
  std::vector<DailyTaskClipRecord*> out;
  for (const DailyTaskClipJson* clip : clipJsons) {
    if (DailyTaskClipRecord* entry = GetDailyTaskClipRecord(*clip, false)) out.push_back(entry);
  }
  return out;
}

std::vector<DailyTasksRecord::DailyTaskClipRecord*> DailyTasksRecord::GetCurrentDailyTaskClipRecords() {
  const DailyTaskJson* task = GetCurrentTaskJson();
  return task ? GetDailyTaskClipRecords(task->taskId) : std::vector<DailyTaskClipRecord*>{};
}

// Looks at the claim mark, not the count: a clip that reached its target stays on top until it is
// claimed. In task 2 the next clip therefore starts counting only after that claim.
DailyTasksRecord::DailyTaskClipRecord* DailyTasksRecord::GetCurrentDailyTaskClipRecordTop() {
  for (DailyTaskClipRecord* entry : GetCurrentDailyTaskClipRecords()) {
    if (!entry->IsComplete()) return entry;
  }
  return nullptr;
}

std::vector<DailyTasksRecord::DailyTaskClipRecord*> DailyTasksRecord::GetCompleteTaskClipRecords() {
  std::vector<DailyTaskClipRecord*> out;
  for (DailyTaskClipRecord* entry : GetCurrentDailyTaskClipRecords()) {
    if (entry->HasCompleteRecords()) out.push_back(entry);
  }
  return out;
}

// The row is linked again on each call, as reward entries have no counterpart to LinkClipRecords.
// An entry whose id matches no row keeps its null pointer and never completes.
DailyTasksRecord::DailyTaskRewardRecord& DailyTasksRecord::GetDailyTaskRewardRecord(int id) {
  DailyTaskRewardRecord* found = nullptr;
  for (auto& entry : _rewardRecords) {
    if (entry.id == id) found = &entry;
  }
  if (!found) {
    _rewardRecords.push_back({id, false});
    found = &_rewardRecords.back();
  }
  for (const auto& row : GetDailyTaskRewardJsons()) {
    if (row.id == id) found->SetDailyTaskRewardJson(&row);
  }
  return *found;
}

std::vector<DailyTasksRecord::DailyTaskRewardRecord*> DailyTasksRecord::GetTaskCompleteRewards() {
  // Every entry is made first: making one may move the others.
  for (const auto& milestone : GetDailyTaskRewardJsons()) GetDailyTaskRewardRecord(milestone.id);
  std::vector<DailyTaskRewardRecord*> out;
  for (const auto& milestone : GetDailyTaskRewardJsons()) {
    DailyTaskRewardRecord& entry = GetDailyTaskRewardRecord(milestone.id);
    // With the built-in milestones of 100, 500 and 700, a _taskValue of 500 returns the first two,
    // less those already claimed.
    if (entry.IsComplete(_taskValue)) out.push_back(&entry);
  }
  return out;
}

void DailyTasksRecord::AddTaskValue(int value) {
  _taskValue += value;
  Save();
}

// True for a task without clips, since nothing is left unclaimed; callers for whom that matters
// must check for clips themselves. A clip that reached its target but is not claimed still gives
// false.
bool DailyTasksRecord::IsAllCompleteTaskClip(int taskId) const {
  for (const DailyTaskClipJson* clip : GetDailyTaskClipJsons(taskId)) {
    bool claimed = false;
    for (const auto& entry : _clipRecords) claimed = claimed || (entry.tid == clip->tid && entry.isGet);
    if (!claimed) return false;
  }
  return true;
}

// The answer is cached, null included, so claiming the last clip does not move the task on by
// itself: that takes forceUpdate or a clear. With the built-in row and the clips of tasks 1 and 2
// claimed, task 3 has none open either, so the fallback to the last row returns task 3.
const DailyTasksRecord::DailyTaskJson* DailyTasksRecord::GetCurrentTaskJson(bool forceUpdate) {
  if (!forceUpdate && isInitCurrentId) return currentTaskJson;
  isInitCurrentId = true;
  currentTaskJson = nullptr;
  currentTaskId = 0;
  const auto& tasks = GetDailyTaskJsons();
  for (const auto& task : tasks) {
    if (!IsAllCompleteTaskClip(task.taskId)) {
      currentTaskJson = &task;
      break;
    }
  }
  if (!currentTaskJson && !tasks.empty()) currentTaskJson = &tasks.back();
  if (currentTaskJson) currentTaskId = currentTaskJson->taskId;
  return currentTaskJson;
}

// Having no task at all counts as complete.
bool DailyTasksRecord::IsAllCompleteTaskClip() {
  const DailyTaskJson* task = GetCurrentTaskJson();
  return !task || IsAllCompleteTaskClip(task->taskId);
}

bool DailyTasksRecord::HasCompleteTaskClipRecords() { return !GetCompleteTaskClipRecords().empty(); }

// Once true, the answer is kept in a saved flag until OnClear. An empty task list gives false,
// although the loop finds nothing open in it.
bool DailyTasksRecord::IsAllComplete() {
  if (_isAllComplete) return true;
  for (const auto& task : GetDailyTaskJsons()) {
    if (!IsAllCompleteTaskClip(task.taskId)) return false;
  }
  _isAllComplete = !GetDailyTaskJsons().empty();
  return _isAllComplete;
}

// Not a plain query: on a later day it clears the record, which opens the new day. The dates are
// compared as they are stored, so Today() has to give values that sort in day order.
bool DailyTasksRecord::IsFailToday() {
  if (!_isFail) return false;
  if (_failTime == OfferRules::Today()) return true;
  // A clock moved back before the failed day keeps the day over rather than reopening it.
  if (!_failTime.empty() && OfferRules::Today() < _failTime) return true;
  Clear();
  return false;
}

bool DailyTasksRecord::IsOpen() const {
  auto row = GetActivityJson();
  return IsUnlock() && row->IsOpen();
}

engine::LocalTime DailyTasksRecord::GetActivityEndDateTime() const {
  // 86399 is 24 * 3600 - 1, so the end is 23:59:59 of the current day.
  return OfferRules::Now().Date().AddSeconds(86399);
}

void DailyTasksRecord::OnClear() {
  _isAllComplete = false;
  _taskValue = 0;
  currentTaskId = 0;
  // Points into taskJsonCaches, which is emptied below, so it must be dropped here; resetting
  // isInitCurrentId makes the next request derive the task again.
  currentTaskJson = nullptr;
  isInitCurrentId = false;
  _isFail = false;
  _failTime.clear();
  // The clip entries and the clip rows point at each other, so both lists are emptied in the same
  // call.
  _clipRecords.clear();
  _rewardRecords.clear();
  taskJsonCaches.clear();
  taskClipJsonCaches.clear();
}

template <class F>
bool DailyTasksRecord::Count(F rule) {
  // _isFail also stands for a day that was completed, since MarkComplete sets it through EndDay;
  // events then count for nothing.
  if (!IsUnlock() || _isFail) return false;
  // The task is derived first: a day begun by the home check before any screen asked still counts.
  const DailyTaskJson* task = GetCurrentTaskJson();
  if (!task) return false;
  bool counted = false;
  if (task->taskId == 1) {
    // One event may feed several clips. The rule stands left of the || so that it runs for each
    // entry; the other way round, the loop would stop counting after the first match.
    for (DailyTaskClipRecord* entry : GetDailyTaskClipRecords(1)) counted = rule(*entry) || counted;
  } else if (task->taskId == 2) {
    // Clips of this task are played in turn, so only the first unclaimed one is fed.
    if (DailyTaskClipRecord* top = GetCurrentDailyTaskClipRecordTop()) counted = rule(*top);
  }
  if (counted) {
    Save();
    // An open dialog tells of a goal reached while it shows.
    RaiseStateChange();
  }
  return counted;
}

bool DailyTasksRecord::OnCollect(std::string_view itemId, int itemCount) {
  return Count([&](DailyTaskClipRecord& e) { return e.OnCollect(itemId, itemCount); });
}

bool DailyTasksRecord::OnCost(std::string_view itemId, int itemCount) {
  return Count([&](DailyTaskClipRecord& e) { return e.OnCost(itemId, itemCount); });
}

bool DailyTasksRecord::OnShowAD() {
  return Count([](DailyTaskClipRecord& e) { return e.OnShowAD(); });
}

// Marks the first unclaimed clip of the current task without reading its count or the task's id,
// and adds no points or reward; the caller must know that a level of task 3 was won.
void DailyTasksRecord::OnChallengeLevelWon() {
  if (!IsUnlock() || _isFail) return;
  DailyTaskClipRecord* top = GetCurrentDailyTaskClipRecordTop();
  if (!top) return;
  top->SetGet();
  Save();
}

void DailyTasksRecord::OnChallengeLevelLost() {
  if (IsUnlock()) MarkFail();
}

void DailyTasksRecord::EndDay() {
  // Clear has to come first: OnClear resets _isFail and _failTime, so marks set before it would be
  // lost.
  Clear();
  isEnd = true;
  _isFail = true;
  _failTime = OfferRules::Today();
  Save();
}

void DailyTasksRecord::MarkFail() { EndDay(); }

void DailyTasksRecord::MarkComplete() {
  EndDay();
  RaiseStateChange();
}

bool DailyTasksRecord::InitNextTask() {
  if (!IsAllCompleteTaskClip()) return false;
  // Forced, because the cached task is the one just finished. When no later task is open, the last
  // one is picked again and the event is still raised.
  GetCurrentTaskJson(true);
  Save();
  Raise(OnNewTaskEvent);
  return true;
}

DailyTasksRecord::Claim DailyTasksRecord::ClaimFinishedClips() {
  Claim claim;
  const DailyTaskJson* task = GetCurrentTaskJson();
  if (!task || (task->taskId != 1 && task->taskId != 2) || _isFail) return claim;
  // The marks, the points and the gifts reach the disk together.
  SaveGroup saves;
  for (DailyTaskClipRecord* entry : GetCompleteTaskClipRecords()) {
    // GetCompleteTaskClipRecords returns only entries with a linked row, so the pointer is not
    // null here.
    const DailyTaskClipJson& clip = *entry->GetDailyTaskClipJson();
    entry->SetGet();
    claim.clips.push_back(clip.tid);
    claim.points += clip.value;
    if (!clip.reItemId.empty() && clip.reItemCount > 0)
      claim.granted.push_back(RewardTol(clip.reItemId, clip.reItemCount));
  }
  // The points must be added before the milestones are read: at 90 points, a clip worth 20 makes
  // 110 and reaches a milestone of 100 in the same claim.
  if (!claim.clips.empty()) AddTaskValue(claim.points);
  for (DailyTaskRewardRecord* entry : GetTaskCompleteRewards()) {
    const DailyTaskRewardJson& milestone = *entry->GetTaskRewardJson();
    entry->SetGet();
    claim.rewards.push_back(milestone.id);
    if (!milestone.itemId.empty() && milestone.itemCount > 0) {
      claim.granted.push_back(RewardTol(milestone.itemId, milestone.itemCount));
    }
  }
  const int taskId = task->taskId;
  // Reads the marks set in the first loop, so claiming the last clip pays the pack in the same
  // call. With the built-in row, clip 1 at 100 from a fresh day gives 20 points, its own reward,
  // then the entries of tolP60, and task 2 becomes current.
  if (IsAllCompleteTaskClip(taskId)) {
    for (const Tol& t : OfferRules::PackEntries(task->rewards)) claim.granted.push_back(t);
    claim.taskDone = true;
  }
  if (claim.clips.empty() && !claim.taskDone) return claim;
  OfferRules::Grant(claim.granted, Source);
  Save();
  if (claim.taskDone) {
    RaceRules::SendBehavior("daily_challenge", taskId == 1 ? "challenge_complete_01" : "challenge_complete_02");
    InitNextTask();
  }
  return claim;
}

std::vector<Tol> DailyTasksRecord::ClaimLevelTask() {
  const DailyTaskJson* task = GetCurrentTaskJson();
  // The test for clips is needed because a task without any counts as complete: with the built-in
  // row, task 3's pack would otherwise be paid as soon as the task became current.
  if (!task || task->taskId != 3 || _isFail || GetDailyTaskClipJsons(3).empty() || !IsAllCompleteTaskClip(3)) {
    return {};
  }
  // The task's gifts and its mark as complete are saved together.
  SaveGroup saves;
  std::vector<Tol> granted = OfferRules::PackEntries(task->rewards);
  OfferRules::Grant(granted, Source);
  RaceRules::SendBehavior("daily_challenge", "challenge_complete_03");
  // Last use of the day's rows: the clear inside empties the cache that task points into, so the
  // rewards are read before it. It also sets _isFail, which turns away a second claim on the same
  // day.
  MarkComplete();
  return granted;
}

bool DailyTasksRecord::OnHomeStart(bool& queuePopUp) {
  queuePopUp = false;
  ActivityRecord::CheckUnlock();
  CheckEnd();
  CheckActivityTimePeriod();
  // Comes before the IsOpen test and the start below, as IsFailToday may clear an earlier day's
  // record, and the new day has to start from the cleared state.
  if (!IsUnlock() || IsFailToday()) return false;
  if (!IsOpen()) return false;
  queuePopUp = ShouldAutoPopDialog() || HasCompleteTaskClipRecords() || IsAllComplete();
  if (!isStart) {
    StartActivity(GetActivityEndDateTime(), true);
    RaceRules::SendBehavior("daily_challenge", "challenge_join");
  }
  // Derives the task now, so that currentTaskId is filled even if no screen asks for it.
  GetCurrentTaskJson();
  return true;
}

// Created on first request; until then OnNewTaskEvent is an empty pointer.
GameObjectEvent<>& DailyTasksRecord::GetOnNewTaskEvent() {
  if (!OnNewTaskEvent) OnNewTaskEvent = std::make_shared<GameObjectEvent<>>();
  return *OnNewTaskEvent;
}

void DailyTasksRecord::CheckLoaded(LoadCheck& check) {
  check.AtLeastZero("_taskValue", _taskValue);
  for (DailyTaskClipRecord& clip : _clipRecords) {
    check.AtLeastZero("the count of task " + std::to_string(clip.tid), clip.count);
  }
  // 0 stands for "not worked out yet"; any other id must be a task of the day's row.
  if (currentTaskId != 0 && !GetDailyTaskJson(currentTaskId)) {
    const int was = currentTaskId;
    // This overwrites currentTaskId, so the loaded id is put back for Replace to receive both
    // values. A saved 7 with rows 1 to 3 and nothing claimed gives 1 with the built-in row, and
    // currentTaskJson already points at that task.
    GetCurrentTaskJson(true);
    int picked = currentTaskId;
    currentTaskId = was;
    check.Replace("currentTaskId", currentTaskId, picked);
  }
}

}  // namespace larder

#include "data/records/offers/daily/daily_tasks_record.h"

#include <algorithm>

#include "data/config/key_words.h"
#include "data/config/tables/table_text.h"
#include "data/records/liveops/race_rules.h"
#include "data/records/offers/offer_rules.h"
#include "data/records/record_mgr.h"
#include "engine/log.h"
#include "framework/extensions/common_extensions.h"

namespace larder {
namespace {

constexpr std::string_view kToolStar = "tol_star";
constexpr std::string_view kToolAd = "tol_ad";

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
  if (id == KeyWords::Tool_Life) return Tol{id, 0, count * 60};
  return Tol{id, count, 0};
}

}  // namespace

LARDER_RECORD_IO(DailyTasksRecord)

std::vector<std::string> DailyTasksRecord::DailyTaskClipJson::Levels() const {
  std::vector<std::string> out;
  for (auto part : CommonExtensions::Split(levels, ",")) {
    if (!part.empty()) out.emplace_back(part);
  }
  return out;
}

bool DailyTasksRecord::DailyTaskClipRecord::OnCollect(const DailyTaskClipJson& row, std::string_view itemId,
                                                      int itemCount) {
  if (row.itemId.empty()) return false;
  const bool counts = row.action.empty() ? row.itemId == kToolStar && itemId == kToolStar
                                         : row.action == "collect" && row.itemId == itemId;
  if (counts) count += itemCount;
  return counts;
}

bool DailyTasksRecord::DailyTaskClipRecord::OnCost(const DailyTaskClipJson& row, std::string_view itemId,
                                                   int itemCount) {
  if (row.itemId.empty()) return false;
  const bool action = row.action.empty() ? row.itemId != kToolStar : row.action == "cost";
  const bool counts = action && row.itemId == itemId;
  if (counts) count += itemCount;
  return counts;
}

bool DailyTasksRecord::DailyTaskClipRecord::OnShowAD(const DailyTaskClipJson& row) {
  if (row.itemId.empty()) return false;
  const bool counts = (row.action.empty() || row.action == "ad") && row.itemId == kToolAd;
  if (counts) ++count;
  return counts;
}

std::shared_ptr<ActivityJson> DailyTasksRecord::GetActivityJson() const {
  auto row = ActivityRecord::GetActivityJson();
  return row ? row : DefaultRow();
}

const std::vector<DailyTasksRecord::DailyTaskJson>& DailyTasksRecord::GetDailyTaskJsons() const {
  if (tasks_.empty()) tasks_ = OfferRules::ParseRows<DailyTaskJson>("activity 15 data1", GetActivityJson()->data1);
  return tasks_;
}

const std::vector<DailyTasksRecord::DailyTaskRewardJson>& DailyTasksRecord::GetDailyTaskRewardJsons() const {
  if (milestones_.empty())
    milestones_ = OfferRules::ParseRows<DailyTaskRewardJson>("activity 15 data2", GetActivityJson()->data2);
  return milestones_;
}

const std::vector<DailyTasksRecord::DailyTaskClipJson>& DailyTasksRecord::GetDailyTaskClipJsons() const {
  if (clips_.empty()) clips_ = OfferRules::ParseRows<DailyTaskClipJson>("activity 15 data3", GetActivityJson()->data3);
  return clips_;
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

DailyTasksRecord::DailyTaskClipRecord& DailyTasksRecord::GetDailyTaskClipRecord(int tid) {
  for (auto& entry : _clipRecords) {
    if (entry.tid == tid) return entry;
  }
  _clipRecords.push_back({tid, 0, false});
  return _clipRecords.back();
}

DailyTasksRecord::DailyTaskRewardRecord& DailyTasksRecord::GetDailyTaskRewardRecord(int id) {
  for (auto& entry : _rewardRecords) {
    if (entry.id == id) return entry;
  }
  _rewardRecords.push_back({id, false});
  return _rewardRecords.back();
}

bool DailyTasksRecord::IsAllCompleteTaskClip(int taskId) const {
  for (const DailyTaskClipJson* clip : GetDailyTaskClipJsons(taskId)) {
    bool claimed = false;
    for (const auto& entry : _clipRecords) claimed = claimed || (entry.tid == clip->tid && entry.isGet);
    if (!claimed) return false;
  }
  return true;
}

const DailyTasksRecord::DailyTaskJson* DailyTasksRecord::GetCurrentTaskJson(bool forceUpdate) {
  if (!forceUpdate && isInitCurrentId_) return currentTask_;
  isInitCurrentId_ = true;
  currentTask_ = nullptr;
  currentTaskId = 0;
  const auto& tasks = GetDailyTaskJsons();
  for (const auto& task : tasks) {
    if (!IsAllCompleteTaskClip(task.taskId)) {
      currentTask_ = &task;
      break;
    }
  }
  if (!currentTask_ && !tasks.empty()) currentTask_ = &tasks.back();
  if (currentTask_) currentTaskId = currentTask_->taskId;
  return currentTask_;
}

const DailyTasksRecord::DailyTaskClipJson* DailyTasksRecord::GetCurrentClipTop() {
  const DailyTaskJson* task = GetCurrentTaskJson();
  if (!task) return nullptr;
  for (const DailyTaskClipJson* clip : GetDailyTaskClipJsons(task->taskId)) {
    if (!GetDailyTaskClipRecord(clip->tid).isGet) return clip;
  }
  return nullptr;
}

bool DailyTasksRecord::IsAllCompleteTaskClip() {
  const DailyTaskJson* task = GetCurrentTaskJson();
  return !task || IsAllCompleteTaskClip(task->taskId);
}

bool DailyTasksRecord::HasCompleteTaskClipRecords() {
  const DailyTaskJson* task = GetCurrentTaskJson();
  if (!task) return false;
  for (const DailyTaskClipJson* clip : GetDailyTaskClipJsons(task->taskId)) {
    const auto& entry = GetDailyTaskClipRecord(clip->tid);
    if (!entry.isGet && entry.IsCompleteValue(*clip)) return true;
  }
  return false;
}

bool DailyTasksRecord::IsAllComplete() {
  if (_isAllComplete) return true;
  for (const auto& task : GetDailyTaskJsons()) {
    if (!IsAllCompleteTaskClip(task.taskId)) return false;
  }
  _isAllComplete = !GetDailyTaskJsons().empty();
  return _isAllComplete;
}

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
  return OfferRules::Now().Date().AddSeconds(86399);
}

void DailyTasksRecord::OnClear() {
  _isAllComplete = false;
  _taskValue = 0;
  currentTaskId = 0;
  currentTask_ = nullptr;
  isInitCurrentId_ = false;
  _isFail = false;
  _failTime.clear();
  _clipRecords.clear();
  _rewardRecords.clear();
  tasks_.clear();
  clips_.clear();
}

template <class F>
bool DailyTasksRecord::Count(F rule) {
  if (!IsUnlock() || _isFail) return false;
  // The task is derived first: a day begun by the home check before any screen asked still counts.
  const DailyTaskJson* task = GetCurrentTaskJson();
  if (!task) return false;
  bool counted = false;
  if (task->taskId == 1) {
    for (const DailyTaskClipJson* clip : GetDailyTaskClipJsons(1)) {
      counted = rule(GetDailyTaskClipRecord(clip->tid), *clip) || counted;
    }
  } else if (task->taskId == 2) {
    if (const DailyTaskClipJson* top = GetCurrentClipTop()) counted = rule(GetDailyTaskClipRecord(top->tid), *top);
  }
  if (counted) {
    Save();
    // An open dialog tells of a goal reached while it shows.
    RaiseStateChange();
  }
  return counted;
}

bool DailyTasksRecord::OnCollect(std::string_view itemId, int itemCount) {
  return Count(
      [&](DailyTaskClipRecord& e, const DailyTaskClipJson& row) { return e.OnCollect(row, itemId, itemCount); });
}

bool DailyTasksRecord::OnCost(std::string_view itemId, int itemCount) {
  return Count([&](DailyTaskClipRecord& e, const DailyTaskClipJson& row) { return e.OnCost(row, itemId, itemCount); });
}

bool DailyTasksRecord::OnShowAD() {
  return Count([](DailyTaskClipRecord& e, const DailyTaskClipJson& row) { return e.OnShowAD(row); });
}

void DailyTasksRecord::OnChallengeLevelWon() {
  if (!IsUnlock() || _isFail) return;
  const DailyTaskClipJson* top = GetCurrentClipTop();
  if (!top) return;
  GetDailyTaskClipRecord(top->tid).isGet = true;
  Save();
}

void DailyTasksRecord::OnChallengeLevelLost() {
  if (IsUnlock()) MarkFail();
}

void DailyTasksRecord::EndDay() {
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
  GetCurrentTaskJson(true);
  Save();
  Raise(onNewTaskEvent_);
  return true;
}

DailyTasksRecord::Claim DailyTasksRecord::ClaimFinishedClips() {
  Claim claim;
  const DailyTaskJson* task = GetCurrentTaskJson();
  if (!task || (task->taskId != 1 && task->taskId != 2) || _isFail) return claim;
  for (const DailyTaskClipJson* clip : GetDailyTaskClipJsons(task->taskId)) {
    auto& entry = GetDailyTaskClipRecord(clip->tid);
    if (entry.isGet || !entry.IsCompleteValue(*clip)) continue;
    entry.isGet = true;
    claim.clips.push_back(clip->tid);
    claim.points += clip->value;
    if (!clip->reItemId.empty() && clip->reItemCount > 0)
      claim.granted.push_back(RewardTol(clip->reItemId, clip->reItemCount));
  }
  _taskValue += claim.points;
  for (const auto& milestone : GetDailyTaskRewardJsons()) {
    auto& entry = GetDailyTaskRewardRecord(milestone.id);
    if (entry.isGet || _taskValue < milestone.value) continue;
    entry.isGet = true;
    claim.rewards.push_back(milestone.id);
    if (!milestone.itemId.empty() && milestone.itemCount > 0) {
      claim.granted.push_back(RewardTol(milestone.itemId, milestone.itemCount));
    }
  }
  const int taskId = task->taskId;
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
  if (!task || task->taskId != 3 || _isFail || GetDailyTaskClipJsons(3).empty() || !IsAllCompleteTaskClip(3)) {
    return {};
  }
  std::vector<Tol> granted = OfferRules::PackEntries(task->rewards);
  OfferRules::Grant(granted, Source);
  RaceRules::SendBehavior("daily_challenge", "challenge_complete_03");
  MarkComplete();
  return granted;
}

bool DailyTasksRecord::OnHomeStart(bool& queuePopUp) {
  queuePopUp = false;
  ActivityRecord::CheckUnlock();
  CheckEnd();
  CheckActivityTimePeriod();
  if (!IsUnlock() || IsFailToday()) return false;
  if (!IsOpen()) return false;
  queuePopUp = ShouldAutoPopDialog() || HasCompleteTaskClipRecords() || IsAllComplete();
  if (!isStart) {
    StartActivity(GetActivityEndDateTime(), true);
    RaceRules::SendBehavior("daily_challenge", "challenge_join");
  }
  GetCurrentTaskJson();
  return true;
}

GameObjectEvent<>& DailyTasksRecord::GetOnNewTaskEvent() {
  if (!onNewTaskEvent_) onNewTaskEvent_ = std::make_shared<GameObjectEvent<>>();
  return *onNewTaskEvent_;
}

void DailyTasksRecord::CheckLoaded(LoadCheck& check) {
  check.AtLeastZero("_taskValue", _taskValue);
  for (DailyTaskClipRecord& clip : _clipRecords) {
    check.AtLeastZero("the count of task " + std::to_string(clip.tid), clip.count);
  }
}

}  // namespace larder

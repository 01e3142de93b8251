/*
 * Fills the task slots on show from the task table and the received list. AddRecTask marks a task
 * as received, GenShowTaskId then puts a successor in its slot, and GenShowTaskIds builds the
 * whole list. Status lookups read only the caches, so UpdateCaches has to run after the saved
 * lists are loaded. AddRecTask and AddTipTask leave saving to the caller, while the two Gen
 * methods save themselves.
 */
#include "data/records/aux/task_records.h"

#include <ranges>

#include "data/config/rows/reward_rows.h"
#include "data/config/tables/table_manager.h"
#include "framework/extensions/common_extensions.h"

namespace larder {

LARDER_RECORD_IO(TaskRecords)

std::vector<TaskJson*> TaskRecords::Tasks() {
  std::vector<TaskJson*> tasks;
  if (JsonMgr::Ins()) {
    for (const auto& task : JsonMgr::Ins()->GetTaskJsons()) tasks.push_back(task.get());
  }
  return tasks;
}

bool TaskRecords::IsReached(const TaskJson& task) { return task.GetCurVal() >= task.GetTargetVal(); }

void TaskRecords::UpdateCaches() {
  // Equal sizes mean the cache is in step. A repeated id keeps them apart, so the scan and its
  // error come back on each call; the first entry stays cached.
  if (reccaches_.size() != rectasks.size()) {
    for (const auto& rec : rectasks) {
      if (!reccaches_.try_emplace(rec.id.Str(), rec).second) {
        engine::Log::Error("出现了重复的 taskid : {}", rec.id.Str());
      }
    }
  }
  if (tipcaches_.size() != tiptasks.size()) {
    for (const auto& tip : tiptasks) {
      if (!tipcaches_.try_emplace(tip.Str(), tip.Str()).second) {
        engine::Log::Error("出现了重复的 taskid : {}", tip.Str());
      }
    }
  }
}

int TaskRecords::GetRecStatus(std::string_view id, int def) const {
  if (id.empty()) return def;
  auto it = reccaches_.find(std::string(id));
  return it == reccaches_.end() ? def : it->second.rec;
}

bool TaskRecords::GetTipStatus(std::string_view id, bool def) const {
  if (id.empty()) return def;
  auto it = tipcaches_.find(std::string(id));
  // With `def` true the answer is true whatever the cache holds; pass false to learn whether the
  // id is listed.
  return def || (it != tipcaches_.end() && !it->second.empty());
}

void TaskRecords::AddRecTask(std::string_view taskid) {
  IdRec rec{Text(taskid), 1};
  auto [it, added] = reccaches_.try_emplace(std::string(taskid), rec);
  if (!added) {
    it->second = rec;
    engine::Log::Error("出现了重复的 taskid : {}", std::string(taskid));
  }
  rectasks.push_back(rec);
}

void TaskRecords::AddTipTask(std::string_view taskid) {
  auto [it, added] = tipcaches_.try_emplace(std::string(taskid), std::string(taskid));
  if (!added) engine::Log::Error("出现了重复的 taskid : {}", std::string(taskid));
  tiptasks.emplace_back(taskid);
}

bool TaskRecords::IsInShowTaskIds(std::string_view taskid) const {
  return std::any_of(showids.begin(), showids.end(), [&](const TaskIdTip& t) { return t.id.Str() == taskid; });
}

void TaskRecords::ReplaceShowTaskId(std::string_view taskid, std::string_view newtaskid) {
  for (auto& shown : showids) {
    if (CommonExtensions::Is(shown.id, taskid)) {
      // Overwrites in place, so the other tasks keep their slots.
      shown = TaskIdTip{Text(newtaskid), false};
      break;
    }
  }
  Raise(OnTaskValueUpdateEvent);
}

void TaskRecords::GenShowTaskIds() {
  // Four entries count as complete and are kept as they are, with no event and no save; a shorter
  // list is rebuilt from nothing.
  if (showids.size() > 3) return;
  showids.clear();
  const auto tasks = Tasks();
  auto add = [&](const TaskJson* task) {
    if (showids.size() < 4) showids.push_back(TaskIdTip{Text(task->id), false});
  };
  if (isSequence) {
    for (const auto* task : tasks) {
      if (GetRecStatus(task->id, 0) == 0) add(task);
    }
  } else {
    // Reached tasks come first, then unreached ones, then received ones from the end of the table.
    // With A to E, where A and B are received and only D is reached, the result is D, C, E, B.
    for (const auto* task : tasks) {
      if (GetRecStatus(task->id, 0) == 0 && IsReached(*task)) add(task);
    }
    if (showids.size() <= 3) {
      for (const auto* task : tasks) {
        if (GetRecStatus(task->id, 0) == 0 && !IsReached(*task)) add(task);
      }
    }
    if (showids.size() <= 3) {
      for (const auto* task : std::ranges::reverse_view(tasks)) {
        if (GetRecStatus(task->id, 0) == 1 && !IsInShowTaskIds(task->id)) add(task);
      }
    }
  }
  Raise(OnTaskValueUpdateEvent);
  Save();
}

std::string TaskRecords::GenShowTaskId(std::string_view taskid) {
  std::string successor;
  const auto tasks = Tasks();
  auto pick = [&](bool wantReached, bool anyState) {
    for (const auto* task : tasks) {
      // Tasks on show are skipped, including `taskid` itself, so a task never succeeds itself.
      if (GetRecStatus(task->id, 0) != 0 || IsInShowTaskIds(task->id)) continue;
      if (anyState || IsReached(*task) == wantReached) return task->id;
    }
    return std::string();
  };
  if (isSequence) {
    successor = pick(false, true);
  } else {
    successor = pick(true, false);
    if (successor.empty()) successor = pick(false, false);
  }
  // With no successor left the old task keeps its slot and the caller gets an empty string.
  if (!successor.empty()) ReplaceShowTaskId(taskid, successor);
  Raise(OnTaskValueUpdateEvent);
  Save();
  return successor;
}

void TaskRecords::Clear() {
  showids.clear();
  rectasks.clear();
  reccaches_.clear();
}

}  // namespace larder

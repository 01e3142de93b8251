#include "data/config/tables/table_manager.h"

#include <algorithm>

#include "data/config/data_table_checks.h"
#include "data/config/rows/reward_rows.h"
#include "engine/files.h"
#include "engine/node.h"
#include "engine/stable_sort.h"
#include "engine/world.h"

namespace larder {
namespace {

std::vector<std::pair<std::string, TableChecks::Check>>& CheckList() {
  static std::vector<std::pair<std::string, TableChecks::Check>> checks;
  return checks;
}

}  // namespace

bool TableManager::Serves(std::string_view table) const {
  return std::find(source_.tables.begin(), source_.tables.end(), table) != source_.tables.end();
}

std::optional<std::string> TableManager::TableText(std::string_view table) const {
  if (!Serves(table)) return std::nullopt;
  return engine::ReadFile(source_.folder + "/" + std::string(table) + ".json");
}

std::optional<std::string> TableManager::Validate() {
  AddDataTableChecks();
  for (const auto& table : source_.tables) {
    if (!engine::FileExists(source_.folder + "/" + table + ".json")) {
      return "table " + table + " is missing: no " + table + ".json in " + source_.folder;
    }
  }
  for (const auto& [table, check] : TableChecks::All()) {
    if (!Serves(table)) continue;
    std::string problem = check(*this);
    if (!problem.empty()) return problem;
  }
  return std::nullopt;
}

void TableChecks::Add(std::string table, Check check) { CheckList().emplace_back(std::move(table), std::move(check)); }
const std::vector<std::pair<std::string, TableChecks::Check>>& TableChecks::All() { return CheckList(); }

void JsonMgr::ClearCaches() {
  JsonMgrBase::ClearCaches();
  sortTaskList_.clear();
}

const Rows<TaskJson>& JsonMgr::GetTaskJsons() {
  if (!sortTaskList_.empty()) return sortTaskList_;
  if (auto* rows = GetJsonObjectArray<TaskJson>()) sortTaskList_ = *rows;
  engine::StableSort(sortTaskList_, [](const auto& a, const auto& b) { return a->order < b->order; });
  return sortTaskList_;
}

TaskJson* JsonMgr::GetTaskJson(std::string_view taskid) {
  for (const auto& task : GetTaskJsons()) {
    if (task->id == taskid) return task.get();
  }
  return nullptr;
}

SignJson* JsonMgr::GetSignJson(std::string_view id) { return FindById<SignJson>(id); }
OnLineJson* JsonMgr::GetOnLineJson(std::string_view id) { return FindById<OnLineJson>(id); }

void JsonMgr::OnCreate() { ClaimIns(*this, SingletonRule::DestroyNewcomer); }
void JsonMgr::OnDestroy() { ReleaseIns(*this); }

void JsonManager::OnCreate() { ClaimIns(*this, SingletonRule::LastWins); }
void JsonManager::OnDestroy() { ReleaseIns(*this); }

}  // namespace larder

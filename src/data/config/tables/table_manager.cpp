#include "data/config/tables/table_manager.h"

#include <algorithm>

#include "data/config/data_table_checks.h"
#include "engine/files.h"
#include "engine/node.h"
#include "engine/world.h"

namespace data {
namespace {

JsonMgr* gJsonMgr = nullptr;
JsonManager* gJsonManager = nullptr;

TableManager::Cache& MainCache() {
  static TableManager::Cache cache;
  return cache;
}

TableManager::Cache& LevelCache() {
  static TableManager::Cache cache;
  return cache;
}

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
    if (!engine::FileExists(source_.folder + "/" + table + ".json")) return "table " + table + " is missing";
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

JsonMgr::JsonMgr(TableSource source) : TableManager(std::move(source), MainCache()) {}
JsonMgr* JsonMgr::Ins() { return gJsonMgr; }
void JsonMgr::ClearCaches() { MainCache().rows.clear(); }

void JsonMgr::OnCreate() {
  // The first manager wins; a later copy removes itself.
  if (gJsonMgr && gJsonMgr != this) {
    GetWorld().Destroy(Host());
    return;
  }
  gJsonMgr = this;
}

void JsonMgr::OnDestroy() {
  if (gJsonMgr == this) gJsonMgr = nullptr;
}

JsonManager::JsonManager(TableSource source) : TableManager(std::move(source), LevelCache()) {}
JsonManager* JsonManager::Ins() { return gJsonManager; }
void JsonManager::ClearCaches() { LevelCache().rows.clear(); }

void JsonManager::OnCreate() { gJsonManager = this; }  // the last one created serves

void JsonManager::OnDestroy() {
  if (gJsonManager == this) gJsonManager = nullptr;
}

}  // namespace data

#include "data/data_managers.h"

#include "data/config/tables/id_query_mgr.h"
#include "data/config/tables/table_manager.h"
#include "data/records/record_mgr.h"
#include "engine/node.h"

namespace data {

const std::vector<std::string>& MainTables() {
  static const std::vector<std::string> tables{"config", "tool",       "tolPack", "theme",    "role",
                                               "subele", "key",        "player",  "ele",      "signin",
                                               "online", "collection", "star",    "victory",  "batter",
                                               "task",   "APUW",       "item",    "LvConfig", "DifficultyAdjustment",
                                               "shop",   "pass"};
  return tables;
}

const std::vector<std::string>& LevelTables() {
  static const std::vector<std::string> tables{"tool",     "shop",   "batter",  "item",
                                               "LvConfig", "LvGrid", "victory", "DifficultyAdjustment"};
  return tables;
}

void AddDataManagers(engine::Node& node, const DataSettings& settings) {
  node.Add<JsonMgr>(TableSource{settings.tableFolder, MainTables()});
  node.Add<IDQueryMgr>();
  node.Add<RecordMgr>(RecordMgrSettings{settings.saveFolder, settings.startCash});
  node.Add<JsonManager>(TableSource{settings.tableFolder, LevelTables()});
}

std::optional<std::string> ValidateDataTables() {
  for (TableManager* manager :
       {static_cast<TableManager*>(JsonMgr::Ins()), static_cast<TableManager*>(JsonManager::Ins())}) {
    if (!manager) return "the table managers are missing";
    if (auto problem = manager->Validate()) return problem;
  }
  return std::nullopt;
}

}  // namespace data

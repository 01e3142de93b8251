#include "data/data_managers.h"

#include "data/config/tables/id_query_mgr.h"
#include "data/config/tables/table_manager.h"
#include "data/records/record_mgr.h"
#include "engine/node.h"

namespace larder {

const std::vector<std::string>& MainTables() {
  static const std::vector<std::string> tables{"config", "tool",       "tolPack",  "theme",      "role",
                                               "subele", "key",        "player",   "ele",        "signin",
                                               "online", "collection", "star",     "victory",    "batter",
                                               "task",   "APUW",       "item",     "LvConfig",   "DifficultyAdjustment",
                                               "shop",   "pass",       "activity", "flowerPass", "flowershop",
                                               "stage"};
  return tables;
}

const std::vector<std::string>& LevelTables() {
  static const std::vector<std::string> tables{
      "tool", "shop", "batter", "item", "LvConfig", "LvGrid", "LvLayout", "victory", "DifficultyAdjustment"};
  return tables;
}

std::vector<NamedTemplate> DataManagerTemplates(const DataSettings& settings) {
  return {
      {"JsonMgr",
       [settings](engine::Node& node) { node.Add<JsonMgr>(TableSource{settings.tableFolder, MainTables()}); }},
      {"IDQueryMgr", [](engine::Node& node) { node.Add<IDQueryMgr>(); }},
      {"RecordMgr",
       [settings](engine::Node& node) {
         node.Add<RecordMgr>(RecordMgrSettings{settings.saveFolder, settings.startCash});
       }},
      {"JsonManager",
       [settings](engine::Node& node) { node.Add<JsonManager>(TableSource{settings.tableFolder, LevelTables()}); }},
  };
}

std::optional<std::string> ValidateDataTables(const std::string& tableFolder) {
  for (const auto* tables : {&MainTables(), &LevelTables()}) {
    // A cache of the check's own: the rows it parses are not the ones the managers will serve.
    TableManager::Cache scratch;
    TableManager reader(TableSource{tableFolder, *tables}, scratch);
    if (auto problem = reader.Validate()) return problem;
  }
  return std::nullopt;
}

}  // namespace larder

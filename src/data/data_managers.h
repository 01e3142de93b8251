// The data managers as the persistent group creates them: JsonMgr and IDQueryMgr, then RecordMgr, then
// JsonManager, each with the tables its callers read. The app names the table folder, the save folder and the
// starting coins.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/node.h"

namespace data {

struct DataSettings {
  std::string tableFolder;
  std::string saveFolder;
  int startCash = 500;
};

// The tables of the main manager and of the level manager.
const std::vector<std::string>& MainTables();
const std::vector<std::string>& LevelTables();

// Adds the four managers to `node`; creation order follows their execution orders.
void AddDataManagers(engine::Node& node, const DataSettings& settings);

// Checks every table both managers serve; the first problem as one line naming the table and the row, which
// the start-up reports before it exits.
std::optional<std::string> ValidateDataTables();

}  // namespace data

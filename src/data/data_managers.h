// The data managers as the persistent group creates them, each on its own object and in this order: JsonMgr and
// IDQueryMgr, then RecordMgr, then JsonManager, each with the tables its callers read; and the check of those
// tables that the start-up runs before the first scene. The app names the table folder, the save folder and the
// starting coins.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/named_template.h"

namespace larder {

struct DataSettings {
  std::string tableFolder;
  std::string saveFolder;
  int startCash = 0;
};

// The tables of the main manager and of the level manager.
const std::vector<std::string>& MainTables();
const std::vector<std::string>& LevelTables();

// The four manager templates in their creation order.
std::vector<NamedTemplate> DataManagerTemplates(const DataSettings& settings);

// Checks every table that either manager serves from `tableFolder`, without creating a manager or filling their
// caches; the first problem as one line naming the table and the row.
std::optional<std::string> ValidateDataTables(const std::string& tableFolder);

}  // namespace larder

// The level's tables as the level scene reads them: through the level table manager when it serves the table,
// else through the main one. Null when neither exists or the table cannot be read (logged by the manager).
#pragma once

#include "data/config/tables/table_manager.h"

namespace larder {

template <class T>
Rows<T>* LevelRows() {
  if (auto* level = JsonManager::Ins(); level && level->Serves(T::kTable)) {
    if (auto* rows = level->GetJsonObjectArray<T>()) return rows;
  }
  if (auto* main = JsonMgr::Ins(); main && main->Serves(T::kTable)) return main->GetJsonObjectArray<T>();
  return nullptr;
}

}  // namespace larder

/*
 * Walks the reward tables and lists each item id with the table and row it came from, so that a
 * bad id can be traced to its source. Packs come first, then activities, then the three wheel
 * tables. Ids are not merged: one used in two rows appears twice.
 */
#include "data/records/liveops/table_item_ids.h"

#include "data/config/rows/tol_pack_json.h"
#include "data/config/rows/wheel_rows.h"
#include "data/config/tables/table_manager.h"
#include "data/config/tables/table_text.h"
#include "data/records/liveops/activity_json.h"
#include "data/records/liveops/speed_racing_record.h"

namespace larder {
namespace {

// Null stands for a table to skip; Serves is asked first, so an unserved table's rows are never
// requested.
template <class T>
Rows<T>* Served(TableManager& m) {
  return m.Serves(T::kTable) ? m.GetJsonObjectArray<T>() : nullptr;
}

template <class T>
void AddWheel(TableManager& m, std::vector<TableItemId>& out) {
  if (auto* rows = Served<T>(m)) {
    for (const auto& row : *rows) {
      for (const Tol& t : row->tol) out.push_back({std::string(T::kTable), std::to_string(row->wheel), t.id});
    }
  }
}

}  // namespace

std::vector<TableItemId> TableItemIds(TableManager& m) {
  std::vector<TableItemId> out;
  if (auto* packs = Served<TolPackJson>(m)) {
    for (const auto& pack : *packs) {
      for (const Tol& t : pack->tol) out.push_back({std::string(TolPackJson::kTable), pack->id, t.id});
    }
  }
  if (auto* activities = Served<ActivityJson>(m)) {
    for (const auto& row : *activities) {
      for (const Tol& t : row->tol) out.push_back({std::string(ActivityJson::kTable), row->id, t.id});
      // The speed race's pieces are counted in a cell of the level's HUD.
      if (row->id != "16") continue;
      // The steps are parsed from the row's data1 text. If that fails, the error text is dropped
      // and only the row's tol ids remain listed.
      std::string error;
      if (auto steps = ParserJsonObjectArray<SpeedRacingStepJson>(SpeedRacingStepJson::kTable, row->data1, error)) {
        for (const auto& step : *steps) out.push_back({std::string(ActivityJson::kTable), row->id, step->itemId});
      }
    }
  }
  AddWheel<CollectionJson>(m, out);
  AddWheel<StarJson>(m, out);
  AddWheel<VictoryJson>(m, out);
  return out;
}

}  // namespace larder

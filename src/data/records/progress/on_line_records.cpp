/*
 * Counts online time and tracks which table rewards were taken today. The saved list holds the
 * taken rewards, an unsaved index maps their ids to list positions, and the current reward is the
 * first row not marked there. Both time counters also check for a new day, which empties the list
 * and picks the first reward again.
 */
#include "data/records/progress/on_line_records.h"

#include "data/config/rows/reward_rows.h"
#include "data/config/tables/table_manager.h"

namespace data {

LARDER_RECORD_IO(OnLineRecords)

void OnLineRecords::UpdateCaches() {
  // After a load the index is empty, so this must run before GetRecStatus can see the saved
  // rewards. Equal sizes count as up to date.
  if (recCaches_.size() == recTasks.size()) return;
  recCaches_.clear();
  for (size_t i = 0; i < recTasks.size(); ++i) recCaches_.try_emplace(recTasks[i].id.Str(), i);
}

void OnLineRecords::UpdateTime() {
  ++onLineTime;
  if (onLineTime % 30 == 0) Save();
  CheckReset();
}

void OnLineRecords::UpdatePrizeTime() {
  ++onLinePrizeTime;
  CheckReset();
}

int OnLineRecords::GetRecStatus(std::string_view id, int def) const {
  if (id.empty()) return def;
  auto it = recCaches_.find(std::string(id));
  return it == recCaches_.end() ? def : recTasks[it->second].rec;
}

void OnLineRecords::AddRecTask(std::string_view taskid) {
  if (GetRecStatus(taskid, 0) != 0) return;  // a reward is taken once a day
  recTasks.push_back(IdRec{Text(taskid), 1});
  recCaches_.emplace(std::string(taskid), recTasks.size() - 1);
  onLinePrizeTime = 0;
  // Runs after the list and the index have the taken reward, so the search passes over it to the
  // next one.
  GenOnLineData();
  Raise(onLineDataRefreshEvent);
  Save();
}

void OnLineRecords::GenOnLineData() {
  // Cleared first, so that with every reward taken, or no table, the id stays empty and the row
  // null.
  onLineId.clear();
  onLineJson = nullptr;
  auto* rows = MainRows<OnLineJson>();
  if (!rows) return;
  for (const auto& row : *rows) {
    if (GetRecStatus(row->id, 0) == 0) {
      onLineId = row->id;
      onLineJson = row.get();
      return;
    }
  }
}

bool OnLineRecords::IsOnLineToday() const { return !lastDate.IsEmpty() && lastDate == RecordEnv::Now().FormatDate(); }

void OnLineRecords::CheckReset() {
  if (IsOnLineToday()) return;
  // DailyReset empties lastDate, so today's date has to be set after it; in the other order each
  // tick would reset the day again.
  DailyReset();
  Raise(onLineDataRefreshEvent);
  lastDate = Text(RecordEnv::Now().FormatDate());
  Save();
}

void OnLineRecords::DailyReset() {
  lastDate = Text("");
  onLinePrizeTime = 0;
  recTasks.clear();
  recCaches_.clear();
  GenOnLineData();
}

void OnLineRecords::Clear() {
  lastDate = Text("");
  onLineTime = 0;
  onLinePrizeTime = 0;
  recTasks.clear();
  recCaches_.clear();
  Save();
}

}  // namespace data

/*
 * Maps the saved zero-based level index to a table row and keeps lifetime totals. The row lists
 * are built once, on the first look-up; GetCurrentLevel then tries the level number, the position
 * among the normal levels and last the loop. The totals split signed amounts into received and
 * spent, and each Add method ends in Changed, which notifies listeners and saves.
 */
#include "data/records/progress/level_records.h"

#include "data/config/level/lv_config.h"
#include "data/config/rows/config_json.h"
#include "data/config/tables/id_query_mgr.h"
#include "data/config/tables/table_manager.h"
#include "framework/extensions/common_extensions.h"

namespace larder {

LARDER_RECORD_IO(LevelRecords)
LARDER_RECORD_IO(AddUpRecords)

void LevelRecords::GenNextLevelData() {
  ++levelidx;
  Raise(OnIdxChangeEvent, levelidx);
  Save();
}

void LevelRecords::JumpToLvIdx(int lvidx) {
  levelidx = lvidx;
  Raise(OnIdxChangeEvent, levelidx);
  Save();
}

// The lists hold raw pointers to rows that the table owns and are not built again once filled, so
// the loaded rows must outlive them.
void LevelRecords::BuildIndex() {
  if (built_) return;
  auto* rows = MainRows<LvConfig>();
  if (!rows) return;  // tried again on the next call
  built_ = true;
  for (const auto& row : *rows) {
    if (!row->IsNormalLevel()) continue;
    normal_.push_back(row.get());
    // When two rows share a level number, try_emplace keeps the first.
    maps_.try_emplace(row->GetLevelInt(), row.get());
  }
  // Positions count all rows, not just normal levels: a table of 305 rows puts 5 in the loop, one
  // of 300 or fewer puts none.
  for (size_t i = kLoopStart; i < rows->size(); ++i) loop_.push_back((*rows)[i].get());
  // With 10 normal levels and no loop rows, the levels at positions 5 to 9 are repeated.
  if (loop_.empty() && !normal_.empty()) {
    // A table too short for the designed loop replays the later half of its normal levels.
    loop_.assign(normal_.begin() + static_cast<std::ptrdiff_t>(normal_.size() / 2), normal_.end());
    engine::Log::Warning("The level table has no rows from position {}; looping over its later levels", kLoopStart);
  }
}

LvConfig* LevelRecords::GetCurrentLevel() {
  BuildIndex();
  // The map is keyed by level number, which starts at 1, so index 0 looks up level 1.
  if (auto it = maps_.find(levelidx + 1); it != maps_.end()) return it->second;
  // A number missing from the map falls back to the position in the list of normal levels.
  if (levelidx >= 0 && levelidx < static_cast<int>(normal_.size())) return normal_[static_cast<size_t>(levelidx)];
  if (loop_.empty()) return nullptr;
  // With 300 normal levels and 5 loop rows, index 307 is 7 beyond and plays loop position 2. The
  // second modulo is for negative indexes: -301 beyond leaves a remainder of -1, which becomes
  // position 4.
  const int64_t beyond = static_cast<int64_t>(levelidx) - static_cast<int64_t>(normal_.size());
  const auto size = static_cast<int64_t>(loop_.size());
  LvConfig* row = loop_[static_cast<size_t>(((beyond % size) + size) % size)];
  if (row != loopLogged_) {
    loopLogged_ = row;
    engine::Log::Warning("LevelRuler : {}", row->lv);
  }
  return row;
}

std::string LevelRecords::GetCurLevelId() {
  auto* row = GetCurrentLevel();
  return row ? row->lv : "";
}

LvConfig* LevelRecords::GetLvConfig(std::string_view levelid) {
  auto* rows = MainRows<LvConfig>();
  if (!rows) return nullptr;
  for (const auto& row : *rows) {
    if (CommonExtensions::Is(row->lv, levelid)) return row.get();
  }
  return nullptr;
}

// Read from the config on first use and kept from then on. A missing row adds 0 rather than being
// left out, so the list has three entries, as GetAddTimeAttr needs for its index.
const std::vector<int>& LevelRecords::GetAddTimeAttrList() {
  if (!timeAttrList_) {
    timeAttrList_.emplace();
    for (const char* id : {"conf_09", "conf_10", "conf_11"}) {
      auto* row = IDQueryMgr::Ins() ? IDQueryMgr::Ins()->Get<ConfigJson>(id) : ConfigJson::Get(id);
      timeAttrList_->push_back(row ? row->GetIntVal() : 0);
    }
  }
  return *timeAttrList_;
}

int LevelRecords::GetAddTimeAttr() {
  if (victorycount_streak == 0) return 0;
  const auto& list = GetAddTimeAttrList();
  // Streak 1 takes the first entry, and 3 or more takes the third: a streak of 5 is clamped from 4
  // to index 2.
  return list[static_cast<size_t>(std::clamp(victorycount_streak - 1, 0, 2))];
}

void LevelRecords::CheckLoaded(LoadCheck& check) {
  check.Clamp("levelidx", levelidx, 0, kMostLevels - 1);
  check.Clamp("showLevel", showLevel, 0, kMostLevels - 1);
  check.AtLeastZero("victorycount_streak", victorycount_streak);
}

void LevelRecords::Clear() {
  levelidx = 0;
  Save();
}

void AddUpRecords::Changed() {
  Raise(OnAddUpDataUpdateEvent);
  Save();
}

void AddUpRecords::AddRewardAd() {
  ++totalRewardAd;
  Changed();
}

void AddUpRecords::FinishAD() {
  ++totalFinishAd;
  Changed();
}

namespace {

// Spending comes in as a negative value and is stored as a positive total: -30 adds 30 to spent.
// Zero changes neither.
void Split(int value, int& received, int& spent) {
  if (value > 0) {
    received += value;
  } else {
    spent += -value;
  }
}

}  // namespace

void AddUpRecords::AddCash(int value) {
  Split(value, totalRecCashs, totalExpendCashs);
  Changed();
}

void AddUpRecords::AddDiamond(int value) {
  Split(value, totalRecDiamonds, totalExpendDiamonds);
  Changed();
}

void AddUpRecords::AddPraise(int value) {
  Split(value, totalRecPraise, totalExpendPraise);
  Changed();
}

// A type other than the three tickets changes no total, but listeners are still told and the
// record is still saved.
void AddUpRecords::AddTicket(ResType resType, int value) {
  if (resType == ResType::BoxTicket1) Split(value, totalRecBoxTicket1, totalExpendBoxTicket1);
  if (resType == ResType::BoxTicket2) Split(value, totalRecBoxTicket2, totalExpendBoxTicket2);
  if (resType == ResType::BoxTicket3) Split(value, totalRecBoxTicket3, totalExpendBoxTicket3);
  Changed();
}

void AddUpRecords::AddCarBox(int value, int carqua) {
  if (value > 0) {
    // The overall total also takes boxes whose carqua is outside 1 to 3, so it can exceed the sum
    // of the three separate totals.
    totalRecCarBox += value;
    if (carqua == 1) totalRecCarBox1 += value;
    if (carqua == 2) totalRecCarBox2 += value;
    if (carqua == 3) totalRecCarBox3 += value;
  }
  Changed();
}

void AddUpRecords::AddSellCar(int value) {
  if (value > 0) totalSellCar += value;
  Changed();
}

// Keeps one entry per buid: the first call adds it and later calls add to its number.
void AddUpRecords::AddBuildVistorNum(std::string_view buid, int num) {
  auto it = std::find_if(buildVisitors.begin(), buildVisitors.end(), [&](const auto& v) { return v.buid == buid; });
  if (it != buildVisitors.end()) {
    it->totalnum += num;
  } else {
    buildVisitors.push_back(BuildVisitor{Text(buid), num});
  }
  Changed();
}

int AddUpRecords::GetBuildVistorNum(std::string_view buid) const {
  auto it = std::find_if(buildVisitors.begin(), buildVisitors.end(), [&](const auto& v) { return v.buid == buid; });
  return it == buildVisitors.end() ? 0 : it->totalnum;
}

void AddUpRecords::Clear() {
  totalRecCashs = totalRecDiamonds = totalRecBoxTicket1 = totalRecBoxTicket2 = totalRecBoxTicket3 = 0;
  totalRecCarBox = totalFinishAd = totalExpendCashs = totalExpendDiamonds = 0;
  totalExpendBoxTicket1 = totalExpendBoxTicket2 = totalExpendBoxTicket3 = 0;
  buildVisitors.clear();
  Raise(OnAddUpDataUpdateEvent);
}

}  // namespace larder

/*
 * Turns the packed text fields of the level tables into numbers and applies the dynamic difficulty
 * to them. A knob starts from its table value, gains the offsets of the DifficultyAdjustment rows
 * set on the level, and is then held above the minimum from `dm` if `da` opens it. Parsed texts
 * are cached in the row on first use, so the fields must not change afterwards. Goods kinds keep
 * their unlock in the unlock record, and the checks verify the text formats and the numbering
 * across tables.
 */
#include "data/config/level/lv_config.h"

#include <cmath>
#include <set>

#include <fmt/format.h>

#include "data/records/record_mgr.h"
#include "framework/extensions/common_extensions.h"

namespace larder {
namespace {

// Compares the code with the names of the described public fields, so "es" is a knob while "lcmx1"
// is not.
bool IsKnob(std::string_view code) {
  bool found = false;
  boost::mp11::mp_for_each<boost::describe::describe_members<LvConfig, boost::describe::mod_public>>(
      [&](auto d) { found = found || code == d.name; });
  return found;
}

// Empty text passes, as the field is optional. Otherwise each item needs a name and a whole
// number, with a minus allowed.
bool WellFormedPairs(std::string_view text, std::string_view itemSep, std::string_view pairSep) {
  if (text.empty()) return true;
  for (const auto item : CommonExtensions::Split(text, itemSep)) {
    const auto parts = CommonExtensions::Split(item, pairSep);
    if (parts.size() != 2 || parts[0].empty() || parts[1].empty()) return false;
    const auto value = parts[1];
    const size_t start = value.front() == '-' ? 1 : 0;
    // A lone "-" has to be caught by the first test, because the digit search would start at its
    // end and find nothing wrong.
    if (start == value.size() || value.find_first_not_of("0123456789", start) != std::string_view::npos) return false;
  }
  return true;
}

}  // namespace

int LvConfig::GetLevelInt() {
  if (levelInt_ < 0) levelInt_ = CommonExtensions::GetIntNumber(lv);
  return levelInt_;
}

float LvConfig::GetGameTimes() const {
  const float minutes = std::trunc(time);
  // Rounding absorbs the float error: 1.30 minus 1 is slightly below 0.30, and cutting would give
  // 29 seconds instead of 30.
  const float seconds = std::round((time - minutes) * 100.0f);
  return minutes * 60.0f + seconds;
}

// Returns the cache itself, not a copy, so adjusted counts written through the reference stay with
// the row. "1:3;2:5" gives layer 1 with count 3 and layer 2 with count 5, both unadjusted.
std::vector<LvConfig::Lcmx>& LvConfig::GetLcmxes() {
  if (!lcmxs_.empty()) return lcmxs_;
  lcmxs_.clear();
  if (lcmx.empty()) return lcmxs_;
  for (const auto piece : CommonExtensions::Split(lcmx, ";")) {
    const auto parts = CommonExtensions::Split(piece, ":");
    // A piece without ":" (a trailing ";") carries no pair.
    if (parts.size() < 2) continue;
    lcmxs_.push_back(Lcmx{CommonExtensions::ToInt(parts[0]), CommonExtensions::ToInt(parts[1]), 0});
  }
  return lcmxs_;
}

bool LvConfig::HasRandomLcmx() {
  for (const auto& p : GetLcmxes()) {
    if (p.count > 0) return true;
  }
  return false;
}

std::vector<LvConfig::LayerWeight> LvConfig::GetRandomLcmx(bool showDifficultyAdjustment) {
  auto& pairs = GetLcmxes();
  // Without this step the pairs keep the adjusted counts of an earlier call, if there was one.
  if (showDifficultyAdjustment && IsDifficultyAdjustmentOpen("lcmx")) SetDifficultyAdjustmentLcmx(pairs);
  std::vector<LayerWeight> out;
  for (const auto& p : pairs) {
    if (p.count > 0) out.push_back({p.layer, p.Count()});
  }
  return out;
}

// With `da` "1" the code is looked up in `dm`, with other text in `da` itself; an empty `dm`
// closes everything. These are substring searches, which lets "lcmx" match a `dm` of "lcmx1=2".
bool LvConfig::IsDifficultyAdjustmentOpen(std::string_view code) const {
  if (da.empty() || dm.empty() || da == "0") return false;
  if (da == "1") return dm.find(code) != std::string::npos;
  if (code.empty()) return false;
  return da.find(code) != std::string::npos;
}

int LvConfig::GetDifficultyAdjustmentInt(std::string_view code, int def) {
  if (!difficultyAdjustments_) difficultyAdjustments_ = KeyVal::ParserList(dm, ",", "=", true);
  for (const auto& kv : *difficultyAdjustments_) {
    if (CommonExtensions::Is(kv.key, code)) return kv.GetIntValue(def);
  }
  return def;
}

// A closed code returns `def` untouched; an open one is raised to its minimum. With `dm` "es=4", a
// `def` of 3 becomes 4 and a `def` of 6 stays 6.
int LvConfig::GetDifficultyAdjustmentValue(std::string_view code, int def, bool) {
  if (!IsDifficultyAdjustmentOpen(code)) return def;
  if (!IsKnob(code)) return 0;
  return std::max({0, def, GetDifficultyAdjustmentInt(code, 0)});
}

// The rows are borrowed pointers and must outlive their use here. Steps of -1 and -2 for one code
// add up to -3.
int LvConfig::GetDifficultyAdjustmentOffset(std::string_view code) {
  int sum = 0;
  for (auto* row : difficultyAdjustmentList_) {
    if (row) sum += row->GetDifficultyAdjustmentValue(code);
  }
  return sum;
}

// The offset counts even when the code is closed; only the minimum depends on `da`. The outer max
// keeps a closed knob from going below 0.
int LvConfig::Knob(std::string_view code, int base) {
  return std::max(0, GetDifficultyAdjustmentValue(code, base + GetDifficultyAdjustmentOffset(code), false));
}

// Starts from the table count each time, so repeated calls do not pile up. Minimums are read
// directly because codes such as "lcmx1" are not field names, for which
// GetDifficultyAdjustmentValue returns 0.
void LvConfig::SetDifficultyAdjustmentLcmx(std::vector<Lcmx>& pairs) {
  for (auto& p : pairs) {
    const std::string code = "lcmx" + std::to_string(p.layer);
    const int offset = GetDifficultyAdjustmentOffset(code);
    const int minimum = GetDifficultyAdjustmentInt(code, 0);
    // Layers up to 1 keep at least 1 when no minimum is given: count 3 with offset -5 ends at 1,
    // while on layer 2 it ends at 0.
    const int floor = (minimum <= 0 && p.layer <= 1) ? 1 : std::max(minimum, 0);
    p.difficultyAdjustment = std::max(p.count + offset, floor);
  }
}

std::string LvConfig::Check() const {
  if (lv.empty()) return "a level without lv";
  if (et <= 0 || et % 3 != 0) return fmt::format("level {}: et {} is not a positive multiple of 3", lv, et);
  if (time <= 0) return fmt::format("level {}: no time limit", lv);
  if (es < 0) return fmt::format("level {}: es {} is below 0", lv, es);
  if (!WellFormedPairs(lcmx, ";", ":")) return fmt::format("level {}: lcmx \"{}\" is not like 1:3;2:5", lv, lcmx);
  if (!WellFormedPairs(dm, ",", "=")) return fmt::format("level {}: dm \"{}\" is not like es=4,grp=0", lv, dm);
  // Zeros are the only digits accepted: "0" passes, "10" does not.
  if (IsNormalLevel() && lvNum.find_first_of("123456789") != std::string::npos) {
    return fmt::format("level {}: lvNum \"{}\" holds a non-zero digit", lv, lvNum);
  }
  return "";
}

// A code the step does not name has offset 0; the first match wins, which is why Check refuses a
// name given twice.
int DifficultyAdjustment::GetDifficultyAdjustmentValue(std::string_view code) {
  if (!caches_) {
    caches_.emplace();
    for (const auto& kv : KeyVal::ParserList(lc, ",", "=", true)) caches_->emplace_back(kv.key, kv.GetIntValue(0));
  }
  for (const auto& [key, value] : *caches_) {
    if (key == code) return value;
  }
  return 0;
}

std::string DifficultyAdjustment::Check() const {
  if (!WellFormedPairs(lc, ",", "=")) return fmt::format("step {}: lc \"{}\" is not like es=-1,grp=10", ls, lc);
  std::set<std::string> seen;
  for (const auto& kv : GetLevelConfigs()) {
    if (!seen.insert(kv.key).second) return fmt::format("step {}: lc names {} twice", ls, kv.key);
  }
  return "";
}

int LvGrid::GetData(int col, int row) const {
  // Cells lie row by row: with 4 columns, column 1 of row 2 is index 9. The 64-bit product cannot
  // overflow on large arguments.
  const int64_t index = static_cast<int64_t>(col) + static_cast<int64_t>(row) * cols;
  if (col < 0 || row < 0 || index >= static_cast<int64_t>(data.size())) return 0;
  return data[static_cast<size_t>(index)];
}

std::string LvGrid::Check() const {
  if (lv.empty()) return "a grid without lv";
  // Drop-down levels (rows 0 or below) are exempt from the cell count.
  if (rows > 0 && (cols <= 0 || static_cast<int64_t>(data.size()) != static_cast<int64_t>(cols) * rows)) {
    return fmt::format("grid {}: {} cells for {} x {}", lv, data.size(), cols, rows);
  }
  return "";
}

int GridItem::GetLevelIntNum() {
  if (levelNum_ >= 0) return levelNum_;
  if (lv.empty()) return levelNum_;
  levelNum_ = CommonExtensions::GetIntNumber(lv);
  return levelNum_;
}

// The record is asked once. While there is no RecordMgr the load flag stays false, so a later call
// tries again.
bool GridItem::IsUnlock() {
  if (isUnlock_) return true;
  if (!isLoadUnlock_) {
    if (auto* mgr = RecordMgr::Ins()) {
      isLoadUnlock_ = true;
      isUnlock_ = mgr->unlockRecords->HasUnlock(UnlockKey());
    }
  }
  return isUnlock_;
}

// The flag is set first, so the row counts as unlocked even when no record can be written.
void GridItem::Unlock() {
  isUnlock_ = true;
  if (auto* mgr = RecordMgr::Ins()) mgr->unlockRecords->AddUnlock(UnlockKey());
}

std::string GridItem::Check() const {
  if (na.empty()) return fmt::format("goods kind {} has no sprite", id);
  return "";
}

std::string CheckLevelTables(const std::vector<std::shared_ptr<LvConfig>>& levels,
                             const std::vector<std::shared_ptr<LvGrid>>* grids) {
  std::set<int> numbers;
  std::set<std::string> ids;
  int normal = 0;
  for (const auto& row : levels) {
    if (!ids.insert(row->lv).second) return "level " + row->lv + " appears twice";
    if (!row->IsNormalLevel()) continue;
    ++normal;
    if (!numbers.insert(CommonExtensions::GetIntNumber(row->lv)).second) {
      return "level " + row->lv + " repeats a level number";
    }
  }
  // Must precede the next test, which dereferences the first and last number of the set.
  if (normal == 0) return "no normal (lv_) level";
  // The numbers are distinct, so lowest 1 and highest equal to the count rule out gaps: 1, 2, 4
  // has count 3 but highest 4.
  if (*numbers.begin() != 1 || *numbers.rbegin() != normal) {
    return fmt::format("normal levels are not numbered 1 to {} without gaps", normal);
  }
  if (grids) {
    std::set<std::string> gridIds;
    for (const auto& g : *grids) gridIds.insert(g->lv);
    for (const auto& row : levels) {
      if (!gridIds.contains(row->lv)) return "level " + row->lv + " has no LvGrid row";
    }
  }
  return "";
}

}  // namespace larder

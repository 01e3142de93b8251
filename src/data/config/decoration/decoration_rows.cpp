/*
 * Works out levels, prices, unlocks and progress of the decoration rows from two sources: the
 * row's own table data and the decoration record, where levels and stars are kept. The rows hold
 * no player state, so each question reads the record afresh; without a record, levels read as 0
 * and nothing can be paid. An upgrade runs from UpGradeEnable, which tests the balance, to
 * UpGrade, which takes the stars and stores the next level. Themes parse their level's
 * requirements and compare them with the stored levels of the sub-elements.
 */
#include "data/config/decoration/decoration_rows.h"

#include <cmath>

#include "data/config/tables/id_query_mgr.h"
#include "data/records/record_mgr.h"
#include "framework/extensions/common_extensions.h"
#include "framework/extensions/key_val.h"

namespace larder {
namespace {

ThemeEleRecord* Decoration() {
  auto* mgr = RecordMgr::Ins();
  return mgr ? mgr->themeEleRecord.get() : nullptr;
}

int StoredLevel(const std::string& id, int fallback) {
  auto* record = Decoration();
  return record ? record->GetValueInt(id, fallback) : fallback;
}

// Past the end the last price is repeated, and a negative level (a locked theme stores -1) gets
// the first one. With costs 10, 20, 30, level 1 gives 20 and level 3 gives 30.
int CostAt(const std::vector<int>& costs, int level) {
  if (costs.empty()) return 0;
  if (level >= static_cast<int>(costs.size())) return costs.back();
  return costs[static_cast<size_t>(std::max(level, 0))];
}

bool CanPay(int cost) {
  auto* record = Decoration();
  return record && record->starCount >= cost;
}

// The balance is not tested here, so the caller asks UpGradeEnable first.
void Pay(const std::string& id, int cost, int nextLevel) {
  auto* record = Decoration();
  if (!record) return;
  // The stars and the step they bought are saved together: a kill in between would take them for nothing.
  SaveGroup saves;
  record->RecStar(-cost);
  record->SetKeyValue(id, std::to_string(nextLevel));
}

// Null also when the id belongs to a row of another kind, since the cast then fails.
SubEleJson* FindSubEle(std::string_view id) {
  auto* query = IDQueryMgr::Ins();
  return query ? dynamic_cast<SubEleJson*>(query->GetJsonData(id)) : nullptr;
}

// A cost below zero would turn the payment into a gift, because Pay records the negated cost.
std::string CheckCosts(const std::string& id, const std::vector<int>& costs) {
  if (costs.empty()) return id + " has no upgrade cost";
  for (const int c : costs) {
    if (c <= 0) return id + " has a cost that is not positive";
  }
  return "";
}

}  // namespace

// The last character is the level and the one before it the separator, so "subele_01_1" gives id
// "subele_01" and level 1. A level therefore has one digit, 9 at most. Pieces shorter than two
// characters are dropped silently.
std::vector<SubEleNeed> ParseSubEleEntry(std::string_view entry) {
  std::vector<SubEleNeed> needs;
  for (auto piece : CommonExtensions::Split(entry, "&")) {
    while (!piece.empty() && (piece.front() == ' ' || piece.front() == '\t')) piece.remove_prefix(1);
    while (!piece.empty() && (piece.back() == ' ' || piece.back() == '\t')) piece.remove_suffix(1);
    if (piece.size() < 2) continue;
    needs.push_back(
        {std::string(piece.substr(0, piece.size() - 2)), CommonExtensions::ToInt(piece.substr(piece.size() - 1))});
  }
  return needs;
}

int UpgradeRow::GetCurLv() const { return StoredLevel(id, 0); }
float UpgradeRow::GetLvProgress() const {
  return costs.empty() ? 0.0f : static_cast<float>(GetCurLv()) / static_cast<float>(costs.size());
}
int UpgradeRow::GetCost() const { return CostAt(costs, GetCurLv()); }
bool UpgradeRow::UpGradeEnable() const { return !IsMaxLv() && CanPay(GetCost()); }
// Price and next level are both read before Pay writes, so costs[0] buys the step from level 0 to
// 1.
void UpgradeRow::UpGrade() const {
  if (!IsMaxLv()) Pay(id, GetCost(), GetCurLv() + 1);
}

std::string SubEleJson::Check() const { return CheckCosts("sub-element " + id, costs); }

std::string StageJson::Check() const {
  if (look.empty() || figure.empty()) return "stage " + id + " needs a look and a figure";
  if (subs.size() != 4) return "stage " + id + " needs four sub-elements";
  for (const StagePiece& piece : subs) {
    if (piece.base != "table" && piece.base != "shelf" && piece.base != "stand" && piece.base != "bed")
      return "stage " + id + " stands a piece on the unknown base \"" + piece.base + "\"";
    if (piece.main.empty() || piece.second.empty() || piece.third.empty())
      return "stage " + id + " leaves a picture of a piece empty";
  }
  if (bubbles.size() != 2) return "stage " + id + " needs two speech-bubble texts";
  if (!rug.empty() && rug != "red" && rug != "green" && rug != "blue" && rug != "purple")
    return "stage " + id + " has the unknown rug colour \"" + rug + "\"";
  return "";
}

// A stored 0 counts as unlocked: the theme is open but not yet raised. Only a missing key or -1
// means locked.
bool ThemeJson::IsUnlock() const {
  auto* record = Decoration();
  return record && record->HasKey(id) && record->GetValueInt(id, -1) != -1;
}

// Entry 0 holds what the step from level 0 to 1 requires. A locked (-1) or finished theme has no
// needs.
std::vector<SubEleNeed> ThemeJson::NeedsAtCurrentLevel() const {
  const int level = GetCurLv();
  if (level < 0 || level >= static_cast<int>(subeles.size())) return {};
  return ParseSubEleEntry(subeles[static_cast<size_t>(level)]);
}

// Looks at the sub-elements only, not at the stars. One need that is unmet or whose id does not
// resolve blocks the upgrade.
bool ThemeJson::IsShowUpGrade() const {
  if (IsMaxLv()) return false;
  for (const auto& need : NeedsAtCurrentLevel()) {
    auto* sub = FindSubEle(need.id);
    if (!sub || sub->GetCurLv() < need.level) return false;
  }
  return true;
}

// True while this sub-element is still below the level that the theme's next step asks of it.
bool ThemeJson::IsSubEleShowUpGrade(std::string_view peleid) const {
  if (IsMaxLv()) return false;
  for (const auto& need : NeedsAtCurrentLevel()) {
    if (need.id != peleid) continue;
    auto* sub = FindSubEle(need.id);
    if (sub && sub->GetCurLv() < need.level) return true;
  }
  return false;
}

// Adds the theme's level to the levels of the sub-elements named in the current entry: a theme at
// level 1 with sub-elements at 2 and 1 gives 4.
int ThemeJson::GetCurVal() const {
  if (IsMaxLv()) return GetTotalVal();
  auto* record = Decoration();
  if (!record || !record->HasKey(id) || record->GetValueInt(id, 0) < 0) return 0;
  int sum = GetCurLv();
  for (const auto& need : NeedsAtCurrentLevel()) sum += StoredLevel(need.id, 0);
  return sum;
}

// Computed once, with 0 meaning not yet done, so costs and subeles must be final before the first
// call. Three costs and a last entry asking levels 3 and 3 give 9.
int ThemeJson::GetTotalVal() const {
  if (uplvcount_ == 0) {
    int sum = static_cast<int>(costs.size());
    if (!subeles.empty()) {
      for (const auto& need : ParseSubEleEntry(subeles.back())) sum += need.level;
    }
    uplvcount_ = sum;
  }
  return uplvcount_;
}

Tol ThemeJson::GetTol(float mul) const {
  if (tols.empty()) return {};
  const Tol& first = tols.front();
  if (mul == 1) return first;
  // Fractions are cut, not rounded: 5 times 1.5 gives 7.
  return Tol{first.id, static_cast<int>(std::trunc(static_cast<float>(first.sm) * mul)),
             static_cast<int>(std::trunc(static_cast<float>(first.time) * mul))};
}

// Takes no stars. Sub-elements are set to the levels of the last entry, not to the end of their
// own costs.
void ThemeJson::ForceToMaxLv() const {
  auto* record = Decoration();
  if (!record) return;
  record->SetKeyValue(id, std::to_string(GetMaxLv()));
  if (subeles.empty()) return;
  for (const auto& need : ParseSubEleEntry(subeles.back())) record->SetKeyValue(need.id, std::to_string(need.level));
}

std::string ThemeJson::Check() const {
  if (auto problem = CheckCosts("theme " + id, costs); !problem.empty()) return problem;
  // NeedsAtCurrentLevel indexes the entries by level, so each level below the maximum needs one.
  if (subeles.size() < costs.size()) return "theme " + id + " has fewer subeles entries than levels";
  for (const auto& entry : subeles) {
    const auto needs = ParseSubEleEntry(entry);
    if (needs.empty()) return "theme " + id + " has an empty subeles entry";
    // The parser skips short pieces and does not report a bad level, so the raw pieces are looked
    // at again here.
    for (auto piece : CommonExtensions::Split(entry, "&")) {
      while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
      if (piece.size() < 2 || piece.back() < '0' || piece.back() > '9') {
        return "theme " + id + ": \"" + std::string(piece) + "\" does not end in a one-digit level";
      }
    }
  }
  if (tols.empty()) return "theme " + id + " has no finishing reward";
  return "";
}

// A theme id that does not resolve is not counted, yet GetTotalVal includes it, so such a role
// never finishes.
int RoleJson::GetCurVal() const {
  auto* query = IDQueryMgr::Ins();
  if (!query) return 0;
  int done = 0;
  for (const auto& themeId : themes) {
    if (auto* theme = dynamic_cast<ThemeJson*>(query->GetJsonData(themeId)); theme && theme->IsMaxLv()) ++done;
  }
  return done;
}

// Unlike a theme, a role whose stored value is 0 is still locked.
bool RoleJson::IsUnlock() const {
  auto* record = Decoration();
  return record && record->HasKey(id) && record->GetValueInt(id, 0) != 0;
}

std::string RoleJson::Check() const { return themes.empty() ? "role " + id + " has no theme" : ""; }

}  // namespace larder

#include "data/config/decoration/decoration_rows.h"

#include <cmath>

#include "data/config/tables/id_query_mgr.h"
#include "data/key_val.h"
#include "data/records/record_mgr.h"
#include "data/text_numbers.h"

namespace data {
namespace {

ThemeEleRecord* Decoration() {
  auto* mgr = RecordMgr::Ins();
  return mgr ? mgr->themeEleRecord.get() : nullptr;
}

int StoredLevel(const std::string& id, int fallback) {
  auto* record = Decoration();
  return record ? record->GetValueInt(id, fallback) : fallback;
}

int CostAt(const std::vector<int>& costs, int level) {
  if (costs.empty()) return 0;
  if (level >= static_cast<int>(costs.size())) return costs.back();
  return costs[static_cast<size_t>(std::max(level, 0))];
}

bool CanPay(int cost) {
  auto* record = Decoration();
  return record && record->starCount >= cost;
}

void Pay(const std::string& id, int cost, int nextLevel) {
  auto* record = Decoration();
  if (!record) return;
  record->RecStar(-cost);
  record->SetKeyValue(id, std::to_string(nextLevel));
}

SubEleJson* FindSubEle(std::string_view id) {
  auto* query = IDQueryMgr::Ins();
  return query ? dynamic_cast<SubEleJson*>(query->GetJsonData(id)) : nullptr;
}

std::string CheckCosts(const std::string& id, const std::vector<int>& costs) {
  if (costs.empty()) return id + " has no upgrade cost";
  for (const int c : costs) {
    if (c <= 0) return id + " has a cost that is not positive";
  }
  return "";
}

}  // namespace

std::vector<SubEleNeed> ParseSubEleEntry(std::string_view entry) {
  std::vector<SubEleNeed> needs;
  for (auto piece : Split(entry, '&')) {
    while (!piece.empty() && (piece.front() == ' ' || piece.front() == '\t')) piece.remove_prefix(1);
    while (!piece.empty() && (piece.back() == ' ' || piece.back() == '\t')) piece.remove_suffix(1);
    if (piece.size() < 2) continue;
    needs.push_back({std::string(piece.substr(0, piece.size() - 2)), ToInt(piece.substr(piece.size() - 1))});
  }
  return needs;
}

int SubEleJson::GetCurLv() const { return StoredLevel(id, 0); }
float SubEleJson::GetLvProgress() const {
  return costs.empty() ? 0.0f : static_cast<float>(GetCurLv()) / static_cast<float>(costs.size());
}
int SubEleJson::GetCost() const { return CostAt(costs, GetCurLv()); }
bool SubEleJson::UpGradeEnable() const { return !IsMaxLv() && CanPay(GetCost()); }
void SubEleJson::UpGrade() const {
  if (!IsMaxLv()) Pay(id, GetCost(), GetCurLv() + 1);
}
std::string SubEleJson::Check() const { return CheckCosts("sub-element " + id, costs); }

int ThemeJson::GetCurLv() const { return StoredLevel(id, 0); }
float ThemeJson::GetLvProgress() const {
  return costs.empty() ? 0.0f : static_cast<float>(GetCurLv()) / static_cast<float>(costs.size());
}
int ThemeJson::GetCost() const { return CostAt(costs, GetCurLv()); }
bool ThemeJson::UpGradeEnable() const { return !IsMaxLv() && CanPay(GetCost()); }
void ThemeJson::UpGrade() const {
  if (!IsMaxLv()) Pay(id, GetCost(), GetCurLv() + 1);
}

bool ThemeJson::IsUnlock() const {
  auto* record = Decoration();
  return record && record->HasKey(id) && record->GetValueInt(id, -1) != -1;
}

std::vector<SubEleNeed> ThemeJson::NeedsAtCurrentLevel() const {
  const int level = GetCurLv();
  if (level < 0 || level >= static_cast<int>(subeles.size())) return {};
  return ParseSubEleEntry(subeles[static_cast<size_t>(level)]);
}

bool ThemeJson::IsShowUpGrade() const {
  if (IsMaxLv()) return false;
  for (const auto& need : NeedsAtCurrentLevel()) {
    auto* sub = FindSubEle(need.id);
    if (!sub || sub->GetCurLv() < need.level) return false;
  }
  return true;
}

bool ThemeJson::IsSubEleShowUpGrade(std::string_view peleid) const {
  if (IsMaxLv()) return false;
  for (const auto& need : NeedsAtCurrentLevel()) {
    if (need.id != peleid) continue;
    auto* sub = FindSubEle(need.id);
    if (sub && sub->GetCurLv() < need.level) return true;
  }
  return false;
}

int ThemeJson::GetCurVal() const {
  if (IsMaxLv()) return GetTotalVal();
  auto* record = Decoration();
  if (!record || !record->HasKey(id) || record->GetValueInt(id, 0) < 0) return 0;
  int sum = GetCurLv();
  for (const auto& need : NeedsAtCurrentLevel()) sum += StoredLevel(need.id, 0);
  return sum;
}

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
  return Tol{first.id, static_cast<int>(std::trunc(first.sm * mul)), static_cast<int>(std::trunc(first.time * mul))};
}

void ThemeJson::ForceToMaxLv() const {
  auto* record = Decoration();
  if (!record) return;
  record->SetKeyValue(id, std::to_string(GetMaxLv()));
  if (subeles.empty()) return;
  for (const auto& need : ParseSubEleEntry(subeles.back())) record->SetKeyValue(need.id, std::to_string(need.level));
}

std::string ThemeJson::Check() const {
  if (auto problem = CheckCosts("theme " + id, costs); !problem.empty()) return problem;
  if (subeles.size() < costs.size()) return "theme " + id + " has fewer subeles entries than levels";
  for (const auto& entry : subeles) {
    const auto needs = ParseSubEleEntry(entry);
    if (needs.empty()) return "theme " + id + " has an empty subeles entry";
    for (auto piece : Split(entry, '&')) {
      while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
      if (piece.size() < 2 || piece.back() < '0' || piece.back() > '9') {
        return "theme " + id + ": \"" + std::string(piece) + "\" does not end in a one-digit level";
      }
    }
  }
  if (tols.empty()) return "theme " + id + " has no finishing reward";
  return "";
}

int RoleJson::GetCurVal() const {
  auto* query = IDQueryMgr::Ins();
  if (!query) return 0;
  int done = 0;
  for (const auto& themeId : themes) {
    if (auto* theme = dynamic_cast<ThemeJson*>(query->GetJsonData(themeId)); theme && theme->IsMaxLv()) ++done;
  }
  return done;
}

bool RoleJson::IsUnlock() const {
  auto* record = Decoration();
  return record && record->HasKey(id) && record->GetValueInt(id, 0) != 0;
}

std::string RoleJson::Check() const { return themes.empty() ? "role " + id + " has no theme" : ""; }

}  // namespace data

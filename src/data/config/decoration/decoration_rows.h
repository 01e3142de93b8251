// The decoration rows: roles ("role") own ordered themes ("theme"), whose sub-elements ("subele") the player
// upgrades with decoration stars. A theme's `subeles` holds, per theme level, the sub-element levels required
// ("subele_01_1&subele_02_1": an id, one separator and one digit). The player's levels live in the decoration
// record; the id look-up links the three kinds on first use.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/config/rows/tol.h"
#include "data/config/tables/json_base.h"

namespace data {

// One piece of a `subeles` entry: a sub-element id and the level it must reach.
struct SubEleNeed {
  std::string id;
  int level = 0;
};
std::vector<SubEleNeed> ParseSubEleEntry(std::string_view entry);

class SubEleJson : public JsonBase {
 public:
  static constexpr std::string_view kTable = "subele";
  std::vector<std::string> prefabs;
  std::vector<int> costs;
  std::string themeid;  // linked by the id look-up

  int GetCurLv() const;
  int GetMaxLv() const { return static_cast<int>(costs.size()); }
  bool IsMaxLv() const { return GetCurLv() >= GetMaxLv(); }
  float GetLvProgress() const;
  int GetCost() const;
  bool UpGradeEnable() const;
  void UpGrade() const;
  std::string Check() const;
};
BOOST_DESCRIBE_STRUCT(SubEleJson, (JsonBase), (prefabs, costs))

class ThemeJson : public JsonBase {
 public:
  static constexpr std::string_view kTable = "theme";
  std::string na;
  std::string na1;
  std::vector<std::string> subeles;
  std::vector<int> costs;
  std::string img1;
  std::string img2;
  std::vector<Tol> tols;
  // Linked by the id look-up.
  std::string roleid;
  std::vector<std::string> subeleids;
  std::string prethemeid;

  int GetCurLv() const;
  int GetMaxLv() const { return static_cast<int>(costs.size()); }
  bool IsMaxLv() const { return GetCurLv() >= GetMaxLv(); }
  float GetLvProgress() const;
  int GetCost() const;
  bool UpGradeEnable() const;
  void UpGrade() const;
  bool IsUnlock() const;
  bool IsShowUpGrade() const;
  bool IsSubEleShowUpGrade(std::string_view peleid) const;
  int GetCurVal() const;
  int GetTotalVal() const;
  Tol GetTol(float mul) const;
  void ForceToMaxLv() const;
  bool IsPopRoleThemeDialog() const { return id == "theme_01_01"; }
  std::string Check() const;

 private:
  std::vector<SubEleNeed> NeedsAtCurrentLevel() const;
  mutable int uplvcount_ = 0;
};
BOOST_DESCRIBE_STRUCT(ThemeJson, (JsonBase), (na, na1, subeles, costs, img1, img2, tols))

class RoleJson : public JsonBase {
 public:
  static constexpr std::string_view kTable = "role";
  std::string na;
  std::vector<std::string> themes;
  std::string img1;
  std::string img2;

  int GetCurVal() const;
  int GetTotalVal() const { return static_cast<int>(themes.size()); }
  bool IsFinish() const { return GetCurVal() >= GetTotalVal(); }
  bool IsUnlock() const;
  std::string Check() const;
};
BOOST_DESCRIBE_STRUCT(RoleJson, (JsonBase), (na, themes, img1, img2))

}  // namespace data

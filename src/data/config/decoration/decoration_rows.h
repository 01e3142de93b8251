// The decoration rows: roles ("role") own ordered themes ("theme"), whose sub-elements ("subele") the player
// upgrades with decoration stars; each theme's stage ("stage") says how its place looks. A theme's `subeles` holds, per
// theme level, the sub-element levels required
// ("subele_01_1&subele_02_1": an id, one separator and one digit). The player's levels live in the decoration
// record; the id look-up links the three kinds on first use.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/config/rows/tol.h"
#include "data/config/tables/json_base.h"

namespace larder {

// One piece of a `subeles` entry: a sub-element id and the level it must reach.
struct SubEleNeed {
  std::string id;
  int level = 0;
};
std::vector<SubEleNeed> ParseSubEleEntry(std::string_view entry);

// A row that the player raises level by level, paying the level's entry of `costs` in decoration stars; its
// level is kept in the decoration record under its id. Sub-elements and themes are both.
class UpgradeRow : public JsonBase {
 public:
  std::vector<int> costs;

  int GetCurLv() const;
  int GetMaxLv() const { return static_cast<int>(costs.size()); }
  bool IsMaxLv() const { return GetCurLv() >= GetMaxLv(); }
  float GetLvProgress() const;
  int GetCost() const;
  bool UpGradeEnable() const;
  void UpGrade() const;
};
BOOST_DESCRIBE_STRUCT(UpgradeRow, (JsonBase), (costs))

class SubEleJson : public UpgradeRow {
 public:
  static constexpr JsonClassLink kTable{"subele"};
  std::vector<std::string> prefabs;
  std::string themeid;  // linked by the id look-up

  std::string Check() const;
};
BOOST_DESCRIBE_STRUCT(SubEleJson, (UpgradeRow), (prefabs))

class ThemeJson : public UpgradeRow {
 public:
  static constexpr JsonClassLink kTable{"theme"};
  std::string na;
  std::string na1;
  std::vector<std::string> subeles;
  std::string img1;
  std::string img2;
  std::vector<Tol> tols;
  // Linked by the id look-up.
  std::string roleid;
  std::vector<std::string> subeleids;
  std::string prethemeid;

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
BOOST_DESCRIBE_STRUCT(ThemeJson, (UpgradeRow), (na, na1, subeles, img1, img2, tols))

class RoleJson : public JsonBase {
 public:
  static constexpr JsonClassLink kTable{"role"};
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

// One sub-element's look on its stage: what it stands on ("table", "shelf", "stand" or "bed"), its picture and the
// pictures of what joins it at levels 3 and 4.
struct StagePiece {
  std::string base;
  std::string main;
  std::string second;
  std::string third;
};
BOOST_DESCRIBE_STRUCT(StagePiece, (), (base, main, second, third))

// The stage of one theme, by theme id: the room's look, the role's figure, the theme's four sub-elements in their
// order, the figure's two speech-bubble texts and the rug's colour ("red", "green", "blue", "purple"; "" for none).
class StageJson : public JsonBase {
 public:
  static constexpr JsonClassLink kTable{"stage"};
  std::string look;
  std::string figure;
  std::vector<StagePiece> subs;
  std::vector<std::string> bubbles;
  std::string rug;

  std::string Check() const;
};
BOOST_DESCRIBE_STRUCT(StageJson, (JsonBase), (look, figure, subs, bubbles, rug))

}  // namespace larder

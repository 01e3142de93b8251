// LvConfig is one level of the "LvConfig" table: its time limit, goods counts, special cells and the knobs that
// the dynamic difficulty may move, with the small text formats packed into its fields ("1:3;2:5" deep-layer
// counts, "es=4,grp=0" minimums). Rows and their derived caches live in the table cache for the whole process.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "data/config/tables/json_base.h"
#include "framework/extensions/key_val.h"

namespace larder {

struct DifficultyAdjustment;

struct LvConfig {
  static constexpr JsonClassLink kTable{"LvConfig"};
  static constexpr std::string_view kNormalPrefix = "lv_";

  // One deep-layer pair: a layer and how many of its cells are exchanged, with the adjusted count (0 = none).
  struct Lcmx {
    int layer = 0;
    int count = 0;
    int difficultyAdjustment = 0;
    int Count() const { return difficultyAdjustment != 0 ? difficultyAdjustment : count; }
  };
  struct LayerWeight {
    int layer = 0;
    int weight = 0;
  };

  std::string lv;
  std::string lvNum;
  float time = 0;  // minutes.seconds: 1.30 is ninety seconds
  int es = 0;
  int et = 0;
  int ep = 0;
  int grp = 0;
  int ads = 0;
  int adt = 0;
  int ai = 0;
  int sec = 0;
  int ce = 0;
  int lcpt = 0;
  std::string lcmx;
  int ldpt = 0;
  std::string da;
  std::string dm;

  int GetLevelInt();
  float GetGameTimes() const;
  bool HasCollectItem() const { return ce > 0; }
  bool IsNormalLevel() const { return lv.starts_with(kNormalPrefix); }

  int Es() { return Knob("es", es); }
  int Sec() { return Knob("sec", sec); }
  int Grp() { return Knob("grp", grp); }
  int Lcpt() { return Knob("lcpt", lcpt); }
  int Ldpt() { return Knob("ldpt", ldpt); }

  std::vector<Lcmx>& GetLcmxes();
  bool HasRandomLcmx();
  // The pairs with a table count above 0, weighted by their (adjusted) count; `showDifficultyAdjustment`
  // recomputes the adjusted counts first when "lcmx" is open.
  std::vector<LayerWeight> GetRandomLcmx(bool showDifficultyAdjustment);

  bool IsDifficultyAdjustmentOpen(std::string_view code) const;
  int GetDifficultyAdjustmentInt(std::string_view code, int def);
  int GetDifficultyAdjustmentValue(std::string_view code, int def, bool useCaches = false);
  int GetDifficultyAdjustmentOffset(std::string_view code);
  void SetDifficultyAdjustmentLcmx(std::vector<Lcmx>& pairs);
  void SetDifficultyAdjustment(std::vector<DifficultyAdjustment*> rows) { difficultyAdjustmentList_ = std::move(rows); }

  std::string Check() const;

 private:
  int Knob(std::string_view code, int base);
  int levelInt_ = -1;
  std::vector<Lcmx> lcmxs_;
  std::optional<std::vector<KeyVal>> difficultyAdjustments_;
  std::vector<DifficultyAdjustment*> difficultyAdjustmentList_;
};
BOOST_DESCRIBE_STRUCT(LvConfig, (), (lv, lvNum, time, es, et, ep, grp, ads, adt, ai, sec, ce, lcpt, lcmx, ldpt, da, dm))

// Offsets the dynamic difficulty applies to the knobs of whatever level is played, by its step `ls`.
struct DifficultyAdjustment {
  static constexpr JsonClassLink kTable{"DifficultyAdjustment"};
  int ls = 0;
  std::string lc;  // "es=-1,grp=10"

  std::vector<KeyVal> GetLevelConfigs() const { return KeyVal::ParserList(lc, ",", "=", true); }
  int GetDifficultyAdjustmentValue(std::string_view code);
  std::string Check() const;

 private:
  std::optional<std::vector<std::pair<std::string, int>>> caches_;
};
BOOST_DESCRIBE_STRUCT(DifficultyAdjustment, (), (ls, lc))

// The shelf grid of a level ("LvGrid"); `rows` 0 or below is a drop-down level.
struct LvGrid {
  static constexpr JsonClassLink kTable{"LvGrid"};
  std::string lv;
  int loc = 0;
  int cols = 0;
  int rows = 0;
  std::vector<int> data;

  // The cell in column `col` and row `row`; 0 outside the grid.
  int GetData(int col, int row) const;
  bool IsDropDownLevel() const { return rows <= 0; }
  std::string Check() const;
};
BOOST_DESCRIBE_STRUCT(LvGrid, (), (lv, loc, cols, rows, data))

// One goods kind of the "item" table, with its unlock remembered in the unlock record.
struct GridItem {
  static constexpr JsonClassLink kTable{"item"};
  static constexpr std::string_view KeyGridItem = "_KGI_";
  int id = 0;
  int sa = 0;  // similar group
  std::string na;
  std::string lv;
  int ci = 0;
  int gr = 0;

  std::string GetSprite() const { return "Elements/" + na; }
  bool IsCollectItem() const { return ci > 0; }
  bool IsGreen() const { return gr > 0; }
  int GetLevelIntNum();
  std::string UnlockKey() const { return std::string(KeyGridItem) + std::to_string(id); }
  bool IsUnlock();
  void Unlock();
  std::string Check() const;

 private:
  int levelNum_ = -1;
  bool isUnlock_ = false;
  bool isLoadUnlock_ = false;
};
BOOST_DESCRIBE_STRUCT(GridItem, (), (id, sa, na, lv, ci, gr))

// Checks across the level tables: "lv_" rows numbered 1..N without gaps, a grid row for every level.
std::string CheckLevelTables(const std::vector<std::shared_ptr<LvConfig>>& levels,
                             const std::vector<std::shared_ptr<LvGrid>>* grids);

}  // namespace larder

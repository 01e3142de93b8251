// The level curve: turns the curve file and the shelf layouts into the rows of "LvConfig" and "LvGrid", the daily
// challenge's levels first, then the normal levels. The same input always gives the same rows.
#pragma once

#include <string>
#include <vector>

#include "data/config/level/lv_layout.h"

namespace larder::levels {

struct LevelRow {
  std::string lv;
  std::string lvNum = "0";
  int seconds = 120;
  int es = 1, et = 3, ep = 3, grp = 0, ads = 0, adt = 0, sec = 0, ce = 0, lcpt = 0, ldpt = 0;
  std::string lcmx, da = "0", dm;
  int layout = 0;
};

// Throws std::runtime_error naming what the curve file lacks.
std::vector<LevelRow> BuildCurve(const std::string& curveText, const std::vector<LvLayout>& layouts);
// The two tables, one row to a line.
std::string LvConfigText(const std::vector<LevelRow>& rows);
std::string LvGridText(const std::vector<LevelRow>& rows, const std::vector<LvLayout>& layouts);

}  // namespace larder::levels

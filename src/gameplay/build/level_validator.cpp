#include "gameplay/build/level_validator.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/config/level/lv_config.h"
#include "gameplay/build/level_content.h"

namespace larder {

std::vector<std::string> ValidateLevels(const std::vector<LvConfig*>& rows, const std::vector<LvGrid*>& grids,
                                        const std::vector<DifficultyAdjustment*>& steps,
                                        const std::vector<LevelBlueprint>& boards, const LevelValidation& options) {
  std::vector<std::string> out;
  if (options.requireLoopRows && rows.size() <= 300) {
    out.push_back(fmt::format("LvConfig holds {} rows; the endless loop needs more than 300", rows.size()));
  }
  int topEs = 0, topSec = 0, topGrp = 0;
  int topStep = 0;
  for (auto* s : steps) topStep = std::max(topStep, s->ls);
  for (auto* s : steps) {
    if (s->ls <= 0 || s->ls > topStep) continue;
    topEs += s->GetDifficultyAdjustmentValue("es");
    topSec += s->GetDifficultyAdjustmentValue("sec");
    topGrp += s->GetDifficultyAdjustmentValue("grp");
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    LvConfig& row = *rows[i];
    const std::string expect = "lv_" + std::to_string(i + 1);
    if (row.lv != expect) out.push_back(fmt::format("LvConfig row {}: {} where {} belongs", i + 1, row.lv, expect));
    if (row.et <= 0 || row.et % 3 != 0)
      out.push_back(fmt::format("level {}: et {} is no multiple of 3", row.lv, row.et));
    if (row.ep < 3) out.push_back(fmt::format("level {}: ep {} is below 3", row.lv, row.ep));
    const int triples = row.et / 3;
    const int green =
        static_cast<int>(static_cast<float>(row.grp + topGrp) / 100.0f * static_cast<float>((row.et - 3 * row.ce) / 3));
    const int collect = row.ce > 0 ? 1 : 0;
    const bool custom = std::any_of(boards.begin(), boards.end(), [&](const LevelBlueprint& b) {
      return b.lv == row.lv && b.kind == LevelBlueprint::Kind::Custom;
    });
    if (!custom && 2 * (row.es + topEs) + 2 * (row.sec + topSec) + green + collect > triples) {
      out.push_back(
          fmt::format("level {}: doubled, similar, green and collect kinds pass et / 3 at the top step", row.lv));
    }
    auto grid = std::find_if(grids.begin(), grids.end(), [&](LvGrid* g) { return g->lv == row.lv; });
    auto board = std::find_if(boards.begin(), boards.end(), [&](const LevelBlueprint& b) { return b.lv == row.lv; });
    if (grid == grids.end()) {
      out.push_back(fmt::format("level {}: no LvGrid row", row.lv));
      continue;
    }
    if (board == boards.end()) {
      out.push_back(fmt::format("level {}: no level object", row.lv));
      continue;
    }
    const bool drop = (*grid)->rows <= 0;
    if (drop != (board->kind == LevelBlueprint::Kind::DropDown)) {
      out.push_back(fmt::format("level {}: Solid crates belong to drop-down boards (rows 0) only", row.lv));
      continue;
    }
    int shelves = 0, singles = 0;
    for (const std::string& line : board->rows) {
      for (char c : line) {
        shelves += c == 'N' || c == 'S' ? 1 : 0;
        singles += c == 'S' ? 1 : 0;
      }
    }
    if (drop) {
      const int crates = board->dropRows * 3;
      const int blocks = (crates + 11) / 12;
      if (crates * 3 < row.et + row.ep * blocks) {
        out.push_back(
            fmt::format("level {}: {} crates cannot hold {} goods and the empty places", row.lv, crates, row.et));
      }
      if (row.ads > crates / 9) out.push_back(fmt::format("level {}: more locks than full blocks of nine", row.lv));
    } else if (board->kind == LevelBlueprint::Kind::Rows) {
      const int normals = shelves - singles;
      const int perShelf = normals > 0 ? (row.et + normals - 1) / normals : 0;
      if (singles > 0 && normals > 0 && row.et / (normals * 3 + singles) + 1 > 7) {
        out.push_back(fmt::format("level {}: a Single shelf would stack more than seven goods", row.lv));
      }
      const int lockedGoods = row.ads * (perShelf + 3);
      if (row.ads * row.adt * 3 > row.et - lockedGoods) {
        out.push_back(fmt::format("level {}: its locks need more triples than the open shelves hold", row.lv));
      }
    }
    if (board->kind == LevelBlueprint::Kind::Custom && row.ads > 0) {
      out.push_back(fmt::format("level {}: a hand-placed level carries no locks", row.lv));
    }
  }
  return out;
}

}  // namespace larder

/*
 * Checks level content by arithmetic on the table rows, without building a board. Problems are
 * gathered as text and the walk goes on, so one run reports many of them. Layouts are judged on
 * their own first; then each row is matched with its grid and layout and its counts are compared
 * with what they can hold. The sums for kinds and locks follow those of the build steps and have
 * to change along with them.
 */
#include "gameplay/build/level_validator.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/config/level/lv_config.h"
#include "data/config/level/lv_layout.h"
#include "gameplay/board/board_area.h"
#include "gameplay/build/level_content.h"

namespace larder {
namespace {

// Summed offsets to a row's es, sec and grp at one end of the difficulty steps.
struct TopStep {
  int es = 0, sec = 0, grp = 0;
};

// The offsets at the two ends of the difficulty steps: a step brings its own and those between it and 0.
std::vector<TopStep> EndOffsets(const std::vector<DifficultyAdjustment*>& steps) {
  TopStep easiest, hardest;
  for (auto* s : steps) {
    if (s->ls == 0) continue;
    // The sign of ls picks the end: steps 1 and 2 with es offsets 1 and 2 make 3 at the hardest
    // end, while step -1 counts towards the easiest. With no steps both ends stay zero, and the
    // row is checked with its plain values.
    TopStep& end = s->ls > 0 ? hardest : easiest;
    end.es += s->GetDifficultyAdjustmentValue("es");
    end.sec += s->GetDifficultyAdjustmentValue("sec");
    end.grp += s->GetDifficultyAdjustmentValue("grp");
  }
  return {easiest, hardest};
}

void CheckLayout(const LvLayout& layout, std::vector<std::string>& out) {
  if (auto problem = layout.Check(); !problem.empty()) out.push_back(problem);
  const BoardArea::Box board = LayoutBounds(layout);
  if (auto problem = BoardArea::Problem(BoardArea::LensFor(board), board, LayoutSlotWidth(layout)); !problem.empty()) {
    out.push_back(fmt::format("layout {}: {}", layout.id, problem));
  }
}

// Compares a row's goods, empty places and locks with the room on its layout. A null layout stands
// for a hand-placed level, where only the locks can be judged.
void CheckRowOnLayout(LvConfig& row, const LvGrid& grid, const LvLayout* layout, std::vector<std::string>& out) {
  const bool drop = grid.rows <= 0;
  if (!layout) {
    if (row.ads > 0) out.push_back(fmt::format("level {}: a hand-placed level carries no locks", row.lv));
    return;
  }
  if (drop != layout->IsDropDown()) {
    out.push_back(fmt::format("level {}: Solid crates belong to drop-down boards (rows 0) only", row.lv));
    // The sums below differ for the two board types, so a mismatch ends the check here.
    return;
  }
  if (drop) {
    const int crates = layout->drop * 3;
    // Rounds up to blocks of twelve crates, each of which keeps ep places empty. A drop of 10
    // gives 30 crates, 90 places and 3 blocks; with ep 3 that leaves room for 81 goods.
    const int blocks = (crates + 11) / 12;
    if (crates * 3 < row.et + row.ep * blocks) {
      out.push_back(
          fmt::format("level {}: {} crates cannot hold {} goods and the empty places", row.lv, crates, row.et));
    }
    // The build step takes one lock from each full run of nine crates, so 30 crates carry at most
    // 3.
    if (row.ads > crates / 9) out.push_back(fmt::format("level {}: more locks than full blocks of nine", row.lv));
    return;
  }
  const int singles = layout->SingleCount();
  const int normals = layout->ShelfCount() - singles;
  if (normals == 0) {
    out.push_back(fmt::format("level {}: a board of Single shelves alone has nowhere to put a goods", row.lv));
    // Leaving here also keeps the divisions by normals below from dividing by zero.
    return;
  }
  // The layout fills layer by layer: a Single takes one goods a layer, a normal shelf three less its empty places.
  const int perLayer = normals * 3 + singles - std::min(row.ep, 2 * normals);
  // Rounded up: 8 normal shelves, 2 Singles and ep 5 take 21 goods a layer, so 90 goods need 5
  // layers. At most two empty places a normal shelf are counted, so each still takes one goods.
  const int layers = perLayer > 0 ? (row.et + perLayer - 1) / perLayer : 99;
  if (singles > 0 && layers > 7) {
    out.push_back(fmt::format("level {}: a Single shelf would stack more than seven goods", row.lv));
  }
  const int perShelf = (row.et + normals - 1) / normals;
  // Estimates the goods behind locks as an even share, rounded up: 90 goods on 8 shelves make 12
  // each, so 2 locks hide 24. With adt 3 they need 2 * 3 * 3 = 18 goods cleared, and the 66
  // outside are enough.
  const int lockedGoods = row.ads * perShelf;
  if (row.ads > normals - 2)
    out.push_back(fmt::format("level {}: its locks leave fewer than two open shelves", row.lv));
  if (row.ads * row.adt * 3 > row.et - lockedGoods) {
    out.push_back(fmt::format("level {}: its locks need more triples than the open shelves hold", row.lv));
  }
}

}  // namespace

// Rows are read in table order, which the numbering and the repeated-layout check depend on. The
// pointers in the lists must not be null.
std::vector<std::string> ValidateLevels(const std::vector<LvConfig*>& rows, const std::vector<LvGrid*>& grids,
                                        const std::vector<DifficultyAdjustment*>& steps,
                                        const std::vector<LvLayout*>& layouts, const LevelValidation& options) {
  std::vector<std::string> out;
  if (options.requireLoopRows && rows.size() <= 300) {
    out.push_back(fmt::format("LvConfig holds {} rows; the endless loop needs more than 300", rows.size()));
  }
  for (LvLayout* layout : layouts) CheckLayout(*layout, out);
  const std::vector<TopStep> ends = EndOffsets(steps);
  int normal = 0;
  int lastLoc = -1;
  for (LvConfig* rowPtr : rows) {
    LvConfig& row = *rowPtr;
    if (row.IsNormalLevel()) {
      // The count moves on even when the name is wrong, so one misnamed row gives one line, while
      // a missing row shifts every normal row after it.
      const std::string expect = "lv_" + std::to_string(++normal);
      if (row.lv != expect)
        out.push_back(fmt::format("LvConfig normal row {}: {} where {} belongs", normal, row.lv, expect));
    }
    if (row.et <= 0 || row.et % 3 != 0)
      out.push_back(fmt::format("level {}: et {} is no multiple of 3", row.lv, row.et));
    if (row.ep < 3) out.push_back(fmt::format("level {}: ep {} is below 3", row.lv, row.ep));
    auto grid = std::find_if(grids.begin(), grids.end(), [&](LvGrid* g) { return g->lv == row.lv; });
    if (grid == grids.end()) {
      out.push_back(fmt::format("level {}: no LvGrid row", row.lv));
      // A row skipped here or for its missing layout leaves lastLoc alone, so the next normal row
      // is compared with the last one that was found.
      continue;
    }
    const int loc = (*grid)->loc;
    const LvLayout* layout = nullptr;
    if (loc != kHandPlacedLayout) {
      auto it = std::find_if(layouts.begin(), layouts.end(), [&](LvLayout* l) { return l->id == loc; });
      if (it == layouts.end()) {
        out.push_back(fmt::format("level {}: no layout {}", row.lv, loc));
        continue;
      }
      layout = *it;
    }
    if (row.IsNormalLevel()) {
      if (loc == lastLoc) out.push_back(fmt::format("level {}: layout {} twice running", row.lv, loc));
      lastLoc = loc;
    }
    if (layout) {
      const int triples = row.et / 3;
      const int plainTriples = (row.et - 3 * row.ce) / 3;
      const int collect = row.ce > 0 ? 1 : 0;
      // Each doubled or similar choice takes two entries, a green kind one, and the collect kind
      // one whatever ce is. With et 90, ce 1 and grp 20, es 6 and sec 6 make 12 + 12 + 5 + 1 = 30,
      // which just fits; es 7 does not.
      for (const TopStep& end : ends) {
        const int green = static_cast<int>(static_cast<float>(std::max(0, row.grp + end.grp)) / 100.0f *
                                           static_cast<float>(plainTriples));
        if (2 * std::max(0, row.es + end.es) + 2 * std::max(0, row.sec + end.sec) + green + collect > triples) {
          out.push_back(fmt::format(
              "level {}: doubled, similar, green and collect kinds pass et / 3 at an end of the steps", row.lv));
          // One line a level is enough, even when both ends overflow.
          break;
        }
      }
    }
    CheckRowOnLayout(row, **grid, layout, out);
  }
  return out;
}

}  // namespace larder

// Checks the level content against the rules a board needs to be finishable: goods in whole triples, enough
// empty places, kinds within the goods count at the top difficulty step, Solid crates only on drop-down boards
// (and enough of them), a Single's stack within seven, locks that the level's triples can open, no layout twice
// running, and every layout inside the board area at every screen height. One line per problem, naming the level
// or the layout.
#pragma once

#include <string>
#include <vector>

namespace larder {
struct LvConfig;
struct LvGrid;
struct LvLayout;
struct DifficultyAdjustment;
}  // namespace larder

namespace larder {

struct LevelValidation {
  // The endless loop reads table positions from 300 on: fewer rows than that is reported unless allowed.
  bool requireLoopRows = true;
};

std::vector<std::string> ValidateLevels(const std::vector<LvConfig*>& rows, const std::vector<LvGrid*>& grids,
                                        const std::vector<DifficultyAdjustment*>& steps,
                                        const std::vector<LvLayout*>& layouts, const LevelValidation& options = {});

}  // namespace larder

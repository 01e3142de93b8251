// The levels this build ships: each level id's board as a short blueprint (rows of shelf cells, a drop-down
// stack of crates, conveyor rows, or a hand-placed tutorial), turned into the "Levels/<id>" templates.
#pragma once

#include <string>
#include <vector>

namespace larder {

struct LevelBlueprint {
  enum class Kind { Rows, DropDown, Custom };
  std::string lv;
  Kind kind = Kind::Rows;
  // Rows, top first: 'N' normal, 'S' single, '.' nothing; a row beginning with '>' or '<' runs as a conveyor that
  // way, 'v' as a column conveyor downwards (its cells then read as a column, top first).
  std::vector<std::string> rows;
  // Drop-down: rows of three crates, row 0 in front at the bottom.
  int dropRows = 0;
};

const std::vector<LevelBlueprint>& LevelBlueprints();
// Registers every blueprint as a level template; safe to call more than once.
void RegisterShippedLevels();

}  // namespace larder

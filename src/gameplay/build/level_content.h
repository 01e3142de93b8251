// The levels this build ships. Every level id resolves to "Levels/<id>": the first level is placed by hand (the
// move tutorial); every other level is drawn from the shelf layout its LvGrid row names (`loc`), with the camera
// that the board area rules give that layout.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/world.h"
#include "gameplay/board/board_area.h"

namespace larder {

struct LvLayout;

// The `loc` of a hand-placed level: its board is code, not a layout row.
inline constexpr int kHandPlacedLayout = 0;

// The playable board of a layout in world units (the crates in play of a drop-down stack; a conveyor by its
// height alone), and the width of one of its goods slots.
BoardArea::Box LayoutBounds(const LvLayout& layout);
float LayoutSlotWidth(const LvLayout& layout);
// The level template of a layout.
engine::Template LayoutTemplate(const LvLayout& layout);
// The layout row a level is drawn from, through its LvGrid row; null for the hand-placed level or a missing row.
LvLayout* LayoutOfLevel(std::string_view lv);
// A hand-placed board: normal shelves three to a row, top row first; each shelf lists its layers front first,
// each layer its three slots' goods kinds (0 for a gap).
using HandPlacedShelf = std::vector<std::vector<int>>;
engine::Template HandPlacedTemplate(std::string id, std::vector<HandPlacedShelf> shelves);
// Registers the hand-placed level and the resolver of every other "Levels/<id>"; safe to call more than once.
void RegisterShippedLevels();

}  // namespace larder

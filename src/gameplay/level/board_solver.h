// Picks the next move on the board as a player would see it, for the drive's "solve" and the tests that play
// levels by real drags: tap a collect goods, complete a pair, make a pair, or make room. It reads the running
// state and changes nothing. Owned by nobody; a plain function over the live board.
#pragma once

#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/ref.h"

namespace larder {

class Grid;
class GameRunningData;

struct BoardMove {
  engine::Ref<Grid> from;
  engine::Ref<Grid> to;  // empty: a tap on `from` (a collect goods)
};

// `recent` holds the goods moved last, which are not moved again at once.
std::optional<BoardMove> NextBoardMove(GameRunningData& running, int turn, std::vector<int>& recent);
// The board is waiting on nothing: no goods moving, no triple resolving, no shelf sliding.
bool BoardSettled(GameRunningData& running);

}  // namespace larder

// The world leaderboards' connections to the rest of the game: what the leaderboard dialog reads (the player's
// name, avatar, level and stars, the profile-change event, the random rivals), the star record's new totals and
// the level reached after each won level.
#pragma once

#include "engine/node.h"
#include "engine/world.h"

namespace larder {

void ConnectLeaderboards(engine::World& world);
// The won-level listener, under the game's GlobalEvents node.
void AddRankingLevelEvents(engine::Node& globalEvents);

}  // namespace larder

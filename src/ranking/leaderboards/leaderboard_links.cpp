/*
 * Finds the links belonging to a world through that world's slot.
 */
#include "ranking/leaderboards/leaderboard_links.h"

#include "framework/core/world_slot.h"

namespace larder::ranking {

LeaderboardLinks& LeaderboardLinks::Of(engine::World& world) { return WorldSlot<LeaderboardLinks>::Of(world); }

}  // namespace larder::ranking

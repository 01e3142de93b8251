/*
 * Fetches the links that WorldSlot keeps for the given world.
 */
#include "platform/ports.h"

#include "framework/core/world_slot.h"

namespace larder {

PlatformLinks& PlatformLinks::Of(engine::World& world) { return WorldSlot<PlatformLinks>::Of(world); }

}  // namespace larder

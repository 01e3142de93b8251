/*
 * Looks up the links of a World through its WorldSlot.
 */
#include "analytics/ports.h"

#include "framework/core/world_slot.h"

namespace larder {

AnalyticsLinks& AnalyticsLinks::Of(engine::World& world) { return WorldSlot<AnalyticsLinks>::Of(world); }

}  // namespace larder

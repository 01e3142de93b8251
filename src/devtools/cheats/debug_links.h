// What the cheat panel reaches on the device (the ad SDK's mediation debugger), which app/ fills where there is
// one. Unfilled, its button leaves a log line saying so.
#pragma once

#include <functional>

#include "engine/world.h"
#include "framework/core/world_slot.h"

namespace larder {

struct DebugLinks {
  std::function<void()> showMediationDebugger;

  static DebugLinks& Of(engine::World& world) { return WorldSlot<DebugLinks>::Of(world); }
};

}  // namespace larder

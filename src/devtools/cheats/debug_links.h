// What the cheat panel reaches in the activities that live in later folders (the collection wheel, the royal
// pass, the flower pass) and on the device (the ad SDK's mediation debugger): functions that app/ fills as those
// parts arrive. An unfilled one leaves its button with a log line saying so.
#pragma once

#include <functional>

#include "engine/world.h"
#include "framework/core/world_slot.h"

namespace larder {

struct DebugLinks {
  std::function<void(int)> addCollect;
  std::function<void()> clearCollect;
  std::function<void(int)> addPassKeys;
  std::function<void()> clearPass;
  std::function<void(int)> addWaterDrop;
  std::function<void()> showMediationDebugger;

  static DebugLinks& Of(engine::World& world) { return WorldSlot<DebugLinks>::Of(world); }
};

}  // namespace larder

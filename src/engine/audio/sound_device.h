// The world's way to the speakers and the vibrator: the application opens both once and lends them to the game
// through this system; a world without one (tests, tools) is simply silent.
#pragma once

#include "engine/audio/audio.h"
#include "engine/audio/haptics.h"
#include "engine/world.h"

namespace engine {

class SoundDevice final : public FrameSystem {
 public:
  static SoundDevice* Of(World& world) { return world.GetSystem<SoundDevice>(); }
  Audio audio;
  Haptics haptics;
  void Update(World&) override {}
};

}  // namespace engine

// The start hook: whatever scene the game is asked to open first, it continues in "MainLoadingScene" (where the
// persistent managers are made), except the developer scene of the auto-play bot. app/ installs it.
#pragma once

#include "engine/world.h"

namespace larder {

class DefaultSceneConfig {
 public:
  DefaultSceneConfig() = delete;
  // Registers the hook to run once, before the first scene is built.
  static void Install(engine::World& world);

 private:
  static void Initialize(engine::World& world);
};

}  // namespace larder

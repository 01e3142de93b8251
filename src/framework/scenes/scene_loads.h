// The one way the game changes scene: a plain switch between frames, or a background load held at 0.9 until
// activation is allowed. Both restore the time scale to 1 first, since a scene change asked for while a
// tutorial step holds the game at 0 would otherwise never finish its loading screen.
#pragma once

#include <memory>
#include <string_view>

#include "engine/routine.h"
#include "engine/world.h"

namespace larder {

class SceneLoads {
 public:
  SceneLoads() = delete;
  static void Load(engine::World& world, std::string_view sceneName);
  // Activation is held back: the caller allows it.
  static std::shared_ptr<engine::SceneLoad> LoadAsync(engine::World& world, std::string_view sceneName,
                                                      engine::LoadSceneMode mode = engine::LoadSceneMode::Single);
  // Waits, on its owner, until the load is done: the scene switched, or built beside the open one.
  static engine::Routine WaitUntilDone(std::shared_ptr<engine::SceneLoad> load);
};

}  // namespace larder

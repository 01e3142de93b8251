/*
 * Registers a start hook that loads kMainLoadingScene unless the world already opens there or in
 * kAutomationTestScene.
 */
#include "framework/scenes/default_scene_config.h"

#include <string>

#include "framework/scenes/scene_loads.h"
#include "framework/scenes/scene_names.h"

namespace larder {

void DefaultSceneConfig::Install(engine::World& world) { world.AddStartHook(&DefaultSceneConfig::Initialize); }

void DefaultSceneConfig::Initialize(engine::World& world) {
  const std::string& opening = world.ActiveSceneName();
  // Without the second test the loading scene would be requested again while it is already the
  // opening one.
  if (opening == kAutomationTestScene || opening == kMainLoadingScene) return;
  SceneLoads::Load(world, kMainLoadingScene);
}

}  // namespace larder

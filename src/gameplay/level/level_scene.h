// The gameplay half of the level scene "GameScene": the camera and backdrop, the running state, the controller
// with its build steps, the resource manager and its templates, the board effects, the drag input and the
// booster dispatch with its seven clips and hints. The HUD is built beside it by the app.
#pragma once

#include <string>

#include "engine/node.h"

namespace larder {

// Scene data of the controller: the level built when no level configuration says otherwise, and a fixed seed.
struct LevelSceneOptions {
  std::string levelId = "lv_1";
  int seed = -1;
};

void BuildLevelScene(engine::Node& root, const LevelSceneOptions& options = {});

}  // namespace larder

// The gameplay half of the level scene "GameScene": the camera and backdrop, the running state, the controller
// with its build steps, the resource manager and its templates, the board effects, the drag input and the
// booster dispatch with its seven clips and hints. The HUD is built beside it by the app.
#pragma once

#include "engine/node.h"

namespace larder {

struct LevelSceneParts {
  engine::Node* effectsCanvas = nullptr;
};

LevelSceneParts BuildLevelScene(engine::Node& root);

}  // namespace larder

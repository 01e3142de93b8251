// The level scene "GameScene": the board of the gameplay folder with the level's HUD, its tutorials and the
// scene's dialogs and, until the level-flow dialogs exist, a plain end-of-level panel and pause panel that
// connect the gameplay's ports.
#pragma once

#include "engine/node.h"

namespace larder {

void BuildGameScene(engine::Node& root);

}  // namespace larder

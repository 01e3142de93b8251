// The level scene "GameScene": the board of the gameplay folder with the level's HUD, its tutorials, the
// level-flow dialogs and the scene's other dialogs, connected to the gameplay's ports.
#pragma once

#include "engine/node.h"

namespace larder {

void BuildGameScene(engine::Node& root);

}  // namespace larder

// The level scene's tutorials put together: the controller with one adapter per tutorial level, the hand that
// sweeps over the board, the collect lesson's pointer and line, the finger and ring over a booster button, and
// the new-feature panels. BuildLevelTutorials adds them under the scene's root, over the HUD it is given.
#pragma once

#include "engine/node.h"

namespace larder {

class LevelHud;
class GameGuideLogic;

GameGuideLogic& BuildLevelTutorials(engine::Node& root, LevelHud& hud);

}  // namespace larder

// Pieces that several level-flow dialogs show: the tray of the three pre-level booster slots, a booster's icon,
// the "lost" line of a loss page and a step of the win streak.
#pragma once

#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/ref.h"

namespace larder {

class LvPropSelItem;
class UITexts;

// The icon of an item id ("tol_03" a hammer); the coin for an unknown one.
std::string ToolSprite(const std::string& toolId);

// A tray with the hammer, the extra time and the double stars slots; `slots` receives them in that order.
engine::Node& PreLevelTray(engine::Node& parent, std::vector<engine::Ref<LvPropSelItem>>& slots, float width = 780);

// A line of a loss page: an icon and a red "-n".
struct LostLine {
  engine::Node* node = nullptr;
  engine::Node* icon = nullptr;
  UITexts* text = nullptr;
};
LostLine LostItemLine(engine::Node& parent, const std::string& name, const std::string& sprite);

// A step of the win streak under `row`: `step` lightning marks (1 to 3) over its time bonus, whose text it answers
// (empty); `side` is the cell's width and height.
UITexts& StreakStepCell(engine::Node& row, int step, float side);

}  // namespace larder

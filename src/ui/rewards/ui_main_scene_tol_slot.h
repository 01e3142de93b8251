// UIMainSceneTolSlot shows one reward on the home screen's flights and dialogs: the item's picture (one picture
// state per item id, named by the id) with its amount, or for a timed reward its duration. It belongs to its node.
#pragma once

#include "data/config/rows/tol.h"
#include "engine/component.h"
#include "engine/node.h"

namespace larder {

class GameObjectState;
class NodeStateSingleConfig;
class UITexts;

class UIMainSceneTolSlot : public engine::Component {
 public:
  engine::Ref<NodeStateSingleConfig> singleConfig;
  engine::Ref<GameObjectState> objectState;
  engine::Ref<UITexts> itemCount;
  engine::Ref<UITexts> itemTimes;

  void UpdateUI(const Tol& tol);
};

// The game's reward cell as a slot with a picture state for every item of the game's sprite table.
UIMainSceneTolSlot& TolSlot(engine::Node& parent, float size = 170);

}  // namespace larder

// The smaller reward and profile pieces: a prize icon's amount ("X5" or a duration), a plain icon-and-text slot,
// one avatar of the avatar picker, and the marker of collectible element templates. Each belongs to its node.
#pragma once

#include <functional>
#include <vector>

#include "data/config/rows/tol.h"
#include "engine/canvas/image.h"
#include "engine/component.h"
#include "framework/core/named_template.h"

namespace larder {

class UITexts;
class GameObjectState;

class PrizeIconItem : public engine::Component {
 public:
  engine::Ref<UITexts> numText;
  Tol prizetol;
  void UpdateUI();
};

// The reward-icon templates of the asset look-up, one per prize key, for its lists: on the game's reward tile,
// bare, and bare and small.
enum class PrizeIconLook { Tile, Bare, BareMini };
std::vector<NamedTemplate> PrizeIconTemplates(PrizeIconLook look);

class UIItemSlot : public engine::Component {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<UITexts> itemText;
};

class UIUserAvaterSlot : public engine::Component {
 public:
  engine::Ref<engine::Image> image;
  engine::Ref<GameObjectState> state;
  std::function<void()> OnButtonClickAction;
  void OnButtonClick() const {
    if (OnButtonClickAction) OnButtonClickAction();
  }
};

class CollectEle : public engine::Component {};

}  // namespace larder

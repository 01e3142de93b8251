// A bar of shop tiles of which only a few, chosen at random among those that can still be bought, are shown.
// It decides at creation, before the tiles' first frames; each tile's own hide rule still applies afterwards.
// Belongs to the bar's node; the tiles are its descendants.
#pragma once

#include <vector>

#include "engine/component.h"

namespace larder {

class UIShopItemPack;

class UIShopItemBar final : public engine::Component {
 public:
  std::vector<engine::Ref<UIShopItemPack>> itemPacks;
  int showItem = 3;

  // Switches the tiles off but for at most `showItem` buyable ones; called when the bar is made.
  void Choose();

  int ExecutionOrder() const override { return -1; }

 protected:
  void OnCreate() override { Choose(); }
};

}  // namespace larder

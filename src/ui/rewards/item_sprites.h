// A screen's table from item ids to their icons. The game's own table (GameItemSprites) gives every reward
// item an icon; chests share the one of "tolP". Belongs to the screen's node.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

namespace larder {

class ItemSprites : public engine::Component {
 public:
  struct ItemSpritePack {
    std::string itemID;
    std::string itemSprite;
  };
  std::vector<ItemSpritePack> itemSprites;

  // The sprite of the first pack whose id equals `key`; empty when none does.
  std::string GetSprite(const std::string& key) const;
};

// Every reward item's icon.
std::vector<ItemSprites::ItemSpritePack> GameItemSprites();

}  // namespace larder

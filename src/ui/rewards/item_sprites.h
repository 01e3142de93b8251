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

class TableManager;
// "" when every item id the tables can put into a cell has its icon, else the first that has none.
std::string CheckTableItemSprites(TableManager& m);
// Registers that check with the tables' load-time checks, once.
void AddItemSpriteTableChecks();

}  // namespace larder

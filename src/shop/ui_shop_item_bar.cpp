/*
 * Narrows a bar to a random few: tiles without a row that can be bought go dark first, then random
 * candidates follow until no more than showItem are left.
 */
#include "shop/ui_shop_item_bar.h"

#include "engine/node.h"
#include "engine/world.h"
#include "framework/extensions/list_extensions.h"
#include "platform/purchase/shop_json.h"
#include "shop/ui_shop_item_pack.h"

namespace larder {

void UIShopItemBar::Choose() {
  std::vector<UIShopItemPack*> candidates;
  for (auto& ref : itemPacks) {
    UIShopItemPack* tile = ref.Get();
    if (!tile) continue;
    ShopJson* row = tile->GetShopJson();
    if (row && row->IsBuyEnable()) {
      candidates.push_back(tile);
    } else {
      tile->Host().SetActive(false);
    }
  }
  // With five candidates and showItem 3, two rounds run; a negative showItem counts as 0 and
  // leaves none on.
  while (static_cast<int>(candidates.size()) > std::max(0, showItem)) {
    ListExtensions::Shuffle(candidates, GetWorld().Rng(), 1);
    candidates.back()->Host().SetActive(false);
    candidates.pop_back();
  }
}

}  // namespace larder

/*
 * Fills a shop tile from its table row and passes the buy tap on to the shop dialog. A refresh
 * clears the reward cells before building them again, so UpdateUI can be called repeatedly.
 */
#include "offers/flowers/flower_shop_item_pack.h"

#include <algorithm>

#include "engine/world.h"
#include "offers/flowers/flower_dialogs.h"
#include "offers/flowers/flower_shop_json.h"
#include "ui/rewards/item_sprites.h"
#include "ui/rewards/ui_item_tol.h"
#include "ui/text/ui_text_base.h"

namespace larder {

FlowerShopJson* FlowerShopItemPack::GetFlowerShopJson() {
  // Only a found row is kept; a miss is looked up again on the next call.
  if (!_flowerShopJson) _flowerShopJson = FlowerShopJson::Get(shopJsonId);
  return _flowerShopJson;
}

void FlowerShopItemPack::UpdateUI() {
  FlowerShopJson* row = GetFlowerShopJson();
  if (!row) return;
  // A video pack's button tells of its video; a paid one shows the store's price.
  if (price && row->type != ShopJson::Video) price->SetText(row->GetPrice());
  int gold = 0;
  if (itemLayout) {
    GetWorld().DestroyChildren(*itemLayout);
    auto* sprites = itemLayout->Get<ItemSprites>();
    if (!sprites) {
      sprites = &itemLayout->Add<ItemSprites>();
      sprites->itemSprites = GameItemSprites();
    }
    for (const Tol& t : row->tol) {
      if (t.id.empty()) continue;
      // Gold gets no cell but is summed into one figure: entries of 100 and 50 show as 150.
      if (t.id == "tol_01") {
        gold += t.sm;
        continue;
      }
      ItemCell(*itemLayout, sprites, 120).UpdateUI(t);
    }
  } else {
    for (const Tol& t : row->tol) gold += t.id == "tol_01" ? t.sm : 0;
  }
  if (tol_01) {
    tol_01->Host().SetActive(gold > 0);
    tol_01->SetText(std::to_string(gold));
  }
  // The two icons are opposites, so a pack without gold shows the gift.
  if (goldIcon) goldIcon->SetActive(gold > 0);
  if (giftIcon) giftIcon->SetActive(gold <= 0);
}

bool FlowerShopItemPack::HasTol(const std::string& id) {
  const FlowerShopJson* row = GetFlowerShopJson();
  return row && std::any_of(row->tol.begin(), row->tol.end(), [&](const Tol& t) { return t.id == id; });
}

void FlowerShopItemPack::OnBuyClick() {
  if (GetFlowerShopJson()) FlowerShopDialog::Buy(shopJsonId);
}

}  // namespace larder

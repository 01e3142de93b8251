// One offer tile of the shop: it shows one "shop" row through the parts attached to it (price button, rewards,
// countdowns) and hides itself once the row may no longer be shown. Buying goes through the row, which grants
// first; the tile then shows what was granted. The tile and its parts belong to the tile's node; the row belongs
// to the table manager.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "shop/shop_type.h"

namespace larder {

class ShopJson;
class UIShopItemPack;

// The base of a tile's parts. Each part sits on a node of its own below the tile, so that the listeners it
// registers (one per owner node) do not replace the tile's.
class UIShopItemPackAdapter : public engine::Component {
 public:
  engine::Ref<UIShopItemPack> shopItemPack;
  ShopJson* shopJson = nullptr;

  // Stores the tile and the row, then runs OnPartStart.
  virtual void InitStart(UIShopItemPack& pack, ShopJson* row);
  virtual void OnPartStart() {}
  virtual void UpdateUI() = 0;
};

class UIShopItemPack : public engine::Component {
 public:
  // The nickname of the premium pass purchase dialog, which a pass pack opens instead of the store.
  static constexpr const char* kPassDialog = "0015";

  std::string shopJsonId;
  ShopTypeEnum shopType = ShopTypeEnum::None;
  bool autoHide = false;
  std::vector<engine::Ref<UIShopItemPackAdapter>> adapters;
  bool debug = false;
  ShopJson* shopJson = nullptr;

  // Whether a tile of this row is hidden now: bought once-only with autoHide, bought hide-when-bought, or past
  // its time limit.
  static bool IsHidden(const ShopJson& row, bool autoHide);

  virtual ShopJson* GetShopJson();
  void UpdateUI();
  void OnBuyClick();
  bool HasTol(std::string_view id) const;
  void OnShopItemPurchaseComplete();

 protected:
  void OnStart() override;
};

// Buys `row` through the store or a video; the row grants first, then `owner` (while it lives) hears
// OnShopItemPurchaseComplete.
template <class T>
void BuyShopRow(ShopJson& row, T& owner);
// Ends a purchase on screen: the row's finish and the pop-up that shows what it granted.
void ShowShopRowGranted(ShopJson& row);

}  // namespace larder

#include "platform/purchase/shop_json.h"

namespace larder {

template <class T>
void BuyShopRow(ShopJson& row, T& owner) {
  engine::Ref<T> self(&owner);
  row.StartPurchase(
      [self] {
        if (self) self->OnShopItemPurchaseComplete();
      },
      true);
}

}  // namespace larder

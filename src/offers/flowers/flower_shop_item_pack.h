// One pack tile of the flower shop: its gold, its other rewards as cells, its price and its buy button. The
// tile shows its row of the "flowershop" table by itself and buys it through the shop dialog's purchase, which
// grants the pack whether or not the shop is still open.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/node.h"

namespace larder {

class FlowerShopJson;
class UITexts;

class FlowerShopItemPack : public engine::Component {
 public:
  std::string shopJsonId;
  engine::Ref<UITexts> tol_01, price;
  engine::Ref<engine::Node> itemLayout, goldIcon, giftIcon;

  // The tile's row; null (logged once by the table) when the table has none.
  virtual FlowerShopJson* GetFlowerShopJson();
  void UpdateUI();
  void OnBuyClick();
  // Whether the pack's rewards hold `id`.
  bool HasTol(const std::string& id);

 protected:
  void OnStart() override { UpdateUI(); }

 private:
  FlowerShopJson* _flowerShopJson = nullptr;
};

}  // namespace larder

// The second shop page set's tiles: each shows one "shop" row with its price, what it gives and a buy state
// (0 buyable, 1 not buyable now, and for a gold pack 2 buyable for a video), and buys it through the row, which
// grants first; the tile then shows what was granted. The gift-pack, pass and VIP tiles refresh on every purchase;
// the gold-pack tile after its own purchase and when a new day opens its daily row again. Each tile belongs to
// its node; the row to the table manager.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/node.h"

namespace larder {

class ItemSprites;
class NodeStateSingleConfig;
class ShopJson;
class UITexts;

class ShopItem : public engine::Component {
 public:
  // The nickname of the premium pass purchase dialog, which the pass tile opens.
  static constexpr const char* kPassDialog = "0015";

  std::string shopItemId;
  ShopJson* shopJson = nullptr;

  virtual void SetUpData() = 0;
  virtual void UpdateUI() = 0;
  virtual void OnBuyClick();
  virtual void OnShopItemPurchaseComplete();

 protected:
  void OnStart() override;
  // Trims the id and looks the row up; logs and answers false when the table has no such row.
  bool FindRow();
  // Whether the tile refreshes on every change of the purchase record.
  virtual bool ListensToPurchases() const { return true; }
  void SetBuyState(NodeStateSingleConfig* state, int index) const;
};

// The seven gift-pack tiles behave alike: the price, the coins, the other rewards and whether it can be bought.
class ShopGiftPackItem : public ShopItem {
 public:
  engine::Ref<UITexts> costText;
  engine::Ref<UITexts> goldText;
  engine::Ref<engine::Node> prizeParent;
  engine::Ref<NodeStateSingleConfig> buyState;
  // Where the reward cells take their icons from.
  engine::Ref<ItemSprites> sprites;

  void SetUpData() override;
  void UpdateUI() override;
  void OnShopItemPurchaseComplete() override;

 private:
  bool filled_ = false;
};

class ShopGiftPackItem1 final : public ShopGiftPackItem {};
class ShopGiftPackItem2 final : public ShopGiftPackItem {};
class ShopGiftPackItem3 final : public ShopGiftPackItem {};
class ShopGiftPackItem4 final : public ShopGiftPackItem {};
class ShopGiftPackItem5 final : public ShopGiftPackItem {};
class ShopGiftPackItem6 final : public ShopGiftPackItem {};
// Also builds the row's list of rewards other than gold when it sets up.
class ShopGiftPackItem7 final : public ShopGiftPackItem {
 public:
  void SetUpData() override;
};

// The premium pass: its purchase dialog sells it.
class ShopPassItem final : public ShopItem {
 public:
  engine::Ref<NodeStateSingleConfig> buyState;

  void SetUpData() override;
  void UpdateUI() override;
  void OnBuyClick() override;
};

class ShopVipItem final : public ShopItem {
 public:
  engine::Ref<UITexts> prizeText;
  engine::Ref<UITexts> costText;
  engine::Ref<NodeStateSingleConfig> buyState;

  void SetUpData() override;
  void UpdateUI() override;
  void OnShopItemPurchaseComplete() override;
};

class ShopGoldPackItem final : public ShopItem {
 public:
  engine::Ref<UITexts> prizeText;
  engine::Ref<UITexts> costText;
  engine::Ref<NodeStateSingleConfig> buyState;

  void SetUpData() override;
  void UpdateUI() override;
  void OnShopItemPurchaseComplete() override;

 protected:
  bool ListensToPurchases() const override { return false; }
  void OnUpdate() override;

 private:
  double shownDay_ = -1;
};

}  // namespace larder

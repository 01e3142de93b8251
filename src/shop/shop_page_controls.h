// The controls of the second shop page set: ActivityPageCtrl sets up the page's tiles and shows those the scene
// chose; MainSceneShopUI scrolls the page to a section, marked by ShopPanel; ScrollTabCtrl keeps which of the
// page's tabs is selected (tab 1 jumps to the pass section, tab 2 brings back the dialogs the shop moved aside).
// Each belongs to its node; MainSceneShopUI::Ins is the last one made.
#pragma once

#include <vector>

#include "engine/component.h"
#include "framework/core/singleton.h"
#include "shop/shop_type.h"

namespace engine {
class ScrollRect;
}

namespace larder {

class ShopItem;

class ActivityPageCtrl final : public engine::Component {
 public:
  static constexpr float kSecondRefresh = 0.2f;

  std::vector<engine::Ref<ShopItem>> shopItems;
  std::vector<engine::Ref<ShopItem>> showshopItems;
  std::vector<engine::Ref<ShopItem>> shopItems1, shopItems2, shopItems3;

  void UpdateUI();

 protected:
  void OnStart() override;
};

class ShopPanel final : public engine::Component {
 public:
  ShopTypeEnum shopType = ShopTypeEnum::None;
};

class MainSceneShopUI final : public engine::Component, public Singleton<MainSceneShopUI> {
 public:
  engine::Ref<engine::ScrollRect> scrollRect;
  std::vector<engine::Ref<ShopPanel>> shopPanels;
  ShopTypeEnum selkey = ShopTypeEnum::冬日通行证;

  void JumpTo(ShopTypeEnum key);
  void JumpTo(int key) { JumpTo(static_cast<ShopTypeEnum>(key)); }
  // The panel the page would snap to; null when none.
  ShopPanel* JumpTarget(ShopTypeEnum key) const;

 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::LastWins); }
  void OnDestroy() override { ReleaseIns(*this); }
};

class ScrollTabCtrl final : public engine::Component {
 public:
  static constexpr float MOVE_SPEED = 1.0f;
  static constexpr float SMOOTH_TIME = 0.2f;

  int tabCount = 2;
  engine::Ref<engine::Node> m_Scrollbar;         // NOLINT(readability-identifier-naming): the pager keeps these names
  engine::Ref<engine::ScrollRect> m_ScrollRect;  // NOLINT(readability-identifier-naming)
  int mTargetIdx = 1;

  // `value` is the 1-based tab number.
  void OnButtonClick(int value);

 protected:
  void OnStart() override { OnButtonClick(2); }
};

}  // namespace larder

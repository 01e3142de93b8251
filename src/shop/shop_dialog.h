// The shop: one scrolling list of pack tiles in sections. It opens as the dialog "0001" from any scene that
// lists it, and the home scene embeds the same page as its shop tab (BuildShopPage); the embedded page shows no
// close button unless Open was called just before. It can scroll to a section or to the first offers that can
// still be bought. ShopArrow is a one-time hint over the list. Both belong to the page's node.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "shop/shop_type.h"
#include "ui/dialogs/ui_dialog_adapter.h"

namespace engine {
class ScrollRect;
}

namespace larder {

class UIShopItemPack;

class ShopDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0001";

  engine::Ref<engine::ScrollRect> scrollRect;
  std::vector<engine::Ref<UIShopItemPack>> shopItemPacks;
  ShopTypeEnum selkey = ShopTypeEnum::冬日通行证;
  engine::Ref<engine::Node> closeButton;
  bool countflag = false;

  // Seconds since the shop was opened, and where it was opened from.
  static inline int playtime = 0;
  static inline std::string shop_source;
  static inline bool isShowCloseDialog = false;
  static inline engine::Ref<ShopDialog> Ins;

  // Opens "0001" at the section `key` with its close button.
  static ShopDialog* Open(ShopTypeEnum key, bool countflag, const std::string& shop_source);

  void OnInitParam(const UiParams& uiParams) override;
  void OnInitUI() override;
  void JumpTo(ShopTypeEnum key);
  void JumpTo(int key) { JumpTo(static_cast<ShopTypeEnum>(key)); }
  void ShowAnyCanBuy();
  // The tile the list would scroll to; null when none.
  UIShopItemPack* JumpTarget(ShopTypeEnum key) const;
  UIShopItemPack* AnyCanBuyTarget() const;

 protected:
  void OnCreate() override;

 private:
  void Snap(UIShopItemPack* tile);
  void CheckPop() {}
  void TimeCount();
};

class ShopArrow final : public engine::Component {
 public:
  engine::Ref<engine::ScrollRect> scrollRect;
  // The arrow that is shown and hidden.
  engine::Ref<engine::Node> arrow;
  float mark = 0.985f;
  int showCount = 0;
  int maxCount = 1;
  bool hasADRedPoint = false;

  void OnScrollChanged(float positionY);
  void SetADGoldRedPoint(bool hasRedPoint) { hasADRedPoint = hasRedPoint; }
  void ResetShowCount() { showCount = 0; }
};

}  // namespace larder

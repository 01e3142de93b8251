// The shop's page as scenes take it: the template of the dialog "0001", which every scene that sells lists, and
// the page the home scene embeds in its shop tab. The page fills the node it is built under; build it inside a
// scene template (or World::Batch), so that its random bar chooses once its tiles are made.
//
//   ShopPage page = BuildShopPage(shopTab);
//   page.shop.JumpTo(ShopTypeEnum::金币礼包);                  // or page.shop.ShowAnyCanBuy()
//   page.videoCoins->OnIsBuyEnabledEvent.AddListener(...);     // the tab's red point
#pragma once

#include "engine/node.h"
#include "ui/dialogs/ui_dialog_mgr.h"

namespace larder {

class ShopArrow;
class ShopDialog;
class UIShopPurchaseButton;

struct ShopPage {
  ShopDialog& shop;
  ShopArrow& arrow;
  // The free-coins video tile's button, whose buy-enabled and purchased events drive a red point.
  UIShopPurchaseButton* videoCoins = nullptr;
};

ShopPage BuildShopPage(engine::Node& parent);
DialogTemplate ShopDialogTemplate();

}  // namespace larder

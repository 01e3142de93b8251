/*
 * Decides which tiles show, which section the page scrolls to and which tab is selected. Tiles are
 * set up once on start, before the first refresh. A new tab goes through ScrollTabCtrl, which
 * calls the page or the dialog manager if there is one.
 */
#include "shop/shop_page_controls.h"

#include "engine/canvas/scroll_rect.h"
#include "engine/node.h"
#include "framework/extensions/game_extensions.h"
#include "shop/shop_item.h"
#include "ui/dialogs/ui_dialog_mgr.h"

namespace larder {

void ActivityPageCtrl::OnStart() {
  for (auto& item : shopItems) {
    if (ShopItem* tile = item.Get()) tile->SetUpData();
  }
  UpdateUI();
  Delay(kSecondRefresh, [self = engine::Ref<ActivityPageCtrl>(this)] {
    if (self) self->UpdateUI();
  });
}

void ActivityPageCtrl::UpdateUI() {
  // Hiding comes first, so a tile in both lists ends up shown and one only in shopItems stays
  // hidden.
  for (auto& item : shopItems) {
    if (ShopItem* tile = item.Get()) tile->Host().SetActive(false);
  }
  for (auto& item : showshopItems) {
    if (ShopItem* tile = item.Get()) tile->Host().SetActive(true);
  }
}

ShopPanel* MainSceneShopUI::JumpTarget(ShopTypeEnum key) const {
  for (const auto& panel : shopPanels) {
    if (panel && panel->shopType == key) return panel.Get();
  }
  return nullptr;
}

void MainSceneShopUI::JumpTo(ShopTypeEnum key) {
  selkey = key;
  if (ShopPanel* panel = JumpTarget(key)) GameExtensions::SnapTo(scrollRect.Get(), panel, 0, 0);
}

void ScrollTabCtrl::OnButtonClick(int value) {
  // On start the value is 2 while mTargetIdx is still 1, so that first call gets past this check.
  if (value == mTargetIdx) return;
  if (value == 2) {
    if (UIDialogMgr* dialogs = UIDialogMgr::Ins()) dialogs->MoveAllDialogDisPlay();
  } else if (value == 1) {
    if (MainSceneShopUI* page = MainSceneShopUI::Ins()) page->JumpTo(ShopTypeEnum::冬日通行证);
  }
  mTargetIdx = value;
}

}  // namespace larder

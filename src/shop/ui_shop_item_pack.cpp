/*
 * Drives an offer tile from its start to the pop-up after a purchase. At start the tile fetches
 * its row, listens for the row's changes and starts its parts; from then on a state change, a
 * closed pass dialog or a finished purchase leads back to UpdateUI. That method tests the hide
 * rule again before it refreshes the parts. Nothing here switches a hidden tile on again.
 */
#include "shop/ui_shop_item_pack.h"

#include <algorithm>

#include "data/config/key_words.h"
#include "data/records/record_env.h"
#include "engine/log.h"
#include "engine/node.h"
#include "platform/purchase/shop_json.h"
#include "ui/dialogs/ui_dialog_adapter.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/reward_dialogs/prize_dialog_multiple.h"

namespace larder {

void UIShopItemPackAdapter::InitStart(UIShopItemPack& pack, ShopJson* row) {
  shopItemPack = &pack;
  shopJson = row;
  OnPartStart();
}

// The time limit is compared strictly: with a limit of 100 seconds a tile still shows at 100 and
// is hidden from 101. Without autoHide, a bought Once row is hidden only by its time limit.
bool UIShopItemPack::IsHidden(const ShopJson& row, bool autoHide) {
  const bool bought = row.IsPurchased();
  if (bought && row.con == ShopJson::Once && autoHide) return true;
  if (bought && row.con == ShopJson::HideWhenBought) return true;
  return row.HasTimeLimited() && RecordEnv::Now().seconds > row.GetTimeLimit().seconds;
}

ShopJson* UIShopItemPack::GetShopJson() {
  if (!shopJson) shopJson = ShopJson::GetShopJson(shopJsonId);
  return shopJson;
}

void UIShopItemPack::OnStart() {
  ShopJson* row = GetShopJson();
  if (!row) {
    engine::Log::Warning("UIShopItemPack : table shop has no row {}; the tile {} stays empty", shopJsonId,
                         Host().Path());
    return;
  }
  if (IsHidden(*row, autoHide)) {
    Host().SetActive(false);
  } else {
    // The listener holds a Ref and tests it, because the row can report a change after the tile is
    // gone.
    engine::Ref<UIShopItemPack> self(this);
    row->GetOnStateChangedEvent().AddListener(*this, [self] {
      if (self) self->UpdateUI();
    });
  }
  // Parts get the tile and the row before the first UpdateUI below, so a part's refresh can count
  // on both being set. They are started even when the tile has just been hidden.
  for (auto& part : adapters) {
    if (UIShopItemPackAdapter* p = part.Get()) p->InitStart(*this, row);
  }
  UpdateUI();
}

void UIShopItemPack::UpdateUI() {
  ShopJson* row = GetShopJson();
  if (!row) return;
  if (IsHidden(*row, autoHide)) {
    Host().SetActive(false);
    return;
  }
  for (auto& part : adapters) {
    if (UIShopItemPackAdapter* p = part.Get()) p->UpdateUI();
  }
}

// Reads the stored row without fetching it, so the answer is false until GetShopJson has set it;
// OnBuyClick fetches first for that reason.
bool UIShopItemPack::HasTol(std::string_view id) const {
  return shopJson && std::any_of(shopJson->tol.begin(), shopJson->tol.end(), [id](const Tol& t) { return t.id == id; });
}

void UIShopItemPack::OnBuyClick() {
  ShopJson* row = GetShopJson();
  if (!row) return;
  if (HasTol(KeyWords::Tool_Pass)) {
    UIDialogMgr* mgr = UIDialogMgr::Ins();
    // The pass dialog sells the row itself; a scene without it sells the pass straight from the tile.
    if (mgr && mgr->GetDialogByNickName(kPassDialog)) {
      engine::Ref<UIShopItemPack> self(this);
      if (UIDialogAdapter* pass = mgr->ShowDialogByNickName(kPassDialog)) {
        pass->OnCloseFinishAction = [self] {
          if (self) self->UpdateUI();
        };
      }
      return;
    }
  }
  BuyShopRow(*row, *this);
}

void UIShopItemPack::OnShopItemPurchaseComplete() {
  if (ShopJson* row = GetShopJson()) ShowShopRowGranted(*row);
  UpdateUI();
}

void ShowShopRowGranted(ShopJson& row) {
  row.FinishPurchase();
  PrizeDialogMultiple::Open(row.tol, false, nullptr);
}

}  // namespace larder

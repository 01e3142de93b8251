#include "shop/newbie_pack.h"

#include "data/records/record_env.h"
#include "platform/purchase/shop_json.h"
#include "shop/ui_shop_item_pack.h"
#include "ui/text/ui_clocks.h"
#include "ui/text/ui_text_base.h"

namespace larder {

NewbiePackDialog* NewbiePackDialog::Open() { return UIDialogMgr::Open<NewbiePackDialog>(kNickName); }

void NewbiePackDialog::OnInitUI() {
  shopJson = ShopJson::GetShopJson(shopJsonId);
  if (!shopJson) return;
  engine::Ref<NewbiePackDialog> self(this);
  shopJson->GetOnStateChangedEvent().AddListener(*this, [self] {
    if (self) self->UpdateUI();
  });
  UpdateUI();
  if (UIDateTimeWidget* clock = dateTimeWidget.Get()) clock->SetDateTimeCountDown(shopJson->GetTimeLimit());
}

void NewbiePackDialog::UpdateUI() {
  if (shopJson && priceText) priceText->SetText(shopJson->GetPrice());
}

void NewbiePackDialog::OnClickBuyButton() {
  if (shopJson && shopJson->IsBuyEnable()) BuyShopRow(*shopJson, *this);
}

void NewbiePackDialog::OnShopItemPurchaseComplete() {
  if (!shopJson) return;
  CloseDialog();
  ShowShopRowGranted(*shopJson);
}

void NewbiePackMainSceneIcon::OnIconStart() {
  ShopJson* row = ShopJson::GetShopJson(NewbiePackDialog::kRowId);
  UIDateTimeWidget* clock = dateTimeWidget.Get();
  if (!row || !clock) return;
  clock->SetDateTimeCountDown(row->GetTimeLimit());
  engine::Ref<NewbiePackMainSceneIcon> self(this);
  clock->GetOnPassTimeEvent().AddListener(*this, [self] {
    if (self) self->OnUpdateIconState();
  });
}

void NewbiePackMainSceneIcon::OnUpdateIconState() {
  ShopJson* row = ShopJson::GetShopJson(NewbiePackDialog::kRowId);
  if (!row || !row->HasTimeLimited()) {
    Host().SetActive(false);
    return;
  }
  Host().SetActive(RecordEnv::Now().seconds < row->GetTimeLimit().seconds);
}

void NewbiePackMainSceneLogic::OnStart() {
  if (iconObject) iconObject->Hide();
  if (ShopJson* row = ShopJson::GetShopJson(NewbiePackDialog::kRowId)) {
    engine::Ref<NewbiePackMainSceneLogic> self(this);
    row->GetOnStateChangedEvent().AddListener(*this, [self] {
      if (self) self->UpdateUI();
    });
  }
  UpdateUI();
}

void NewbiePackMainSceneLogic::UpdateUI() {
  ShopJson* row = ShopJson::GetShopJson(NewbiePackDialog::kRowId);
  NewbiePackMainSceneIcon* icon = iconObject.Get();
  if (!row || !icon) return;
  if (row->HasPurchased()) {
    icon->Hide();
  } else if (row->HasTimeLimited() && RecordEnv::Now().seconds < row->GetTimeLimit().seconds) {
    icon->Show();
  }
}

}  // namespace larder

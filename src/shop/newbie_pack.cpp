#include "shop/newbie_pack.h"

#include "data/records/record_env.h"
#include "platform/purchase/shop_json.h"
#include "shop/ui_shop_item_pack.h"
#include "ui/text/ui_clocks.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

// Whether the row is still on offer: a row without a time limit always is.
bool OfferRuns(const ShopJson& row) {
  return !row.HasTimeLimited() || RecordEnv::Now().seconds < row.GetTimeLimit().seconds;
}

}  // namespace

NewbiePackDialog* NewbiePackDialog::Open() { return UIDialogMgr::Open<NewbiePackDialog>(kNickName); }

void NewbiePackDialog::OnInitUI() {
  shopJson = ShopJson::GetShopJson(shopJsonId);
  if (!shopJson) return;
  engine::Ref<NewbiePackDialog> self(this);
  shopJson->GetOnStateChangedEvent().AddListener(*this, [self] {
    if (self) self->UpdateUI();
  });
  UpdateUI();
  UIDateTimeWidget* clock = dateTimeWidget.Get();
  if (!clock) return;
  clock->SetDateTimeCountDown(shopJson->GetTimeLimit());
  // The offer ends while the dialog is open: the dialog goes with it, as the home icon does, unless a
  // purchase asked for before the end is still open in the store (it then ends here with its pop-up; a
  // cancelled one leaves the buy button to take the dialog away).
  clock->GetOnPassTimeEvent().AddListener(*this, [self] {
    if (self && !self->purchaseAsked_) self->CloseDialog();
  });
}

void NewbiePackDialog::UpdateUI() {
  if (shopJson && priceText) priceText->SetText(shopJson->GetPrice());
}

void NewbiePackDialog::OnClickBuyButton() {
  if (!shopJson) return;
  // Past the offer's end nothing is sold; the button takes the dialog away instead.
  if (!OfferRuns(*shopJson)) {
    CloseDialog();
    return;
  }
  if (!shopJson->IsBuyEnable()) return;
  purchaseAsked_ = true;
  BuyShopRow(*shopJson, *this);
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

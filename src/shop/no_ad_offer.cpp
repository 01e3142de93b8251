/*
 * Sells two things from one dialog: the shop row, bought through BuyShopRow, and a 7-day period,
 * paid for through PayLogic. The period is a time record that GrantNoAd7Days writes, whether the
 * purchase was started in the dialog or reaches the grant registered for the product. The dialog
 * reads that record to choose between its offer and its countdown. The home screen slot and the
 * list item do not look at the period; they follow whether the row can still be bought.
 */
#include "shop/no_ad_offer.h"

#include "data/config/key_words.h"
#include "data/records/record_mgr.h"
#include "data/records/timers/timer_clip.h"
#include "engine/log.h"
#include "framework/core/world_slot.h"
#include "platform/ads/banner_ad.h"
#include "platform/purchase/pay_logic.h"
#include "platform/purchase/purchase_sdk.h"
#include "platform/purchase/shop_json.h"
#include "shop/ui_shop_item_pack.h"
#include "ui/buttons/ui_button.h"
#include "ui/reward_dialogs/prize_dialog_multiple.h"
#include "ui/states/game_object_state.h"
#include "ui/text/ui_clocks.h"
#include "ui/text/ui_text_base.h"

namespace larder {

NoAd7DaySettings& NoAd7DaySettings::Of(engine::World& world) { return WorldSlot<NoAd7DaySettings>::Of(world); }

void GrantNoAd7Days() {
  RecordMgr* records = RecordMgr::Ins();
  if (!records) {
    engine::Log::Error("UIBuyNoADDialog : no records; the 7-day period is not granted");
    return;
  }
  // A running period is restarted, not extended.
  records->timeRecords->AddRecord(KeyWords::Tol_No_Banner_Interstitial_7D, UIBuyNoADDialog::kSevenDaySeconds);
  // Saved at once, not left to some later save, because the period has been paid for.
  records->timeRecords->Save();
  // A banner already on the screen would otherwise stay there after the grant.
  if (BannerAd* banner = BannerAd::Ins()) banner->HideBanner();
}

void RegisterNoAd7DayGrant(engine::World& world) {
  // Read once, at registration, so the product must be set in the settings before this call; with
  // an empty one nothing is registered.
  const std::string sku = NoAd7DaySettings::Of(world).sku;
  PayLogic* pay = PayLogic::Ins();
  if (!pay || sku.empty()) return;
  pay->RegisterGrant(sku, [] { GrantNoAd7Days(); });
}

UIBuyNoADDialog* UIBuyNoADDialog::Open() { return UIDialogMgr::Open<UIBuyNoADDialog>(kNickName); }

ShopJson* UIBuyNoADDialog::GetShopJson() {
  // A row that was not found is looked up again on the next call, since only a found one is kept.
  if (!shopJson) shopJson = ShopJson::GetShopJson(shopJsonId);
  return shopJson;
}

void UIBuyNoADDialog::OnInitUI() {
  if (ShopJson* row = GetShopJson()) {
    engine::Ref<UIBuyNoADDialog> self(this);
    row->GetOnStateChangedEvent().AddListener(*this, [self] {
      if (self) self->UpdateUI();
    });
  }
  RecordMgr* records = RecordMgr::Ins();
  auto clip = records ? records->timeRecords->GetRecords(KeyWords::Tol_No_Banner_Interstitial_7D) : nullptr;
  // Three cases: a running period shows its countdown, an expired one sets the AD state, and with
  // no record at all the state stays as the dialog was built.
  if (clip && !clip->IsExpired()) {
    ShowRunning();
    if (buy7d) buy7d->playPopActive = false;
  } else if (clip && objectState) {
    objectState->SetState(ObjectState::AD);
  }
  UpdateUI();
}

void UIBuyNoADDialog::ShowRunning() {
  if (objectState) objectState->SetState(ObjectState::NoAD);
  RecordMgr* records = RecordMgr::Ins();
  // The record is fetched anew because this also runs right after a purchase, when the grant has
  // just written a new finish time.
  auto clip = records ? records->timeRecords->GetRecords(KeyWords::Tol_No_Banner_Interstitial_7D) : nullptr;
  if (clip && timeString) timeString->SetDateTimeCountDown(clip->GetFinishDateTime());
}

void UIBuyNoADDialog::UpdateUI() {
  if (ShopJson* row = GetShopJson(); row && priceText) priceText->SetText(row->GetPrice());
  // The text given here is separate from the dollars setting that On7DayButtonClick passes to
  // ShowPay; a change of price concerns both.
  if (priceText7D) priceText7D->SetText(PurchaseSDK::GetPriceOverride(sku7D, "$ 2.99"));
}

void UIBuyNoADDialog::OnClickBuyButton() {
  if (ShopJson* row = GetShopJson(); row && row->IsBuyEnable()) BuyShopRow(*row, *this);
}

void UIBuyNoADDialog::OnShopItemPurchaseComplete() {
  ShopJson* row = GetShopJson();
  // The row is held in a local, so nothing below needs the dialog's own members once it has been
  // closed.
  if (!row) return;
  CloseDialog();
  ShowShopRowGranted(*row);
}

void UIBuyNoADDialog::On7DayButtonClick() {
  PayLogic* pay = PayLogic::Ins();
  if (!pay || sku7D.empty()) {
    engine::Log::Error("UIBuyNoADDialog : no purchase entry point or 7-day product; nothing is sold");
    return;
  }
  // The grant holds no screen: it must happen even when the dialog has gone by the time the store answers.
  engine::Ref<UIBuyNoADDialog> self(this);
  pay->ShowPay(sku7D, NoAd7DaySettings::Of(GetWorld()).dollars, "", [self] {
    // The grant comes first: ShowRunning reads the record that it writes. The reference is tested
    // only for the screen update, so the grant and the prize pop-up do not depend on the dialog.
    GrantNoAd7Days();
    if (self) self->ShowRunning();
    PrizeDialogMultiple::Open({Tol{std::string(KeyWords::Tol_No_Banner_Interstitial_7D), 1, 0}}, false, nullptr);
  });
}

void UIMainSceneNoADSlot::UpdateUI() {
  if (!shopJson) shopJson = ShopJson::GetShopJson(shopJsonId);
  // A row that cannot be found hides the slot just like one that can no longer be bought.
  if (shopJson && shopJson->IsBuyEnable()) {
    engine::Ref<UIMainSceneNoADSlot> self(this);
    shopJson->GetOnStateChangedEvent().AddListener(*this, [self] {
      if (self) self->UpdateUI();
    });
    Host().SetActive(true);
  } else {
    Host().SetActive(false);
  }
}

void UINoADItem::UpdateUI(bool showShow) {
  if (!shopJson) shopJson = ShopJson::GetShopJson(shopJsonId);
  if (!showShow || !shopJson || !shopJson->IsBuyEnable()) {
    Host().SetActive(false);
    return;
  }
  Host().SetActive(true);
  engine::Ref<UINoADItem> self(this);
  shopJson->GetOnStateChangedEvent().AddListener(*this, [self] {
    // Passes false, so any change of the row's state hides the item; it comes back only when a
    // caller passes true and the row can be bought.
    if (self) self->UpdateUI(false);
  });
}

}  // namespace larder

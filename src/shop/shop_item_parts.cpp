/*
 * Supplies the parts a shop tile is put together from: the purchase button, the reward cells, the
 * buy state and two kinds of countdown. Each part works from the ShopJson row it has been given
 * and does nothing useful without one. The button redraws on purchase, row, price and video events
 * and when the day changes, while clicks go to the tile's OnBuyClick. The countdowns switch the
 * whole tile off when the offer is bought or its time is over; one takes its end from the row, the
 * other from a saved timer.
 */
#include "shop/shop_item_parts.h"

#include <cmath>

#include "data/config/key_words.h"
#include "data/records/record_env.h"
#include "data/records/record_mgr.h"
#include "data/records/timers/timer_clip.h"
#include "engine/node.h"
#include "platform/ads/video_ad.h"
#include "platform/purchase/purchase_sdk.h"
#include "platform/purchase/shop_json.h"
#include "ui/buttons/ui_button.h"
#include "ui/rewards/item_sprites.h"
#include "ui/states/game_object_state.h"
#include "ui/text/ui_clocks.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

// The search goes on behind the inserted text, so a replacement that contains the pattern is not
// replaced again. `what` must not be empty, since an empty pattern matches everywhere and the loop
// would not end.
void ReplaceAll(std::string& text, std::string_view what, const std::string& with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

template <class Part>
std::function<void()> Refresh(Part& part) {
  engine::Ref<Part> self(&part);
  return [self] {
    if (self) self->UpdateUI();
  };
}

}  // namespace

// The purchase button

void UIShopPurchaseButton::OnPartStart() {
  engine::Ref<UIShopPurchaseButton> self(this);
  if (RecordMgr* records = RecordMgr::Ins()) {
    records->purchaseRecords->GetOnDataUpdateEvent().AddListener(*this, Refresh(*this));
  }
  // The row has to be set before the part starts; otherwise its state changes are not listened to.
  if (shopJson) shopJson->GetOnStateChangedEvent().AddListener(*this, Refresh(*this));
  // Redraws the price alone, for whichever product the update names. Video rows are left out
  // because they show no price.
  PurchaseSDK::GetOnPriceUpdateEvent().AddListener(*this, [self](const std::string&) {
    UIShopPurchaseButton* button = self.Get();
    if (!button) return;
    if (!button->shopJson) {
      if (button->priceText) button->priceText->SetText("");
    } else if (button->shopJson->type != ShopJson::Video && button->priceText) {
      button->priceText->SetText(button->shopJson->GetPrice());
    }
  });
}

void UIShopPurchaseButton::Apply(int state) {
  if (!states) return;
  // A state without a mark leaves the look as it was.
  if (const auto* mark = states->GetObjectState(static_cast<ObjectState>(state))) mark->SetStatus(false);
}

void UIShopPurchaseButton::SayClosed(const char* text) {
  Apply(static_cast<int>(ObjectState::Close));
  if (closeText) closeText->SetTranslateText(text);
}

// Picks the button's face. A video row needs a loaded video and a view left for today; other rows
// show their price and depend on IsBuyEnable. The two events tell listeners the outcome, but a
// missing video raises neither, since the row has been neither opened nor bought.
void UIShopPurchaseButton::UpdateUI() {
  if (!shopJson) return;
  shownDay_ = RecordEnv::Now().Date().seconds;
  if (shopJson->type == ShopJson::Video) {
    VideoAd* video = VideoAd::Ins();
    if (video) {
      video->GetStateEvent().AddListener(*this, [self = engine::Ref<UIShopPurchaseButton>(this)](bool) {
        if (self) self->UpdateUI();
      });
    }
    if (!video || !video->HasAD(shopJson->GetID())) {
      // The day's views used up, or simply no video loaded yet: the player is told which. Used-up views say
      // so even while no video is loaded, since none will open the tile before midnight.
      const bool usedUp = (video && video->HasAD("")) || !shopJson->IsBuyEnable();
      SayClosed(usedUp ? kSoldOutText : kNoVideoText);
      return;
    }
    // From here on a video is ready for this row, so what remains to decide is whether the row may
    // still be bought.
    if (shopJson->IsBuyEnable()) {
      Apply(static_cast<int>(ObjectState::AD));
      OnIsBuyEnabledEvent.Invoke();
    } else {
      SayClosed(kSoldOutText);
      OnIsPurchasedEvent.Invoke();
    }
    return;
  }
  if (priceText) priceText->SetText(shopJson->GetPrice());
  if (shopJson->IsBuyEnable()) {
    Apply(static_cast<int>(ObjectState::Open));
    // Bought and merely closed rows carry the same text; the difference is that a bought one also
    // raises OnIsPurchasedEvent.
    OnIsBuyEnabledEvent.Invoke();
  } else if (shopJson->HasPurchased()) {
    SayClosed(kSoldOutText);
    OnIsPurchasedEvent.Invoke();
  } else {
    SayClosed(kSoldOutText);
  }
}

void UIShopPurchaseButton::OnUpdate() {
  // A negative day means UpdateUI has not drawn the button yet, so there is no look that could be
  // out of date.
  if (!shopJson || shownDay_ < 0) return;
  // Only daily and video rows are redrawn for a new day; the rest wait for their events.
  if (shopJson->con != ShopJson::DailyLimited && shopJson->type != ShopJson::Video) return;
  if (RecordEnv::Now().Date().seconds != shownDay_) UpdateUI();
}

void UIShopPurchaseButton::OnClickBuyButton() {
  // Buyability is asked again at the click, because the face may be older than the row's state.
  if (shopJson && shopJson->IsBuyEnable() && shopItemPack) shopItemPack->OnBuyClick();
}

void UIShopPurchaseButton::OnClickADButton() {
  if (shopItemPack) shopItemPack->OnBuyClick();
}

// The rewards

void UIShopItemTol::UpdateUI(const Tol& tol) {
  if (itemIcon && itemSprites) {
    // Box ids share a prefix and one common icon: whatever follows the prefix is dropped for the
    // sprite lookup.
    const bool box = tol.id.starts_with(KeyWords::ItemBox);
    itemIcon->SetSprite(itemSprites->GetSprite(box ? std::string(KeyWords::ItemBox) : tol.id));
  }
  if (!itemText) return;
  // A reward with a count of 3 reads "x3". One without a count is shown as a time, and the prefix
  // is cleared so that no "x" from an earlier use stands before it.
  if (tol.sm > 0) {
    itemText->prefix = "x";
    itemText->SetText(tol.sm);
  } else {
    itemText->prefix.clear();
    itemText->SetText(tol.GetTimeStr(1));
  }
}

void UISIPRewardGroup::UpdateUI() {
  if (built || !shopJson) return;
  // The cells are made once per group. The flag is set after the check for a row, so a call that
  // comes before the row is known does not use up the one build.
  built = true;
  itemTols.clear();
  if (engine::Node* folder = layout.Get(); folder && shopItemTemplate) {
    GetWorld().DestroyChildren(*folder);
    for (const Tol& tol : shopJson->tol) {
      // Gold has its own text below, so a cell for it would show it twice.
      if (tol.id == KeyWords::Tool_Gold) continue;
      engine::Node& cell = GetWorld().Instantiate(*folder, shopItemTemplate, tol.id);
      if (auto* item = cell.GetInChildren<UIShopItemTol>(true)) {
        item->UpdateUI(tol);
        itemTols.emplace_back(item);
      }
    }
  }
  if (UITexts* gold = goldText.Get()) {
    if (const Tol* coins = shopJson->GetGoldTol()) gold->SetText(coins->sm);
  }
}

void UISIPNoDialog::UpdateUI() {
  if (!shopJson || !buyState) return;
  buyState->SetState(shopJson->IsBuyEnable() ? ObjectState::Open : ObjectState::Close);
}

// The countdowns

void UITimeLimitPack::InitStart(UIShopItemPack& pack, ShopJson* row) {
  shopItemPack = &pack;
  shopJson = row;
  if (!row) return;
  if (row->HasPurchased()) {
    pack.Host().SetActive(false);
  } else if (row->HasTimeLimited()) {
    if (UIDateTimeWidget* clock = timeText.Get()) {
      clock->SetDateTimeCountDown(row->GetTimeLimit());
      engine::Ref<UIShopItemPack> tile(&pack);
      clock->GetOnPassTimeEvent().AddListener(*this, [tile] {
        if (tile) tile->Host().SetActive(false);
      });
    }
  } else if (timeText) {
    timeText->Host().SetActive(false);
  }
}

std::string UITimeLimitPackLogic::FillDaysHours(std::string text, double secondsLeft) {
  // Time already past counts as 0. For 100000 seconds left, 100000 / 86400 gives 1 day, and the
  // remaining 13600 / 3600 gives 3 hours; minutes are dropped.
  const auto left = static_cast<int64_t>(std::max(0.0, std::floor(secondsLeft)));
  ReplaceAll(text, "[val1]", std::to_string(left / 86400));
  ReplaceAll(text, "[val2]", std::to_string(left % 86400 / 3600));
  return text;
}

void UITimeLimitPackLogic::SwitchTileOff() {
  if (shopItemPack) shopItemPack->Host().SetActive(false);
}

void UITimeLimitPackLogic::InitStart(UIShopItemPack& pack, ShopJson* row) {
  shopItemPack = &pack;
  shopJson = row;
  // The countdown is made each second from its text; a change of language makes it again at once.
  if (LanguageMgr* language = LanguageMgr::Ins()) {
    engine::Ref<UITimeLimitPackLogic> self(this);
    language->OnLanguageChangedEvent.AddListener(*this, [self] {
      if (self) self->UpdateText();
    });
  }
  RecordMgr* records = RecordMgr::Ins();
  if (!row || !records) return;
  if (row->HasPurchased()) {
    SwitchTileOff();
    return;
  }
  engine::Prefs& prefs = GetWorld().Preferences();
  // The window's timer outlives a lost preferences file: a player who has had the window does not get it again.
  if (prefs.GetInt(TimeLimitKey, 0) <= 0 && !records->timeRecords->HasRecords(TimeLimitKey)) {
    prefs.SetInt(TimeLimitKey, 1);
    timerClip = records->timeRecords->AddRecord(TimeLimitKey, RecordEnv::Now().AddSeconds(kWindowSeconds));
  } else {
    timerClip = records->timeRecords->GetRecords(TimeLimitKey);
    if (!timerClip || timerClip->IsExpired()) {
      SwitchTileOff();
      // Without a clip, UpdateText and OnUpdate return at once, so a later change of language
      // cannot write a time for an ended window.
      timerClip.reset();
      return;
    }
  }
  UpdateText();
}

void UITimeLimitPackLogic::UpdateText() {
  if (!timerClip) return;
  if (timerClip->IsExpired()) {
    SwitchTileOff();
    return;
  }
  if (LanguageMgr* language = LanguageMgr::Ins()) {
    languageText = language->Translate(languageKey);
  } else {
    // Without a language manager the key itself serves as the text.
    languageText = languageKey;
  }
  if (timeText) timeText->SetText(FillDaysHours(languageText, timerClip->GetLeftTime()));
}

void UITimeLimitPackLogic::OnUpdate() {
  if (!timerClip) return;
  // Limits the redraw to about once a second. Setting the sum back to zero loses a fraction each
  // time, which does not matter, because the time shown is read from the clip and not added up
  // here.
  timing += GetWorld().Time().DeltaTime();
  if (timing < 1.0f) return;
  timing = 0;
  UpdateText();
}

}  // namespace larder

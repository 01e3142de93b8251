/*
 * Sells one booster for coins or a video and decides who hands it over. A click on the panel leads
 * to SpendCash or ShowVideo, whose success callback calls Paid; that runs the owner's completion
 * if one is set and otherwise grants the booster in the panel. The dialog installs itself as that
 * owner, then passes the result on to the opener's callback or grants the booster itself, and
 * closes. The opener's callback and the purchase flag travel in static members, so they must be
 * set before the dialog is opened.
 */
#include "level_ui/hud/buy_prop_dialog.h"

#include "data/config/rows/tool_json.h"
#include "data/ports.h"
#include "data/records/economy/daily_count_records.h"
#include "data/records/record_mgr.h"
#include "engine/log.h"
#include "engine/world.h"
#include "gameplay/level/game_logic.h"
#include "level_ui/hud/ui_game_effect_manager.h"
#include "platform/ads/ad_logic.h"
#include "platform/ads/video_ad.h"
#include "platform/conversion/adjust_firebase.h"
#include "shop/shop_dialog.h"
#include "ui/buttons/ui_ad_button_block_adapter.h"
#include "ui/feedback/ui_tip_mgr.h"
#include "ui/states/game_object_state.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

// Used to ask the dialog manager whether the scene has a shop at all; the opening itself goes
// through ShopDialog.
constexpr const char* kShopNick = "0001";

}  // namespace

// A panel with a customToolId fills itself in; one without waits for its owner to call UpdateUI.
void UIDialogBuyItemPanel::OnStart() {
  if (!customToolId.empty()) UpdateUI(customToolId);
}

// Worked out afresh on each call from the purchases counted so far, so the price follows every
// AddBuyItemCount. After two purchases the row is asked for GetBuyPrice(2). Without a config the
// count is taken as 0, and without a tool row the price is 0.
int UIDialogBuyItemPanel::Price() const {
  if (!toolJson) return 0;
  if (isFailDialog) return toolJson->fail;
  GameDataConfig* config = GameDataConfig::Ins();
  return toolJson->GetBuyPrice(config ? config->GetBuyItemCount(toolId) : 0);
}

// An unknown id is logged and still shown, at price 0; OnBuyItem then refuses to sell because
// toolJson is null.
void UIDialogBuyItemPanel::UpdateUI(const std::string& id) {
  toolId = id;
  toolJson = ToolJson::Find(id);
  if (!toolJson) engine::Log::Error("buy panel: no tool row \"{}\"", id);
  if (itemImage) itemImage->SetState(BoosterLook(id));
  if (itemPriceText) itemPriceText->SetText(std::to_string(Price()));
  // The counter appears just for placements on the restricted list. It reads the adapter's
  // eventPage, so the owner has to set that before calling this. With one video watched today and
  // a daily maximum of 3, the text is "1/3".
  if (todayBuyTimes) {
    const std::string page = adapter ? adapter->eventPage : std::string();
    const auto& capped = VideoAd::GetRestrictedList();
    RecordMgr* records = RecordMgr::Ins();
    if (records && capped.contains(page)) {
      auto day = records->dailyCountRecords->GetDailyCountData(page, true);
      if (auto max = VideoAd::DailyMax(page)) day->maxTodayCount = *max;
      todayBuyTimes->SetText(std::to_string(day->todayCount) + "/" + std::to_string(day->maxTodayCount));
      todayBuyTimes->Host().SetActive(true);
    } else {
      todayBuyTimes->Host().SetActive(false);
    }
  }
}

// The owner's completion replaces GrantHere entirely, so whoever sets it takes over the granting
// too.
void UIDialogBuyItemPanel::Paid(bool bought) {
  if (OnBuyItemCompleteAction) {
    // Runs a copy, because the completion may close the dialog or reassign the member while it is
    // still executing.
    auto action = OnBuyItemCompleteAction;
    action();
    return;
  }
  GrantHere(bought);
}

// Only a coin purchase adds to the count behind Price(), so a booster earned by video doesn't make
// the next one dearer.
void UIDialogBuyItemPanel::GrantHere(bool bought) {
  if (bought) {
    if (GameDataConfig* config = GameDataConfig::Ins()) config->AddBuyItemCount(toolId);
    if (toolJson) toolJson->BuyOnce();
  }
  AnalyticsSources::propGet = bought ? "coin_get" : "ads_get";
  if (RecordMgr* records = RecordMgr::Ins()) records->resRecords->AddRes(toolId, 1, true);
  if (bought) {
    if (AdjustFirebase* conversion = AdjustFirebase::Ins()) conversion->OnBuyItem(toolId, 1);
  }
}

void UIDialogBuyItemPanel::OnBuyItem() {
  RecordMgr* records = RecordMgr::Ins();
  if (!records || !toolJson) return;
  const int price = Price();
  AnalyticsSources::coinUse = isOpenBuyItem ? "prop_get" : "revive";
  // The callbacks may run after the panel has gone, so they hold a Ref and test it instead of
  // capturing this.
  engine::Ref<UIDialogBuyItemPanel> self(this);
  records->resRecords->SpendCash(
      price,
      [self] {
        if (self) self->Paid(true);
      },
      [] {
        if (UIDialogMgr* dialogs = UIDialogMgr::Ins()) {
          if (dialogs->GetDialogByNickName(kShopNick)) {
            ShopDialog::Open(ShopTypeEnum::金币礼包, false, "");
            return;
          }
        }
        // Without a shop in the scene the player is at least told why nothing happened.
        if (UITipMgr* tips = UITipMgr::Ins()) tips->ShowLangTip("tx0065");
      });
}

void UIDialogBuyItemPanel::OnAdClick() {
  ADLogic* ads = ADLogic::Ins();
  if (!ads) return;
  engine::Ref<UIDialogBuyItemPanel> self(this);
  ads->ShowVideo(
      adapter ? adapter->eventPage : std::string(),
      [self] {
        if (self) self->Paid(false);
      },
      nullptr);
}

void UIDialogBuyItemPanel::OnClickCancel() {
  if (OnBuyItemCancelAction) OnBuyItemCancelAction();
}

// An id outside the table gives an empty page. The seven ids are the same ones BuildBuyPropDialog
// makes looks for, so a new booster needs an entry in both.
std::string BuyPropDialog::EventPage(const std::string& toolId) {
  static const std::pair<const char*, const char*> kPages[] = {{"tol_06", "prop_get_magnifying_glass"},
                                                               {"tol_07", "prop_get_magic_stick"},
                                                               {"tol_08", "prop_get_freeze"},
                                                               {"tol_09", "prop_get_rearrange"},
                                                               {"tol_03", "prop_get_hammer"},
                                                               {"tol_04", "prop_get_time"},
                                                               {"tol_05", "prop_get_star"}};
  for (const auto& [id, page] : kPages) {
    if (toolId == id) return page;
  }
  return {};
}

BuyPropDialog* BuyPropDialog::Open(const std::string& toolId, std::function<void()> onComplete) {
  OnCompleteAction = std::move(onComplete);
  isOpenBuyItem = false;
  return UIDialogMgr::Open<BuyPropDialog>(kNickName, {toolId});
}

// Differs from Open in the flag alone, which OnInitUI copies to the panel and OnBuyItem turns into
// the "prop_get" spending label.
BuyPropDialog* BuyPropDialog::OpenBuyItem(const std::string& toolId, std::function<void()> onComplete) {
  OnCompleteAction = std::move(onComplete);
  isOpenBuyItem = true;
  return UIDialogMgr::Open<BuyPropDialog>(kNickName, {toolId});
}

void BuyPropDialog::OnInitParam(const UiParams& uiParams) {
  if (const auto* id = ParamAt<std::string>(uiParams, 0)) toolId = *id;
  // Opened by its nickname alone (the cheat panel, the drive), it offers the first in-level booster.
  if (toolId.empty()) toolId = "tol_06";
  // Looked up after the default id is settled, so the row and the page belong to the booster on
  // offer.
  toolJson = ToolJson::Find(toolId);
  event_page = EventPage(toolId);
}

void BuyPropDialog::OnInitUI() {
  UIDialogBuyItemPanel* panel = buyItemPanel.Get();
  if (!panel) return;
  engine::Ref<BuyPropDialog> self(this);
  panel->OnBuyItemCancelAction = [self] {
    if (self) self->CloseDialog();
  };
  panel->OnBuyItemCompleteAction = [self] {
    if (self) self->OnBuyItemComplete();
  };
  // Must precede UpdateUI below, which picks the daily counter by this page.
  if (panel->adapter) panel->adapter->eventPage = event_page;
  panel->isOpenBuyItem = isOpenBuyItem;
  // A booster without a name keeps the title the view was built with.
  if (const std::string name = BoosterName(toolId); !name.empty()) SetTranslateTitle(name);
  UpdateUI();
}

void BuyPropDialog::UpdateUI() {
  if (buyItemPanel) buyItemPanel->UpdateUI(toolId);
}

// When the opener gave a completion, handing over the booster is its job; otherwise the dialog
// counts the purchase and adds one booster itself. The dialog closes either way.
void BuyPropDialog::OnBuyItemComplete() {
  if (OnCompleteAction) {
    // Copied first, since the completion may open another booster dialog, and Open overwrites this
    // static.
    auto action = OnCompleteAction;
    action();
  } else {
    if (GameDataConfig* config = GameDataConfig::Ins()) config->AddBuyItemCount(toolId);
    if (toolJson) toolJson->BuyOnce();
    AnalyticsSources::propGet = "coin_get";
    if (RecordMgr* records = RecordMgr::Ins()) records->resRecords->AddRes(toolId, 1, true);
  }
  CloseDialog();
}

DialogTemplate BuyPropDialogTemplate() { return {"0035 BuyPropDialog", BuildBuyPropDialog}; }

}  // namespace larder

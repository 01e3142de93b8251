/*
 * Carries a lost level from the revive offer to the way out. FailTipDialog offers one booster for
 * coins or a video; once paid for, it is granted and used on the running level and play goes on. A
 * refusal walks the loss pages in the order items, streak, island, passing the booster's id along
 * as the dialog parameter. When no page is left to show, the life is spent and the player reaches
 * the failure dialog or the main scene. Handlers that close their dialog copy the id they still
 * need beforehand.
 */
#include "level_ui/dialogs/loss/loss_dialogs.h"

#include "analytics/events/resource_ovk.h"
#include "data/config/level/lv_config.h"
#include "data/config/rows/tool_json.h"
#include "data/ports.h"
#include "data/records/record_mgr.h"
#include "engine/anim/node_tweens.h"
#include "engine/canvas/image.h"
#include "engine/log.h"
#include "engine/world.h"
#include "framework/extensions/game_extensions.h"
#include "framework/scenes/scene_names.h"
#include "gameplay/level/game_logic.h"
#include "gameplay/level/game_running_data.h"
#include "level_ui/dialogs/flow_common.h"
#include "level_ui/dialogs/flow_views.h"
#include "level_ui/dialogs/ports.h"
#include "level_ui/dialogs/start/lv_start_dialog.h"
#include "platform/conversion/adjust_firebase.h"
#include "ui/buttons/ui_ad_button_block_adapter.h"
#include "ui/buttons/ui_button.h"
#include "ui/dialogs/ui_dialog.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/kit/kit.h"
#include "ui/sound/sound_tables.h"
#include "ui/states/node_state_config.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

// A piece that is unset or already gone is skipped.
void Show(const engine::Ref<engine::Node>& node, bool on) {
  if (node) node->SetActive(on);
}

bool Unlocked(const std::string& toolId) {
  RecordMgr* records = RecordMgr::Ins();
  // Without records nothing counts as unlocked, so callers take the road of a locked booster.
  return records && records->unlockRecords->HasUnlock(toolId);
}

// One booster granted and used at once on the running level; the failure is answered and play goes on.
void GrantAndUse(const std::string& toolId) {
  if (RecordMgr* records = RecordMgr::Ins()) records->resRecords->AddRes(toolId, 1, true);
  if (GameRunningData* running = GameRunningData::Ins()) {
    // Cleared before the booster is used, so that its use finds a level that is no longer in
    // failure.
    running->hasFailedNow = false;
    running->CallUseGameToolItem(toolId, true);
  }
}

// Spends the booster's revive price: `paid` runs once it is spent; too few coins open the shop.
void SpendRevivePrice(engine::Component& host, const std::string& toolId, const std::function<void()>& paid) {
  const ToolJson* tool = ToolJson::Find(toolId);
  RecordMgr* records = RecordMgr::Ins();
  // Without a row there is no price, so neither `paid` nor the shop runs and nothing is given
  // away.
  if (!tool || !records) {
    engine::Log::Error("{}: no tool row {}", host.Host().Name(), toolId);
    return;
  }
  // Set before the spending, so that whatever reports the spent coins can read the source.
  AnalyticsSources::coinUse = std::string(CoinUseOvk::revive);
  // The shop opens only if the component that asked for the price still lives when the refusal
  // arrives.
  engine::Ref<engine::Component> ref(&host);
  records->resRecords->SpendCash(tool->GetFailPrice(), paid, [ref] {
    if (ref) OpenShopForCoins(ref->GetWorld());
  });
}

}  // namespace

// RevivePanel

void RevivePanel::UpdateUI() {
  const ToolJson* tool = ToolJson::Find(customToolId);
  if (itemPriceText) itemPriceText->SetText(std::to_string(tool ? tool->GetFailPrice() : 0));
  FillDailyVideoCount(todayBuyTimes.Get(), adapter ? adapter->eventPage : std::string());
}

void RevivePanel::OnBuyItem() {
  // `busy_` is raised while a video is running; buying then would pay for the same revive twice.
  if (busy_) return;
  engine::Ref<RevivePanel> self(this);
  SpendRevivePrice(*this, customToolId, [self] {
    if (self && self->OnBuyItemCompleteAction) self->OnBuyItemCompleteAction();
  });
}

void RevivePanel::OnAdClick() {
  if (busy_ || !adapter) return;
  // Holds off buying, cancelling and a second video until the outcome arrives. It must be raised
  // before PlayVideo, which can answer inside the call when there is no video port.
  busy_ = true;
  engine::Ref<RevivePanel> self(this);
  PlayVideo(GetWorld(), adapter->eventPage, [self](bool paid) {
    RevivePanel* panel = self.Get();
    if (!panel) return;
    // Lowered for either outcome, so an unpaid video leaves the offer usable.
    panel->busy_ = false;
    if (paid && panel->OnBuyItemCompleteAction) panel->OnBuyItemCompleteAction();
  });
}

void RevivePanel::OnClickCancel() {
  if (busy_) return;
  if (OnBuyItemCancelAction) OnBuyItemCancelAction();
}

// FailTipDialog

FailTipDialog::Offer FailTipDialog::OfferFor(FailReason reason) {
  // Each reason is answered by the booster that cures it. A reason without a case of its own gets
  // the time booster, "tol_04", with the "add_time" placement.
  switch (reason) {
    case FailReason::NoSearch:
      return {"tol_09", "rearrange", "tx0815", "tx0833"};
    case FailReason::NoDestroyItem:
      return {"tol_06", "prop_get_magnifying_glass", "tx0816", "tx0834"};
    default:
      return {"tol_04", "add_time", "tx0814", "tx0819"};
  }
}

// One unlocked pre-level booster is enough here, whereas the video retry in FailDialog asks for
// every slot it has.
bool FailTipDialog::HasUnlockTool() {
  for (const char* id : {"tol_03", "tol_04", "tol_05"}) {
    const ToolJson* tool = ToolJson::Find(id);
    if (tool && tool->IsUnLock()) return true;
  }
  return false;
}

FailTipDialog* FailTipDialog::Open(FailReason reason) {
  // The failure's sound follows half a second later, whether or not the offer shows.
  engine::Component* host = GameSoundData::Ins();
  // The delay needs a component to run on, and the dialog cannot serve because it may not open at
  // all. The sound table is preferred; when it is missing the dialog manager hosts the delay and
  // PlayLevelSound uses its defaults.
  if (!host) host = UIDialogMgr::Ins();
  if (host) GameExtensions::StartDelayAction(*host, 0.5f, [] { PlayLevelSound(&GameSoundData::gameFailItem); });
  // A locked booster cannot be offered: straight to the failure dialog, and no life is spent on this road.
  if (!Unlocked(OfferFor(reason).toolId)) {
    FailDialog::Open();
    return nullptr;
  }
  // OnInitParam reads this back as a FailReason at index 0, so the type and the position must
  // change together in both places.
  return UIDialogMgr::Open<FailTipDialog>(kNickName, {reason});
}

void FailTipDialog::OnInitParam(const UiParams& uiParams) {
  if (const auto* reason = ParamAt<FailReason>(uiParams, 0)) failreson = *reason;
  const Offer offer = OfferFor(failreson);
  if (RevivePanel* panel = currentPanel.Get()) {
    // RevivePanel::UpdateUI takes the price from this id and the daily counter from the adapter's
    // placement, so both must be set before OnInitUI calls it.
    panel->customToolId = offer.toolId;
    if (panel->adapter) panel->adapter->eventPage = offer.placement;
    panel->OnBuyItemCancelAction = kit::Bind(*this, &FailTipDialog::OnClickCloseDialog);
    panel->OnBuyItemCompleteAction = kit::Bind(*this, &FailTipDialog::OnUseItem);
  }
  if (offerTitle) offerTitle->SetTranslateFormat(offer.title);
  if (offerLine) offerLine->SetTranslateFormat(offer.line);
  if (offerIcon) {
    if (auto* image = offerIcon->GetInChildren<engine::Image>(true)) image->SetSprite(ToolSprite(offer.toolId));
  }
}

void FailTipDialog::OnInitPopButton() {
  UIDialog* d = GetUIDialog();
  if (!d || !currentPanel) return;
  // Cleared first, so that opening the dialog again does not list the panel's buttons twice.
  d->buttons.clear();
  for (auto& b : currentPanel->buttons) d->buttons.push_back(b);
}

void FailTipDialog::OnInitUI() {
  if (currentPanel) currentPanel->UpdateUI();
}

// Reached through the panel's completion action, once the coins are spent or the video has paid,
// so nothing is charged here.
void FailTipDialog::OnUseItem() {
  if (!currentPanel) return;
  const std::string toolId = currentPanel->customToolId;
  if (GameDataConfig* config = GameDataConfig::Ins()) config->AddBuyItemCount(toolId);
  AnalyticsSources::propGet = std::string(PropGetOvk::coin_get);
  if (const ToolJson* tool = ToolJson::Find(toolId)) tool->BuyOnce();
  GrantAndUse(toolId);
  CloseDialog();
}

// Reasons other than the two below leave the item as it was. A time booster worth 60 reads "+60s",
// and a missing row reads "+0s".
void FailReasonItem::UpdateUI() {
  if (failreason == FailReason::TimeOver) {
    if (propState) propState->SetState(0);
    const ToolJson* tool = ToolJson::Find("tol_04");
    if (desText) desText->SetText("+" + std::to_string(tool ? tool->val : 0) + "s");
  } else if (failreason == FailReason::NoSearch) {
    if (propState) propState->SetState(1);
    if (desText) desText->SetTranslateText("tx0068");
  }
}

// Only x is changed, so the item keeps its height and depth while it slides to 0;
// PlayMoveOutAction sends it to -999 in the same 0.8 seconds.
void FailReasonItem::PlayMoveInAction() {
  glm::vec3 to = Host().LocalPosition();
  to.x = 0;
  engine::TweenPosition(Host(), to, 0.8f).SetEase(engine::Ease::OutSine);
}

void FailReasonItem::PlayMoveOutAction() {
  glm::vec3 to = Host().LocalPosition();
  to.x = -999;
  engine::TweenPosition(Host(), to, 0.8f).SetEase(engine::Ease::OutSine);
}

void FailTipDialog::OnClickCloseDialog() {
  engine::World& world = GetWorld();
  // The world and the id are taken before everything closes, since this dialog and its panel may
  // not outlast that.
  const std::string toolId = currentPanel ? currentPanel->customToolId : std::string();
  CloseEveryDialog();
  if (Unlocked(toolId)) {
    // Once a loss page has opened, the life is left to the pages that follow, because the player
    // can still turn back there.
    if (OpenFirstLossPage(world, toolId)) return;
    // Reached when there is nothing to show a page for: unlimited lives, no goods or stars, no
    // streak and no island.
    SpendOneLife(world);
    if (HasUnlockTool()) {
      FailDialog::Open();
    } else {
      GoToScene(world, kMainScene);
    }
    return;
  }
  if (RecordMgr* records = RecordMgr::Ins()) records->lifeRecords->SpendLife(1);
  FailDialog::Open();
}

bool OpenFirstLossPage(engine::World& world, const std::string& toolId) {
  // True tells the caller that the loss chain has taken over, so it must neither spend the life
  // nor change the scene itself.
  switch (FirstLossPage(CurrentLossFacts(world))) {
    case LossPage::Items:
      UILostItemDialog::Open(toolId);
      return true;
    case LossPage::Streak:
      UILostWinRecordDialog::Open(toolId);
      return true;
    case LossPage::Island:
      if (auto& exit = LevelFlowLinks::Of(world).openIslandExit) exit(toolId);
      return true;
    case LossPage::None:
      break;
  }
  return false;
}

// FailDialog

void FailDialog::Open() {
  // Tracked before the interstitial, so the result is recorded whether or not an ad shows. Callers
  // that end here must not track the loss again.
  TrackLevelLost();
  ShowInterstitialThen("screen_failed", [] { UIDialogMgr::Open<FailDialog>(kNickName); });
}

void FailDialog::OnInitParam(const UiParams& /*uiParams*/) {
  // The video retry needs all three pre-level boosters; decided before the window is laid out.
  bool all = true;
  // An unset slot does not count against the button; a single locked one hides it.
  for (auto& slot : slots) {
    if (slot && !slot->IsUnLock()) all = false;
  }
  Show(adBtn, all);
}

void FailDialog::OnInitUI() {
  PlayLevelSound(&GameSoundData::gameFail);
  FillDailyVideoCount(todayBuyTimes.Get(), adapter ? adapter->eventPage : std::string());
}

void FailDialog::OnRetryClick() {
  engine::World& world = GetWorld();
  // Checked before anything closes: when it is refused, this dialog stays up and the player can
  // try again.
  if (!CheckAndSetPowerData(world)) return;
  CloseDialog();
  CloseEveryDialog();
  GoToScene(world, kGameScene);
}

void FailDialog::OnQuitClick() {
  engine::World& world = GetWorld();
  CloseDialog();
  CloseEveryDialog();
  GoToScene(world, kMainScene);
}

void FailDialog::OnAdClick() {
  engine::World& world = GetWorld();
  // The life is checked before the video, so that nobody watches one for a level that cannot
  // start.
  if (!CheckAndSetPowerData(world)) return;
  engine::Ref<FailDialog> self(this);
  PlayVideo(world, adapter ? adapter->eventPage : std::string(kVideoPlacement), [self](bool paid) {
    // An unpaid video leaves the dialog as it is, with its other buttons still working.
    if (!paid || !self) return;
    // Taken before CloseDialog, because `self` may no longer be usable after it.
    engine::World& w = self->GetWorld();
    self->CloseDialog();
    CloseEveryDialog();
    GoToScene(w, kGameScene);
  });
}

// The loss pages

void LostPageBase::OnInitParam(const UiParams& uiParams) {
  // A page opened without an id keeps the one it has.
  if (const auto* id = ParamAt<std::string>(uiParams, 0)) toolID_ = *id;
  // Chosen before the window is first laid out, so that it fits the set shown.
  Show(buyItemPanel, IsBuyItem());
  Show(exitPanel, !IsBuyItem());
  if (toolIcon && IsBuyItem()) {
    if (auto* image = toolIcon->GetInChildren<engine::Image>(true)) image->SetSprite(ToolSprite(toolID_));
  }
}

void LostPageBase::OnInitPopButton() {
  UIDialog* d = GetUIDialog();
  if (!d) return;
  d->buttons.clear();
  // Follows the same choice as the panels in OnInitParam, so the dialog lists the buttons of the
  // set that is shown.
  for (auto& b : IsBuyItem() ? buyItemButtons : exitButtons) d->buttons.push_back(b);
}

void LostPageBase::OnInitUI() {
  if (IsBuyItem()) {
    // The counter below and the video button both read this placement, so it has to follow the
    // booster before either is used.
    if (adapter) adapter->eventPage = LossPageVideoPlacement(toolID_);
    const ToolJson* tool = ToolJson::Find(toolID_);
    if (toolPrice) toolPrice->SetText(std::to_string(tool ? tool->GetFailPrice() : 0));
  }
  UpdateUI();
  FillDailyVideoCount(todayBuyTimes.Get(), IsBuyItem() && adapter ? adapter->eventPage : std::string());
}

void LostPageBase::Revive(std::string_view source) {
  // Set before the grant, so that the source is in place when the booster is added.
  AnalyticsSources::propGet = source;
  GrantAndUse(toolID_);
  CloseDialog();
}

void LostPageBase::OnClickBuyItem() {
  if (busy_ || !IsBuyItem()) return;
  engine::Ref<LostPageBase> self(this);
  const std::string id = toolID_;
  // The purchase steps work from a captured copy of the id: Revive closes the page, which may be
  // gone by the time the tracker is told.
  SpendRevivePrice(*this, id, [self, id] {
    if (GameDataConfig* config = GameDataConfig::Ins()) config->AddBuyItemCount(id);
    if (const ToolJson* t = ToolJson::Find(id)) t->BuyOnce();
    if (LostPageBase* page = self.Get()) page->Revive(PropGetOvk::coin_get);
    if (AdjustFirebase* tracker = AdjustFirebase::Ins()) tracker->OnBuyItem(id, 1);
  });
}

void LostPageBase::OnClickAdButton() {
  if (busy_ || !IsBuyItem() || !adapter) return;
  // Buying, cancelling, quitting and a second video are refused until the outcome arrives; as in
  // RevivePanel, the flag goes up before the call.
  busy_ = true;
  engine::Ref<LostPageBase> self(this);
  PlayVideo(GetWorld(), adapter->eventPage, [self](bool paid) {
    LostPageBase* page = self.Get();
    if (!page) return;
    page->busy_ = false;
    if (paid) page->Revive(PropGetOvk::ads_get);
  });
}

void LostPageBase::OnClickCancel() {
  if (busy_) return;
  // On the purchase set a refusal moves the player along the loss chain. On the exit set
  // cancelling only closes the page, and nothing is lost.
  if (IsBuyItem()) {
    ShowNextPage();
  } else {
    CloseDialog();
  }
}

void LostPageBase::OnClickQuit() {
  if (busy_) return;
  ShowNextPage();
}

void LostPageBase::LeaveLevel(bool trackResult) {
  engine::World& world = GetWorld();
  // FailDialog::Open tracks the loss itself, so `trackResult` matters only on the road to the main
  // scene.
  if (IsBuyItem() && FailTipDialog::HasUnlockTool()) {
    FailDialog::Open();
    return;
  }
  if (trackResult) TrackLevelLost();
  GoToScene(world, kMainScene);
}

UILostItemDialog* UILostItemDialog::Open(const std::string& toolId) {
  return UIDialogMgr::Open<UILostItemDialog>(kNickName, {toolId});
}

void UILostItemDialog::UpdateUI() {
  RecordMgr* records = RecordMgr::Ins();
  GameRunningData* running = GameRunningData::Ins();
  // Without records lives count as limited, so the "-1" for the life is shown.
  const bool unlimited = records && records->lifeRecords->IsUnlimitUseTime();
  Show(lifeSlot.node, !unlimited);
  if (lifeSlot.text) lifeSlot.text->SetText("-1");
  const int collected = running ? running->collectCount : 0;
  // A slot with nothing to lose is hidden, though its text is still written; three collected goods
  // read "-3".
  Show(collectSlot.node, collected > 0);
  if (collectSlot.text) collectSlot.text->SetText("-" + std::to_string(collected));
  if (running && collectSlot.icon) {
    // The icon follows the collected kind; without a kind, or with an unnamed one, it keeps the
    // sprite it was built with.
    if (GridItem* kind = running->GetCollectItem(); kind && !kind->na.empty()) {
      if (auto* image = collectSlot.icon->GetInChildren<engine::Image>(true)) image->SetSprite(kind->na);
    }
  }
  const int stars = running ? running->starCount : 0;
  Show(starSlot.node, stars > 0);
  if (starSlot.text) starSlot.text->SetText("-" + std::to_string(stars));
}

void UILostItemDialog::ShowNextPage() {
  engine::World& world = GetWorld();
  // Copied before the page closes, since the next page needs it.
  const std::string toolId = ToolId();
  CloseDialog();
  const LevelFlowLinks& links = LevelFlowLinks::Of(world);
  // The same order as in FirstLossPage. Each page that takes over returns before the life is
  // spent, so walking through several pages does not cost several lives.
  if (links.HasStreak()) {
    UILostWinRecordDialog::Open(toolId);
    return;
  }
  if (links.IslandActive()) {
    if (links.openIslandExit) links.openIslandExit(toolId);
    return;
  }
  SpendOneLife(world);
  if (GameLogic* logic = GameLogic::Ins()) logic->OnGameLostAction();
  LeaveLevel(true);
}

UILostWinRecordDialog* UILostWinRecordDialog::Open(const std::string& toolId) {
  return UIDialogMgr::Open<UILostWinRecordDialog>(kNickName, {toolId});
}

void UILostWinRecordDialog::UpdateUI() {
  const int wins = LevelFlowLinks::Of(GetWorld()).StreakWins();
  // Two wins show the first two steps and hide the rest.
  for (size_t i = 0; i < steps.size(); ++i) Show(steps[i], static_cast<int>(i) < wins);
  // The bars start again from full each time the page is filled.
  isRunning = true;
  timming = 0;
}

void UILostWinRecordDialog::OnUpdate() {
  if (!isRunning) return;
  timming += GetWorld().Time().DeltaTime() * progressSpeed;
  // A long frame can carry `timming` past 1; the floor keeps the bar at 0 instead of below it.
  const float value = std::max(0.0f, 1 - timming);
  for (auto& bar : progress) {
    if (bar) kit::SetBar(*bar, value);
  }
  // Tested after the bars are set, so the last frame still draws them empty.
  if (timming >= 1) isRunning = false;
}

void UILostWinRecordDialog::ShowNextPage() {
  engine::World& world = GetWorld();
  const std::string toolId = ToolId();
  CloseDialog();
  const LevelFlowLinks& links = LevelFlowLinks::Of(world);
  // The items page lies behind this one in the chain, so only the island can still come before the
  // life is spent.
  if (links.IslandActive()) {
    if (links.openIslandExit) links.openIslandExit(toolId);
    return;
  }
  if (GameLogic* logic = GameLogic::Ins()) logic->OnGameLostAction();
  SpendOneLife(world);
  LeaveLevel(false);
}

}  // namespace larder

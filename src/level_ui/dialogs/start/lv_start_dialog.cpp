/*
 * Runs the level-start window: booster tiles to pick from, the begin and video buttons, the
 * activity strips and a tutorial variant. The Open calls leave their options in shared values,
 * which OnInitParam copies into the new dialog. Picks are kept in GlobalParamLogic's list, not in
 * the tiles, which read it back whenever they refresh. A begin tap runs a stored action if there
 * is one; otherwise it enters the game scene or, when the right level is already loaded, just
 * closes the dialogs.
 */
#include "level_ui/dialogs/start/lv_start_dialog.h"

#include "analytics/bridges/wm_data_agent_sdk.h"
#include "analytics/events/resource_ovk.h"
#include "data/config/level/lv_config.h"
#include "data/config/rows/tool_json.h"
#include "data/ports.h"
#include "data/records/record_mgr.h"
#include "engine/anim/alpha_group.h"
#include "engine/canvas/image.h"
#include "engine/world.h"
#include "framework/extensions/common_extensions.h"
#include "framework/extensions/game_extensions.h"
#include "framework/scenes/scene_names.h"
#include "gameplay/boosters/ui_game_item_logic.h"
#include "gameplay/level/game_logic.h"
#include "gameplay/level/game_running_data.h"
#include "gameplay/ports.h"
#include "level_ui/dialogs/flow_common.h"
#include "level_ui/dialogs/ports.h"
#include "level_ui/dialogs/start/lv_start_bottom.h"
#include "level_ui/hud/buy_prop_dialog.h"
#include "level_ui/tutorial/game_guide.h"
#include "platform/ads/banner_ad.h"
#include "ui/buttons/ui_ad_button_block_adapter.h"
#include "ui/buttons/ui_button.h"
#include "ui/dialogs/ui_dialog.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

// The order matters: OnInitUI uses a booster's position here as the index of its lesson mark and
// of its tile.
constexpr const char* kPreLevelTools[] = {"tol_03", "tol_04", "tol_05"};

void Show(const engine::Ref<engine::Node>& node, bool on) {
  if (node) node->SetActive(on);
}

// Keeps a node in its place (what follows its position stays put) but draws none of it.
void Unseen(engine::Node& node) {
  (node.Get<engine::AlphaGroup>() ? *node.Get<engine::AlphaGroup>() : node.Add<engine::AlphaGroup>()).SetAlpha(0);
}

}  // namespace

// LvPropSelItem

const ToolJson* LvPropSelItem::GetToolJson() {
  // Looked up on first use, and again while the row is missing or has an empty id. Once a proper
  // row is found it is kept, so a later change of toolId does not replace it.
  if (!toolJson_ || toolJson_->id.empty()) toolJson_ = ToolJson::Find(toolId);
  return toolJson_;
}

bool LvPropSelItem::IsUnLock() {
  const ToolJson* tool = GetToolJson();
  // A booster without a row counts as locked.
  return tool && tool->IsUnLock();
}

void LvPropSelItem::OnStart() {
  GetToolJson();
  UpdateUI();
}

void LvPropSelItem::OnUpdate() {
  if (!timeNode || !timeNode->ActiveSelf()) return;
  // Unscaled time keeps the countdown at its real pace when game time is slowed or stopped. The
  // clock's text is renewed about once a second, not on each frame.
  timeTick_ += GetWorld().Time().UnscaledDeltaTime();
  if (timeTick_ < 1) return;
  timeTick_ = 0;
  const ToolJson* tool = GetToolJson();
  // The unlimited-use time ran out: back to the owned-count view.
  if (tool && !tool->IsUnlimitUseTime()) {
    UpdateUI();
  } else {
    UpdateTime();
  }
}

void LvPropSelItem::UpdateTime() {
  const ToolJson* tool = GetToolJson();
  if (timeText && tool) timeText->SetText(tool->GetUnlimitUseTimeStr());
}

void LvPropSelItem::UpdateUI() {
  const ToolJson* tool = GetToolJson();
  if (lvlimitText) lvlimitText->SetTranslateFormat("tx0803", tool ? CommonExtensions::GetIntNumber(tool->lv) : 0);
  isSelected = false;
  // All the state nodes go off first and each case turns on its own, so a tile can be refreshed
  // from whatever it showed before.
  for (auto* n : {&lockedNode, &unlockedNode, &countNode, &plusNode, &timeNode, &okMark, &onMark}) Show(*n, false);
  // The lesson's tile looks unlocked and picked without asking the booster's row or the shared
  // list.
  if (isGuideUse) {
    Show(unlockedNode, true);
    Show(okMark, true);
    isSelected = true;
  } else if (tool && tool->IsUnLock()) {
    Show(unlockedNode, true);
    if (tool->IsUnlimitUseTime()) {
      Show(timeNode, true);
      UpdateTime();
      // A timed booster joins the list on refresh, so it is found there below and shows as picked
      // without a tap. OnItemClick leaves such a booster alone, so it can't be unpicked.
      GlobalParamLogic::AddToPropList(toolId);
    } else {
      const int count = tool->GetNum();
      if (numText) numText->SetText(std::to_string(count));
      // With 3 owned the tile shows the count 3; with 0 it shows the plus, and a tap then opens
      // the purchase dialog.
      Show(countNode, count > 0);
      Show(plusNode, count == 0);
    }
    if (GlobalParamLogic::HasPropList(toolId)) {
      // The tick takes the count's corner, owned or timed alike.
      Show(okMark, true);
      Show(countNode, false);
      isSelected = true;
    }
  } else {
    Show(lockedNode, true);
  }
  if (playOnAnimation) {
    GameDataConfig* config = GameDataConfig::Ins();
    if (config && config->GetLvConfig() && config->GetLvConfig()->et >= 200) Show(onMark, true);
  }
}

void LvPropSelItem::PlaceTick(engine::Node& tick) {
  // The tile's foot holds the clock of a timed booster: the tick stands in the count's corner, which it takes
  // over while the booster is picked.
  tick.Place({1, 1}, {30, 30}, {84, 84});
}

void LvPropSelItem::OnItemClick() {
  const ToolJson* tool = GetToolJson();
  // Past this point the booster is unlocked and counted, not timed. A tap unpicks it if picked,
  // picks it if at least one is owned, and otherwise offers to buy one.
  if (!tool || !tool->IsUnLock() || tool->IsUnlimitUseTime()) return;
  if (GlobalParamLogic::HasPropList(toolId)) {
    GlobalParamLogic::RemoveProp(toolId);
    UpdateUI();
    return;
  }
  if (tool->GetNum() > 0) {
    GlobalParamLogic::AddToPropList(toolId);
    UpdateUI();
    if (OnSelectedChangeAction) OnSelectedChangeAction();
    return;
  }
  const std::string id = toolId;
  // The purchase may complete after the tile is gone, so the callback holds its own copy of the id
  // and a reference it can check. The booster is added and picked either way; only the refresh
  // needs the tile.
  engine::Ref<LvPropSelItem> self(this);
  BuyPropDialog::Open(id, [self, id] {
    AnalyticsSources::propGet = std::string(PropGetOvk::coin_get);
    AnalyticsSources::coinGet = AnalyticsSources::propGet;
    if (RecordMgr* records = RecordMgr::Ins()) records->resRecords->AddRes(id, 1, true);
    GlobalParamLogic::AddToPropList(id);
    if (LvPropSelItem* slot = self.Get()) {
      slot->UpdateUI();
      if (slot->OnSelectedChangeAction) slot->OnSelectedChangeAction();
    }
  });
}

// LvStartDialog

LvStartDialog* LvStartDialog::Open() {
  // A plain open is never the win screen's or the tutorial's: what they stored does not carry over.
  OnButtonClickAction = nullptr;
  hideCloseButton = false;
  return UIDialogMgr::Open<LvStartDialog>(kNickName);
}

LvStartDialog* LvStartDialog::Open(std::function<void()> buttonAction, bool hideClose) {
  OnButtonClickAction = std::move(buttonAction);
  hideCloseButton = hideClose;
  return UIDialogMgr::Open<LvStartDialog>(kNickName);
}

LvStartDialog* LvStartDialog::OpenGuideDialog(std::function<void()> buttonAction, const std::string& id) {
  // These values have to be stored before the dialog is created, because its OnInitParam reads
  // them from there.
  OnButtonClickAction = std::move(buttonAction);
  guideToolId = id;
  hideCloseButton = true;
  isGuideDialog = true;
  return UIDialogMgr::Open<LvStartDialog>(kNickName);
}

void LvStartDialog::OnInitParam(const UiParams& /*uiParams*/) {
  Show(guideState, false);
  // The shared options are copied into this dialog and then cleared, so the next one opened does
  // not inherit the lesson or the hidden close button. The begin action is left in place, since
  // OnBeginClick takes it later.
  isGuide = isGuideDialog;
  closeHidden = hideCloseButton;
  hideCloseButton = false;
  toolId = guideToolId;
  isGuideDialog = false;
  guideToolId.clear();
  // What decides the window's size, before it is first laid out.
  UpdateAD();
  Show(clip.streakBadge, LevelFlowLinks::Of(GetWorld()).StreakUnlocked());
  LvStartBottomDialog* bottom = lvStartBottomDialog.Get();
  if (!bottom) return;
  BannerAd* banner = BannerAd::Ins();
  // Strips are offered only outside the lesson and while no banner is showing. InitBottomClips
  // comes before IsHideBottom because it lets the strips bind their records; one strip's veto then
  // hides even the strip just chosen.
  if (!(banner && banner->isBannerShowing) && !isGuide) {
    bottom->InitBottomClips(true);
    if (bottom->IsHideBottom()) bottom->Hide();
  } else {
    bottom->Hide();
  }
}

void LvStartDialog::OnInitPopButton() {
  UIDialog* d = GetUIDialog();
  if (!d) return;
  d->buttons.clear();
  if (closeHidden && d->closeButton) d->closeButton->SetActive(false);
  if (isGuide) {
    // The lesson has no buttons popping in, and OnGuideClick ignores taps for the first half
    // second, so a tap meant for the previous step can't skip this one. The dialog may close
    // within that time, hence the checked reference.
    isClickable = false;
    engine::Ref<LvStartDialog> self(this);
    GameExtensions::StartDelayAction(*this, 0.5f, [self] {
      if (self) self->isClickable = true;
    });
    return;
  }
  for (auto* b : {&clip.okButton, &clip.adButton}) {
    // UpdateAD clears supportAutoPop when it hides the video button, which keeps a hidden button
    // out of this list.
    if (UIButton* button = b->Get(); button && button->supportAutoPop) d->buttons.emplace_back(button);
  }
}

void LvStartDialog::OnInitUI() {
  UpdateUI();
  Show(guideState, false);
  for (auto& mark : guideMarks) Show(mark, false);
  if (!isGuide) return;
  // The lesson's own button stands where the window's buttons are, and the lifted tile where its slot is: those
  // keep their place (the lifted tile and the lesson's button follow them) but are not drawn under the lesson.
  for (auto* b : {&clip.okButton, &clip.adButton}) {
    if (UIButton* button = b->Get()) Unseen(button->Host());
  }
  for (size_t i = 0; i < std::size(kPreLevelTools); ++i) {
    // For "tol_04" the index is 1: the second mark is shown and the second tile is no longer
    // drawn. An id that is not in the list leaves guideState hidden.
    if (toolId == kPreLevelTools[i] && i < guideMarks.size()) {
      Show(guideState, true);
      Show(guideMarks[i], true);
      if (i < clip.itemSlots.size() && clip.itemSlots[i]) Unseen(clip.itemSlots[i]->Host());
    }
  }
}

void LvStartDialog::UpdateUI() {
  RecordMgr* records = RecordMgr::Ins();
  GameDataConfig* config = GameDataConfig::Ins();
  if (clip.lvText) {
    // The task level's own number comes first. If no task level is set, its row is not found or
    // that number is empty, the current level's name is used; without records the number stays
    // empty.
    std::string number;
    if (config && config->HasTaskLevel() && records) {
      if (LvConfig* row = records->levelRecords->GetLvConfig(config->_taskLevel)) number = row->lvNum;
    }
    if (number.empty() && records) number = std::to_string(records->levelRecords->GetCurrentLevelName());
    clip.lvText->SetTranslateFormat("tx0800", number);
  }
  for (auto& slot : clip.itemSlots) {
    if (slot) slot->UpdateUI();
  }
  const LevelFlowLinks& links = LevelFlowLinks::Of(GetWorld());
  Show(clip.streakBadge, links.StreakUnlocked());
  // Steps with an index below the state are drawn in full: with state 2 and three steps the alphas
  // are 1, 1 and 0.3. A negative state leaves the pictures as they are.
  if (const int state = StreakBadgeState(links.StreakWins()); state >= 0) {
    // A step not yet won stays in its place, faded, so the badge never stands empty.
    for (size_t i = 0; i < clip.streakSteps.size(); ++i) {
      engine::Node* step = clip.streakSteps[i].Get();
      engine::Image* picture = step ? step->Get<engine::Image>() : nullptr;
      if (picture) picture->color.a = static_cast<int>(i) < state ? 1.0f : 0.3f;
    }
  }
  UpdateAD();
  if (UIDialog* d = GetUIDialog(); d && d->closeButton && !closeHidden) {
    d->closeButton->SetActive(true);
  }
  FillDailyVideoCount(clip.todayBuyTimes.Get(), clip.adapter ? clip.adapter->eventPage : std::string());
}

void LvStartDialog::UpdateAD() {
  // One locked tile is enough to hide the video button. Empty slots are passed over, so with no
  // tiles at all the button shows.
  bool all = true;
  for (auto& slot : clip.itemSlots) {
    if (slot && !slot->IsUnLock()) all = false;
  }
  if (UIButton* ad = clip.adButton.Get()) {
    ad->Host().SetActive(all);
    ad->supportAutoPop = all;
  }
}

void LvStartDialog::OnBeginClick() {
  engine::World& world = GetWorld();
  if (OnButtonClickAction) {
    // Moved out and cleared before it runs, so an action stored by a dialog it opens is not wiped
    // afterwards, and a second tap can't run it again.
    auto action = std::move(OnButtonClickAction);
    OnButtonClickAction = nullptr;
    action();
    return;
  }
  if (!IsInGameScene(world)) {
    // Checked before anything closes: when it fails, the window stays open and the scene does not
    // change.
    if (!CheckAndSetPowerData(world)) return;
    CloseDialog();
    CloseEveryDialog();
    GoToScene(world, kGameScene);
    return;
  }
  GameRunningData* running = GameRunningData::Ins();
  GameDataConfig* config = GameDataConfig::Ins();
  // The level to play is already loaded, so closing the dialogs and refreshing the booster items
  // is enough. With another level id the game scene is entered again instead.
  if (running && config && running->lv == config->GetLevelId()) {
    CloseEveryDialog();
    if (UIGameItemLogic* items = UIGameItemLogic::Ins()) items->UpdateToolItems();
    return;
  }
  GoToScene(world, kGameScene);
}

void LvStartDialog::OnAdClick() {
  engine::World& world = GetWorld();
  if (HasVideo(world, kVideoPlacement) && !CheckAndSetPowerData(world)) return;
  const std::string placement = clip.adapter ? clip.adapter->eventPage : std::string(kVideoPlacement);
  engine::Ref<LvStartDialog> self(this);
  PlayVideo(world, placement, [self](bool paid) {
    // A video that does not pay out changes nothing. One that does is reported and flagged even if
    // the dialog has gone meanwhile; only the begin step needs it.
    if (!paid) return;
    RecordMgr* records = RecordMgr::Ins();
    for (const char* id : kPreLevelTools) {
      PropGetOvk event;
      event.res_type = id;
      event.res_source = std::string(PropGetOvk::ads_get);
      event.number = 1;
      event.last_amount = records ? records->resRecords->GetResNum(id) : 0;
      WmDataAgentSDK::Track(event);
    }
    // Both steps come before OnBeginClick, which may leave for the game scene at once.
    GlobalParamLogic::useAdItems = true;
    GlobalParamLogic::ClearUsePropList();
    if (self) self->OnBeginClick();
  });
}

// LvStartNoStreakDialog

LvStartNoStreakDialog* LvStartNoStreakDialog::Open() { return UIDialogMgr::Open<LvStartNoStreakDialog>(kNickName); }

void LvStartNoStreakDialog::OnInitUI() {
  // Earlier picks are dropped before the tiles refresh, because UpdateUI would otherwise show them
  // ticked.
  GlobalParamLogic::ClearUsePropList();
  GameDataConfig* config = GameDataConfig::Ins();
  if (lvText && config) lvText->SetTranslateFormat("tx0800", config->GetLevelInt());
  // Starts false for an empty list, so a window without tiles never offers the video button.
  bool allUnlocked = !itemSlots.empty();
  for (auto& slot : itemSlots) {
    if (!slot) continue;
    slot->UpdateUI();
    allUnlocked = allUnlocked && slot->IsUnLock();
  }
  Show(adBtn, allUnlocked);
}

void LvStartNoStreakDialog::OnBeginClick() {
  engine::World& world = GetWorld();
  if (!CheckAndSetPowerData(world)) return;
  CloseDialog();
  CloseEveryDialog();
  GoToScene(world, kGameScene);
}

void LvStartNoStreakDialog::OnAdClick() { CheckAndSetPowerData(GetWorld()); }

void LvStartDialog::OnGuideClick() {
  if (!isClickable) return;
  CloseEveryDialog();
  if (!isGuide) return;
  engine::World& world = GetWorld();
  auto guide = GameplayPorts::Of(world).Guide();
  // A guide already running takes the tap as its next step, and the scene is not changed from
  // here.
  if (guide && guide->RunningGuideLevel() > 0) {
    guide->DoNext();
    return;
  }
  // Started in the home screen: this tap is the lesson's second step, so the level begins past it.
  if (GameDataConfig* config = GameDataConfig::Ins()) {
    if (GameGuide* guide = GameGuides::Of(world).GetGameGuide(world, config->GetLevelInt())) guide->AddStep();
  }
  GoToScene(world, kGameScene);
}

void LvStartDialog::OnClickCloseButton() {
  // In the game scene, closing this window means leaving for the main scene; elsewhere only the
  // window goes away.
  if (IsInGameScene(GetWorld())) {
    GoToScene(GetWorld(), kMainScene);
  } else {
    CloseDialog();
  }
}

void LvStartDialog::ShowWinInfo() { WinningStreakDetailDialog::Open(); }

WinningStreakDetailDialog* WinningStreakDetailDialog::Open() {
  return UIDialogMgr::Open<WinningStreakDetailDialog>(kNickName);
}

}  // namespace larder

/*
 * Drives the controls around a running level: the pause button with its occasional interstitial,
 * the loss dialogs, the booster buttons and the displays of collected items. Presses are dropped
 * while a guide or a booster in use would conflict with them. A booster button takes its look from
 * the tool row and the player's stock, and passes a press on to GameRunningData instead of
 * spending anything itself. The collect slot listens to the level's collect event and rereads the
 * count whenever it fires.
 */
#include "level_ui/hud/hud_controls.h"

#include "data/config/level/lv_config.h"
#include "data/config/rows/tool_json.h"
#include "data/records/record_mgr.h"
#include "engine/anim/animator.h"
#include "engine/anim/node_tweens.h"
#include "engine/canvas/image.h"
#include "engine/log.h"
#include "engine/world.h"
#include "framework/extensions/common_extensions.h"
#include "gameplay/boosters/ui_game_item_logic.h"
#include "gameplay/level/game_running_data.h"
#include "level_ui/dialogs/loss/loss_dialogs.h"
#include "level_ui/dialogs/pause/pause_dialog.h"
#include "level_ui/hud/ui_game_effect_manager.h"
#include "level_ui/tutorial/game_guide_logic.h"
#include "platform/ads/interstitial_ad.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/rewards/item_sprites.h"
#include "ui/states/game_object_state.h"
#include "ui/text/ui_numbers.h"
#include "ui/text/ui_text_base.h"

namespace larder {

void UIGameManager::OnCreate() {
  ins_ = this;
  // The first eligible press may already bring an interstitial.
  lastShowPauseDialogTime = GetWorld().Clock().Now().AddSeconds(-kInterstitialGapSeconds);
}

bool UIGameManager::Blocked() { return GameGuideLogic::HasGuide() || UIGameItemLogic::UsingItem(); }

void UIGameManager::OpenPause() { PauseDialog::Open(); }

// Odd presses (1, 3, 5) open the pause dialog directly, while even ones (2, 4, 6) may show an
// interstitial first. A blocked press returns before the counter moves, so it doesn't shift this
// rhythm.
void UIGameManager::OnClickSetDialogButton() {
  if (Blocked()) return;
  ++showPauseDialogCount;
  if (showPauseDialogCount % 2 == 1) {
    OpenPause();
    return;
  }
  const engine::LocalTime now = GetWorld().Clock().Now();
  RecordMgr* records = RecordMgr::Ins();
  GameRunningData* running = GameRunningData::Ins();
  InterstitialAd* ad = InterstitialAd::Ins();
  // Each service is checked for null before it is used, so a missing one simply counts as no ad.
  const bool allowed = now.seconds - lastShowPauseDialogTime.seconds >= kInterstitialGapSeconds && records &&
                       records->CanShowAD() && running && running->ShouldShowInterstitialAD() && ad && ad->HasAD("");
  // The pause dialog opens even without an ad. The timestamp stays as it was, so the next even
  // press can try again.
  if (!allowed) {
    OpenPause();
    return;
  }
  InterstitialAd::static_event_page = "screen_pause";
  engine::Ref<UIGameManager> self(this);
  // Shown and dismissed both report: the second open finds the dialog open and the manager refuses it.
  auto then = [self] {
    if (!self) return;
    // The gap runs from the ad's latest report, not from the press, so time spent watching doesn't
    // count towards it.
    self->lastShowPauseDialogTime = self->GetWorld().Clock().Now();
    UIDialogMgr* dialogs = UIDialogMgr::Ins();
    if (dialogs && dialogs->GetDialogByNickName("0020") && dialogs->HasDialogByNickName("0020")) return;
    self->OpenPause();
  };
  ad->ShowAD("screen_pause", then, then);
}

void UIGameManager::ShowADDialog() {
  if (Blocked()) return;
  if (UIDialogMgr* dialogs = UIDialogMgr::Ins()) dialogs->ShowDialogByNickName("9900");
}

// This and the next two skip Blocked(), so a guide or a booster in use doesn't hold back the loss
// dialog.
void UIGameManager::OnShowNoElemnetSearchDialog() { FailTipDialog::Open(FailReason::NoSearch); }
void UIGameManager::OnShowTimeUpDialog() { FailTipDialog::Open(FailReason::TimeOver); }
void UIGameManager::OnBuyDestoryItemDialog() { FailTipDialog::Open(FailReason::NoDestroyItem); }

// Caches the row at the first successful lookup and retries after a failed one. Once cached, the
// row no longer follows itemKey, so the key has to be set before the first call.
ToolJson* UIGameItemButtonPack::GetToolJson() {
  if (!toolJson_ && !itemKey.empty()) toolJson_ = ToolJson::Find(itemKey);
  return toolJson_;
}

void UIGameItemButtonPack::UpdateItemStatus() {
  ToolJson* tool = GetToolJson();
  if (itemKey.empty() || !tool) return;
  // Written before the checks on records and state, so the unlock level shows even when those are
  // missing.
  if (unlockLevel) unlockLevel->SetTranslateFormat("tx0472", CommonExtensions::GetIntNumber(tool->lv));
  if (!RecordMgr::Ins() || !state) return;
  if (!tool->IsUnLock()) {
    state->SetState(ObjectState::Locked);
    return;
  }
  // An unlocked booster gets two states in turn, UnLocked and then one for its stock. With none
  // held it ends in Extra; with 3 held it ends in Base and the number is refreshed to 3.
  state->SetState(ObjectState::UnLocked);
  if (tool->GetNum() <= 0) {
    state->SetState(ObjectState::Extra);
  } else {
    state->SetState(ObjectState::Base);
    UpdateToolsCount();
  }
}

void UIGameItemButtonPack::UpdateToolsCount() {
  if (toolsNumber) toolsNumber->SetNum(RecordMgr::Ins() ? RecordMgr::Ins()->resRecords->GetResNum(itemKey) : 0);
}

// One button hints at a time: the shared hintButton is stopped before this one takes its place,
// which also restarts a hint already running here. The scale swings between its current value and
// 1.12, 0.45 seconds each way, until StopHint kills it.
void UIGameItemButtonPack::PlayHint() {
  StopHintButton();
  hintButton = this;
  engine::Node& target = body ? *body : Host();
  hintTween_ =
      engine::TweenScale(target, 1.12f, 0.45f).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
}

// Killing the tween can leave the target at a size in between, such as 1.07, so the scale is put
// back to 1. The target must be chosen as in PlayHint.
void UIGameItemButtonPack::StopHint() {
  hintTween_.Kill();
  hintTween_ = {};
  (body ? *body : Host()).SetLocalScale(1.0f);
}

void UIGameItemButtonPack::StopHintButton() {
  if (UIGameItemButtonPack* button = hintButton.Get()) button->StopHint();
  hintButton = nullptr;
}

// Ignores the press while a booster is in use, an effect is playing or guide 21 is on; without an
// effect manager that check is skipped.
void UIGameItemButtonPack::OnButtonClick() {
  if (UIGameItemLogic::UsingItem()) return;
  if (UIGameEffectManager* effects = UIGameEffectManager::Ins(); effects && effects->isPlayingEffect) return;
  if (GameGuideLogic::HasGuide21()) return;
  if (GameRunningData* running = GameRunningData::Ins()) running->CallUseGameToolItem(itemKey, true);
}

void UIGameCollectSlot::OnStart() {
  if (GameRunningData* running = GameRunningData::Ins()) {
    engine::Ref<UIGameCollectSlot> self(this);
    running->GetOnCollectUpdateEvent().AddListener(Host(), [self] {
      if (self) self->Refresh();
    });
    // A level without a collect item passes null, which makes UpdateUI switch the whole slot off.
    UpdateUI(running->HasCollectItem() ? running->GetCollectItem() : nullptr);
  }
  Refresh();
}

void UIGameCollectSlot::UpdateUI(const GridItem* kind) {
  if (kind && collectIcon) collectIcon->SetSprite(kind->na);
  Host().SetActive(kind != nullptr);
}

void UIGameCollectSlot::Refresh() {
  if (GameRunningData* running = GameRunningData::Ins(); running && collectCount) {
    collectCount->SetText(std::to_string(running->collectCount));
  }
}

// Unlike the collect slot, a null kind changes nothing here: the old picture stays and the node
// remains as it was.
void UIGameCollects::SetGridItem(const GridItem* kind) {
  if (kind && collectImage) collectImage->SetSprite(kind->na);
}

void UITaskCollectSlot::SetImage(const std::string& taskId) {
  if (collectIcon && itemSprites) collectIcon->SetSprite(itemSprites->GetSprite(taskId));
}

void UITaskCollectSlot::SetText(int count) {
  if (collectCount) collectCount->SetText(std::to_string(count));
}

// Finds the animator on the first play and keeps it; a node without one plays nothing, and the
// search is repeated next time.
void UITaskCollectSlot::PlayAnimation() {
  if (!animatorState) animatorState = Host().Get<engine::Animator>();
  if (animatorState) animatorState->Play("Start");
}

}  // namespace larder

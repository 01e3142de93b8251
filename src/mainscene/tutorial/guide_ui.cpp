/*
 * Ties the tutorial's events to the screen and supplies step actions. GuideCheck marks the place
 * of the current step, GuideDialog shows its text and advances on a press, and GuideUIMgr runs the
 * callback bound to an id. The actions share the manager's blockUI, guideData and world pointer,
 * and they end through CallFinish: at their start, on a click or after a delay.
 */
#include "mainscene/tutorial/guide_ui.h"

#include "engine/log.h"
#include "framework/extensions/game_extensions.h"
#include "mainscene/tutorial/step_list.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/text/ui_text_base.h"
#include "ui/text/ui_text_effects.h"

namespace larder {
namespace {

// Ends `action` after `delay` seconds of game time, or at once for none.
void FinishAfter(GuideClipAdapter& action, float delay) {
  if (delay <= 0) {
    action.CallFinish();
    return;
  }
  // The timer may outlive the action, hence the reference. If the step was force-finished
  // meanwhile, GuideClip::CallFinish returns at its isFinish check.
  engine::Ref<GuideClipAdapter> self(&action);
  GameExtensions::StartDelayAction(action, delay, [self] {
    if (self) self->CallFinish();
  });
}

}  // namespace

void GuideCheck::OnStart() {
  GuideManager* mgr = GuideManager::Ins();
  if (mgr && !subscribed_) {
    subscribed_ = true;
    engine::Ref<GuideCheck> self(this);
    // The id in the event is ignored: it may belong to a group, while CheckGuide asks the manager
    // for the current step.
    mgr->OnGuideStartEvent.AddListener(*this, [self](const std::string&) {
      if (self) self->CheckGuide(false);
    });
    mgr->OnGuideCompleteEvent.AddListener(*this, [self](const std::string& id) {
      if (self) self->CheckFinishGuide(id);
    });
  }
  // Catches a step that started before the listeners were added.
  CheckGuide(false);
}

void GuideCheck::OnDisable() {
  if (GuideManager* mgr = GuideManager::Ins()) {
    mgr->OnGuideStartEvent.RemoveListener(&Host());
    mgr->OnGuideCompleteEvent.RemoveListener(&Host());
  }
}

void GuideCheck::CheckGuide(bool forcecheck) {
  if (guideMask) guideMask->Host().SetActive(false);
  GuideManager* mgr = GuideManager::Ins();
  // The loop runs to the end so that markers of other steps get hidden; if two match the current
  // step, both show and the mask takes the last.
  for (auto& config : posConfigList) {
    if (!config) continue;
    config->Host().SetActive(false);
    if (!mgr || mgr->GetCurrentGuideID() != config->guideid || !(forcecheck || config->autocheck)) continue;
    engine::Log::Info("~~~~~~~~~~CheckGuide  guideid = {}    {}", config->guideid, Host().Path());
    if (guideMask) {
      guideMask->Host().SetActive(true);
      guideMask->SetTarget(&config->Host());
    }
    config->Host().SetActive(true);
    if (config->OnStartEvent) config->OnStartEvent();
  }
}

void GuideCheck::CheckFinishGuide(const std::string& id) {
  if (GuideManager::Ins()) EndMarkedStep(posConfigList, guideMask ? &guideMask->Host() : nullptr, id);
}

void GuideDialog::SetUpData(const std::string& guideid) {
  for (const auto& entry : guideTextKeys) {
    if (entry.guideid != guideid) continue;
    Host().SetActive(true);
    if (guideText) guideText->SetTranslateText(entry.keytext);
    return;
  }
}

void GuideDialog::GoNextStep() {
  // The first press only completes text that is still appearing; the next one advances.
  if (guideText && guideText->textEffects && !guideText->textEffects->HasFinishShowAll()) {
    guideText->textEffects->ShowAll();
    return;
  }
  GuideManager* mgr = GuideManager::Ins();
  if (!mgr) return;
  // Hidden before DoNextGuide, since the next step may show this box again through SetUpData
  // within that call.
  Host().SetActive(false);
  mgr->DoNextGuide();
}

void GuideDialog::OnPointerClick(engine::PointerEvent& /*e*/) { GoNextStep(); }

bool GuideUIMgr::CheckRequestGuide() {
  UIDialogMgr* dialogs = UIDialogMgr::Ins();
  if (dialogs && (dialogs->HasDialogs() || dialogs->HasCacheDialogs())) return false;
  GuideManager* guides = GuideManager::Ins();
  if (!guides || guides->hasNormalGuide) return false;
  // Also true once that tutorial has finished or was skipped, as IsStartGuide counts both.
  return guides->IsStartGuide("G6");
}

void GuideUIMgr::OnGuideStart(const std::string& id) {
  engine::Log::Info("~~~~~~~~~~ GuideUIMgr GuideStart guideid = {}", id);
  if (guideDialog) guideDialog->SetUpData(id);
  DoGuideEvent(id);
}

void GuideUIMgr::OnGuidePass(GuideClip& step) {
  engine::Log::Info("~~~~~~~~~~ GuideUIMgr OnGuidePass guideid = {}", step.guideID);
  DoGuideEvent(step.guideID);
}

void GuideUIMgr::OnGuideComplete(const std::string& id) {
  engine::Log::Info("~~~~~~~~~~ GuideUIMgr GuideComplete guideid = {}", id);
}

void GuideUIMgr::DoGuideEvent(const std::string& id) {
  for (auto& action : guideActions) {
    if (action.guideid != id || !action.guideEvent) continue;
    action.guideEvent();
    // When this runs from a step's start event, DoNextGuide closes that step before its actions
    // start, and OnStepStart then starts none of them.
    if (GuideManager* mgr = GuideManager::Ins()) mgr->DoNextGuide();
    return;
  }
}

void GuideBlockUIAdapter::OnActionStart() {
  if (GuideManager* mgr = GuideManager::Ins()) mgr->blockUI = blockUI;
  CallFinish();
}

void GuideOpenDialogAdapter::OnActionStart() {
  if (UIDialogMgr* dialogs = UIDialogMgr::Ins()) dialogs->ShowDialogByNickName(dialogName, {param});
  if (autoFinish) FinishAfter(*this, finishDelay);
}

void GuideShowTextAdapter::OnActionStart() {
  clickable = false;
  isCallFinish = false;
  GuideManager* mgr = GuideManager::Ins();
  // Without a key clickable stays false, so no click ends this action and DoNextGuide has to move
  // the step on. Otherwise clicks count only after minShowTextTime: with 1, a click at 0.5 seconds
  // is ignored.
  if (textKey.empty() || !mgr) return;
  engine::Ref<GuideShowTextAdapter> self(this);
  GameExtensions::StartRealtimeDelayAction(*this, mgr->minShowTextTime, [self] {
    if (self) self->clickable = true;
  });
}

void GuideShowTextAdapter::OnMouseClick(const std::string& /*key*/) {
  if (!clickable || isCallFinish) return;
  isCallFinish = true;
  CallFinish();
}

void GuideShowUIAdapter::OnActionStart() {
  isCallFinish = false;
  if (GuideManager* mgr = GuideManager::Ins()) mgr->guideData.SetAttrid(uiKey);
}

void GuideShowUIAdapter::OnMouseClick(const std::string& /*key*/) {
  if (!finishOnClick || isCallFinish) return;
  // Set before the delay so that a second click cannot start another timer: with delayTime 0.5 and
  // clicks at 0 and 0.3 seconds, one end follows at 0.5.
  isCallFinish = true;
  FinishAfter(*this, delayTime);
}

void GuideShowUIPointerAdapter::OnMouseClick(const std::string& /*key*/) {
  if (!finishOnClick || isCallFinish) return;
  isCallFinish = true;
  FinishAfter(*this, delayTime);
}

void GuideShowWorldPointerAdapter::OnActionStart() {
  isCallFinish = false;
  GuideManager* mgr = GuideManager::Ins();
  if (!mgr) return;
  if (blockUI) mgr->blockUI = true;
  if (trans) mgr->ShowWorldPointer(trans->WorldPosition());
  if (delayFinish) FinishAfter(*this, delayTime);
}

void GuideShowWorldPointerAdapter::OnMouseClick(const std::string& /*key*/) {
  if (!finishOnClick || isCallFinish) return;
  isCallFinish = true;
  FinishAfter(*this, delayTime);
}

// Runs again when the group leaves the step, but before the next step starts, so it cannot hide
// that step's pointer.
void GuideShowWorldPointerAdapter::OnFinish() {
  GuideManager* mgr = GuideManager::Ins();
  if (!mgr) return;
  if (clearPointerOnFinish) mgr->ClearPointer();
  if (blockUI) mgr->blockUI = false;
}

}  // namespace larder

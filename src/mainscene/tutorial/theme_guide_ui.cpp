/*
 * Keeps the home screen's dimming, the speech box and the scene's own actions in step with the
 * decoration tutorial. ThemeGuideCheck listens to ThemeGuideManager: a starting step makes it hide
 * its markers and show those that carry the step's id, and a completed one is handed to
 * EndMarkedStep. ThemeGuideDialog and ThemeGuideUIMgr work the other way round and push the
 * tutorial on through DoNextGuide, the one after a tap, the other after running an action. Without
 * a manager no step is shown or advanced.
 */
#include "mainscene/tutorial/theme_guide_ui.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/log.h"
#include "mainscene/tutorial/step_list.h"
#include "mainscene/tutorial/theme_guide.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/sound/sound_tables.h"
#include "ui/text/ui_text_base.h"
#include "ui/text/ui_text_effects.h"

namespace larder {

// Subscribes only once, guarded by subscribed_, then checks right away, because a step that began
// before this object started has already sent its start event.
void ThemeGuideCheck::OnStart() {
  ThemeGuideManager* mgr = ThemeGuideManager::Ins();
  if (mgr && !subscribed_) {
    subscribed_ = true;
    engine::Ref<ThemeGuideCheck> self(this);
    mgr->OnGuideStartEvent.AddListener(*this, [self](const std::string&) {
      if (self) self->CheckGuide(false);
    });
    mgr->OnGuideCompleteEvent.AddListener(*this, [self](const std::string& id) {
      if (self) self->CheckFinishGuide(id);
    });
    mgr->OnGuideForceHideEvent.AddListener(*this, [self] {
      if (self) self->OnGuideForceHide();
    });
  }
  CheckGuide(false);
}

void ThemeGuideCheck::OnDisable() {
  ThemeGuideManager* mgr = ThemeGuideManager::Ins();
  if (!mgr) return;
  mgr->OnGuideStartEvent.RemoveListener(&Host());
  mgr->OnGuideCompleteEvent.RemoveListener(&Host());
  mgr->OnGuideForceHideEvent.RemoveListener(&Host());
  subscribed_ = false;
}

// Rebuilds the display from the manager's current step, hiding the mask and each marker first so
// that nothing of the previous step lingers. The events pass false, which leaves a marker with
// autocheck off hidden until a caller passes true.
void ThemeGuideCheck::CheckGuide(bool forcecheck) {
  if (guideMask) guideMask->Host().SetActive(false);
  ThemeGuideManager* mgr = ThemeGuideManager::Ins();
  for (auto& config : posConfigList) {
    if (!config) continue;
    config->Host().SetActive(false);
    if (!mgr || mgr->GetCurrentGuideID() != config->guideid || !(forcecheck || config->autocheck)) continue;
    engine::Log::Info("~~~~~~~~~~CheckGuide  guideid = {}    {}", config->guideid, Host().Path());
    // coverAll wins over locate, and locate over the marker's own node. Null therefore means
    // either full cover or a locate that found nothing, and the next test tells them apart.
    engine::Node* target = config->coverAll ? nullptr : config->locate ? config->locate() : &config->Host();
    // A hole whose target is missing would leave the screen dead: then there is no mask at all.
    if (!target && !config->coverAll) continue;
    // The marker is laid over the target because the finger below is given the marker's node, not
    // the target.
    if (target && target != &config->Host()) {
      config->Host().SetWorldPosition(target->WorldPosition());
      config->Host().SetSizeDelta(target->Size());
    }
    config->Host().SetActive(true);
    if (guideMask) {
      guideMask->Host().SetActive(true);
      guideMask->SetTarget(target);
    }
    if (config->setuifinger && !config->coverAll) mgr->ShowUIFingerOnUI(config->Host());
    if (config->OnStartEvent) config->OnStartEvent();
  }
}

void ThemeGuideCheck::CheckFinishGuide(const std::string& id) {
  if (ThemeGuideManager::Ins()) EndMarkedStep(posConfigList, guideMask ? &guideMask->Host() : nullptr, id);
}

void ThemeGuideCheck::OnGuideForceHide() {
  if (guideMask) guideMask->Host().SetActive(false);
  for (auto& config : posConfigList) {
    if (config) config->Host().SetActive(false);
  }
}

void ThemeGuideCheck::ResetDefaultState() {
  if (guideMask) guideMask->Host().SetActive(false);
}

void ThemeGuideDialog::ShowDialogWithText(const std::string& textkey) {
  Host().SetActive(true);
  shownKey = textkey;
  // The key is looked up, so that the tutorial speaks the player's language.
  if (guideText) guideText->SetTranslateText(textkey);
  if (SoundMgr* sounds = SoundMgr::Ins()) sounds->PlaySound(sounds->popButton);
}

// While the text is still appearing, the first tap only completes it and the next one advances.
// Without a text or its effects, the first tap advances.
void ThemeGuideDialog::GoNextStep() {
  if (guideText && guideText->textEffects && !guideText->textEffects->HasFinishShowAll()) {
    guideText->textEffects->ShowAll();
    return;
  }
  ThemeGuideManager* mgr = ThemeGuideManager::Ins();
  if (mgr) mgr->DoNextGuide();
}

void ThemeGuideDialog::OnPointerClick(engine::PointerEvent& /*e*/) { GoNextStep(); }

bool ThemeGuideUIMgr::CheckRequestGuide() {
  UIDialogMgr* dialogs = UIDialogMgr::Ins();
  if (dialogs && (dialogs->HasDialogs() || dialogs->HasCacheDialogs())) return false;
  ThemeGuideManager* guides = ThemeGuideManager::Ins();
  if (!guides || guides->IsGuideRuning()) return false;
  return guides->HasFinish("G6");
}

void ThemeGuideUIMgr::OnGuideStart(const std::string& id) {
  engine::Log::Info("~~~~~~~~~~ GuideUIMgr GuideStart guideid = {}", id);
  DoGuideEvent(id);
}

void ThemeGuideUIMgr::OnGuideComplete(const std::string& id) {
  engine::Log::Info("~~~~~~~~~~ GuideUIMgr GuideComplete guideid = {}", id);
}

// Runs the first entry that has this id and a callable action, then advances. The return keeps a
// second entry with the same id from advancing again; an id without an entry advances nothing
// here.
void ThemeGuideUIMgr::DoGuideEvent(const std::string& id) {
  for (auto& action : guideActions) {
    if (action.guideid != id || !action.guideEvent) continue;
    action.guideEvent();
    if (ThemeGuideManager* mgr = ThemeGuideManager::Ins()) mgr->DoNextGuide();
    return;
  }
}

}  // namespace larder

#include "mainscene/tutorial/theme_guide_ui.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/log.h"
#include "mainscene/tutorial/theme_guide.h"
#include "ui/sound/sound_tables.h"
#include "ui/text/ui_text_base.h"
#include "ui/text/ui_text_effects.h"

namespace larder {

void ThemeGuideMask::SetTarget(engine::Node* target) {
  _canRefresh = true;
  _target = target;
  _RefreshView();
}

bool ThemeGuideMask::HasHole() const {
  return glm::dot(_targetMin, _targetMin) >= 1e-10f || glm::dot(_targetMax, _targetMax) >= 1e-10f;
}

void ThemeGuideMask::_RefreshView() {
  if (!_canRefresh) return;
  _canRefresh = false;
  engine::Node* target = _target.Get();
  if (!target || !target->HasRect()) {
    _SetTarget({0, 0}, {0, 0});
    Layout();
    return;
  }
  // The hole fits the target's own rectangle, whatever its children stick out.
  const auto corners = target->WorldCorners();
  glm::vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  for (const auto& c : corners) {
    const glm::vec3 local = Host().InverseTransformPoint(c);
    lo = glm::min(lo, glm::vec2(local));
    hi = glm::max(hi, glm::vec2(local));
  }
  _SetTarget(lo, hi);
  Layout();
}

void ThemeGuideMask::_SetTarget(glm::vec2 min, glm::vec2 max) {
  auto same = [](glm::vec2 a, glm::vec2 b) { return glm::dot(a - b, a - b) < 1e-10f; };
  if (same(min, _targetMin) && same(max, _targetMax)) return;
  _targetMin = min;
  _targetMax = max;
}

void ThemeGuideMask::Layout() {
  if (panels.size() < 4) return;
  const engine::Rect r = Host().LocalRect();
  const float left = r.x, bottom = r.y, right = r.x + r.w, top = r.y + r.h;
  auto place = [](engine::Node* n, float x0, float y0, float x1, float y1) {
    if (!n) return;
    n->SetActive(x1 > x0 && y1 > y0);
    n->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    n->SetPivot({0.5f, 0.5f});
    n->SetAnchoredPosition({(x0 + x1) * 0.5f, (y0 + y1) * 0.5f});
    n->SetSizeDelta({std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)});
  };
  if (!HasHole()) {
    place(panels[0].Get(), left, bottom, right, top);
    for (size_t i = 1; i < 4; ++i) {
      if (panels[i]) panels[i]->SetActive(false);
    }
    return;
  }
  const glm::vec2 lo = glm::clamp(_targetMin, glm::vec2(left, bottom), glm::vec2(right, top));
  const glm::vec2 hi = glm::clamp(_targetMax, glm::vec2(left, bottom), glm::vec2(right, top));
  place(panels[0].Get(), left, hi.y, right, top);
  place(panels[1].Get(), left, bottom, right, lo.y);
  place(panels[2].Get(), left, lo.y, lo.x, hi.y);
  place(panels[3].Get(), hi.x, lo.y, right, hi.y);
}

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

void ThemeGuideCheck::CheckGuide(bool forcecheck) {
  if (guideMask) guideMask->Host().SetActive(false);
  ThemeGuideManager* mgr = ThemeGuideManager::Ins();
  for (auto& config : posConfigList) {
    if (!config) continue;
    config->Host().SetActive(false);
    if (!mgr || mgr->GetCurrentGuideID() != config->guideid || !(forcecheck || config->autocheck)) continue;
    engine::Log::Info("~~~~~~~~~~CheckGuide  guideid = {}    {}", config->guideid, Host().Path());
    engine::Node* target = config->locate ? config->locate() : &config->Host();
    if (target && target != &config->Host()) {
      config->Host().SetWorldPosition(target->WorldPosition());
      config->Host().SetSizeDelta(target->Size());
    }
    config->Host().SetActive(true);
    if (guideMask) {
      guideMask->Host().SetActive(true);
      guideMask->SetTarget(target ? target : &config->Host());
    }
    if (config->setuifinger) mgr->ShowUIFingerOnUI(config->Host());
    if (config->OnStartEvent) config->OnStartEvent();
  }
}

void ThemeGuideCheck::CheckFinishGuide(const std::string& id) {
  if (!ThemeGuideManager::Ins()) return;
  for (auto& config : posConfigList) {
    if (!config || config->guideid != id) continue;
    if (guideMask) guideMask->Host().SetActive(false);
    if (config->OnFinishEvent) config->OnFinishEvent();
    config->Host().SetActive(false);
    return;
  }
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

void ThemeGuideDialog::GoNextStep() {
  if (guideText && guideText->textEffects && !guideText->textEffects->HasFinishShowAll()) {
    guideText->textEffects->ShowAll();
    return;
  }
  ThemeGuideManager* mgr = ThemeGuideManager::Ins();
  if (mgr) mgr->DoNextGuide();
}

void ThemeGuideDialog::OnPointerClick(engine::PointerEvent& /*e*/) { GoNextStep(); }

void ThemeGuideUIMgr::OnGuideStart(const std::string& id) {
  engine::Log::Info("~~~~~~~~~~ GuideUIMgr GuideStart guideid = {}", id);
  DoGuideEvent(id);
}

void ThemeGuideUIMgr::OnGuideComplete(const std::string& id) {
  engine::Log::Info("~~~~~~~~~~ GuideUIMgr GuideComplete guideid = {}", id);
}

void ThemeGuideUIMgr::DoGuideEvent(const std::string& id) {
  for (auto& action : guideActions) {
    if (action.guideid != id || !action.guideEvent) continue;
    action.guideEvent();
    if (ThemeGuideManager* mgr = ThemeGuideManager::Ins()) mgr->DoNextGuide();
    return;
  }
}

}  // namespace larder

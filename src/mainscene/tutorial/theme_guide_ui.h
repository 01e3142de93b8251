// What the player sees of the decoration tutorial: ThemeGuideCheck dims the home screen with a ThemeGuideMask,
// a frame of dim around one hole, whenever the running step has a ThemeGuidePosConfig under it; only presses
// inside the hole reach the screen beneath. ThemeGuideDialog is the speech box whose tap moves the tutorial on;
// ThemeGuideUIMgr maps step ids to actions of the scene.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/component.h"
#include "engine/canvas/pointer.h"
#include "framework/core/singleton.h"

namespace larder {

class UITexts;

// Four dim panels around the hole; without a target one panel covers the whole rectangle and takes every press.
class ThemeGuideMask : public engine::Component {
 public:
  engine::Ref<engine::Node> _target;
  glm::vec2 _targetMin{0, 0}, _targetMax{0, 0};
  bool _canRefresh = true;
  std::vector<engine::Ref<engine::Node>> panels;  // top, bottom, left, right

  void SetTarget(engine::Node* target);
  // The hole in the mask's own space, or zero corners when there is none.
  bool HasHole() const;
  glm::vec2 HoleCentre() const { return (_targetMin + _targetMax) * 0.5f; }

 private:
  void _RefreshView();
  void _SetTarget(glm::vec2 min, glm::vec2 max);
  void Layout();
};

class ThemeGuidePosConfig : public engine::Component {
 public:
  std::string guideid;
  bool autocheck = true;
  bool setuifinger = true;
  // Where the hole goes when the step starts; without it, this object's own rectangle.
  std::function<engine::Node*()> locate;
  std::function<void()> OnStartEvent, OnFinishEvent;
};

class ThemeGuideCheck : public engine::Component {
 public:
  engine::Ref<ThemeGuideMask> guideMask;
  std::vector<engine::Ref<ThemeGuidePosConfig>> posConfigList;

  void CheckGuide(bool forcecheck);
  void CheckFinishGuide(const std::string& id);
  void OnGuideForceHide();
  void ResetDefaultState();

 protected:
  void OnStart() override;
  void OnDisable() override;

 private:
  bool subscribed_ = false;
};

class ThemeGuideDialog : public engine::Component, public engine::PointerClickHandler {
 public:
  engine::Ref<UITexts> guideText;
  std::string shownKey;

  void ShowDialogWithText(const std::string& textkey);
  void GoNextStep();
  void OnPointerClick(engine::PointerEvent& e) override;
};

class ThemeGuideUIMgr : public engine::Component, public Singleton<ThemeGuideUIMgr> {
 public:
  struct ThemeGuideAction {
    std::string guideid;
    std::function<void()> guideEvent;
  };
  std::vector<ThemeGuideAction> guideActions;

  void OnGuideStart(const std::string& id);
  void OnGuideComplete(const std::string& id);
  void DoGuideEvent(const std::string& id);
  bool HasCarLvUp() const { return false; }

 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::LastWins); }
  void OnDestroy() override { ReleaseIns(*this); }
};

}  // namespace larder

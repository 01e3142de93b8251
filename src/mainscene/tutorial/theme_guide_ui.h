// What the player sees of the decoration tutorial: ThemeGuideCheck dims the home screen with a ThemeGuideMask,
// a frame of dim around one hole, whenever the running step has a ThemeGuidePosConfig under it; only presses
// inside the hole reach the screen beneath. ThemeGuideDialog is the speech box whose tap moves the tutorial on;
// ThemeGuideUIMgr maps step ids to actions of the scene.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/canvas/pointer.h"
#include "engine/component.h"
#include "framework/core/singleton.h"
#include "mainscene/tutorial/hole_mask.h"

namespace larder {

class UITexts;

// The hole fits the target's own rectangle, whatever its children stick out; measuring it leaves every direct
// child of the target shown, also one that was hidden before.
class ThemeGuideMask : public HoleMask {
 public:
  void TestTarget() {
    if (_target) SetTarget(_target.Get());
  }

 protected:
  void AfterMeasure(engine::Node& target) override {
    for (const auto& child : target.Children()) child->SetActive(true);
  }
};

class ThemeGuidePosConfig : public engine::Component {
 public:
  std::string guideid;
  bool autocheck = true;
  bool setuifinger = true;
  // Dims everything but the speech box, for a step that only talks.
  bool coverAll = false;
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
  // Whether the decoration lesson "G6" has finished, asked only while no dialog shows or waits and no decoration
  // lesson runs (false otherwise). Nothing is started from the answer yet.
  bool CheckRequestGuide();

 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::LastWins); }
  void OnDestroy() override { ReleaseIns(*this); }
};

}  // namespace larder

// The decoration tutorial of the home scene. ThemeGuideManager (one per home scene) runs at most one group of
// steps at a time: CheckActiveGuide starts the first group whose start condition (a ThemeGuideTrigger) holds;
// steps move on only from outside (GoNextStep from the level button and the end of a sub-element upgrade,
// DoNextGuide from the tutorial's speech box). A group is recorded in ThemeGuideRecords when it ends, or when a
// step flagged `record` shows, and is skipped ever after. The step actions (ThemeGuideClipAdapter) show what a
// step is about; the visible side is in theme_guide_ui.h.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/component.h"
#include "framework/core/game_object_event.h"
#include "framework/core/singleton.h"
#include "gameplay/level/global_events.h"
#include "mainscene/home/main_scene_tasks.h"
#include "mainscene/tutorial/step_list.h"

namespace larder {

class ThemeGuideRecords;
class ThemeGuideGroup;
class ThemeGuideClip;
class ThemeGuideDialog;

enum class ThemeGuideEvent { None = 0, NextGuide = 1, OnMouseClick = 2, RoleGuide = 3 };

class ThemeGuideClipAdapter : public engine::Component {
 public:
  engine::Ref<ThemeGuideClip> guideClip;

  // The action's start, when its step starts (not the engine's first frame).
  virtual void OnActionStart() {}
  virtual void OnMouseClick(const std::string& /*mouseKey*/) {}
  // The action's finishing hook, run by its step when the step ends; it ends nothing itself.
  virtual void CallFinish() {}
  virtual void CallPass() {}
  virtual void OnGuideEvent(ThemeGuideEvent e) {
    if (e == ThemeGuideEvent::OnMouseClick) OnMouseClick("");
  }
  void CallStart(ThemeGuideClip& clip);
  void ForceFinish() { CallFinish(); }
};

class ThemeGuideClip : public engine::Component {
 public:
  engine::Ref<ThemeGuideGroup> guideGroup;
  std::string guideID;
  bool record = false;
  bool pauseGame = false;
  bool resumeGame = false;
  std::vector<engine::Ref<ThemeGuideClipAdapter>> adapters;
  std::function<void()> OnGuideStartEvent, OnGuidePassEvent, OnGuideCompleteEvent;
  bool isStart = false;
  bool isFinish = false;
  bool isPass = false;
  bool isLoadAdapters = false;

  void OnInit();
  void LoadAdapters();
  void CallShow();
  void CallFinish();
  void CallPass();
};

// Declared for the decoration tutorial as for the home one, with no use in its flow: a start condition (groups
// hold triggers instead) and markers.
// The home tutorial's anchors and pointer data, under the decoration tutorial's names.
using ThemeGuideUIPointer = GuideUIPointer;
using ThemeGuideData = GuideData;

class ThemeGuideRequest : public engine::Component {
 public:
  virtual void OnInit(ThemeGuideGroup& /*group*/) {}
  virtual bool IsPassRequest() { return false; }
  virtual void OnFinish() {}
};

class ThemeGuideManagerDebug : public engine::Component {};
class ThemeGuideFingerModel : public engine::Component {};
class ThemeGuideUIFinger : public engine::Component {};

class UIThemeGuideLocation : public engine::Component {
 public:
  ThemeGuideUIPointer pointerType = ThemeGuideUIPointer::None;
  engine::Ref<engine::Node> pointer;
};

// A group's start condition.
class ThemeGuideTrigger : public engine::Component {
 public:
  engine::Ref<ThemeGuideGroup> guideGroup;
  virtual bool CheckActive() = 0;

 protected:
  // The group has not finished and no group runs.
  bool Free() const;
};

// The first sub-element upgrade: decoration is open, the first theme still asks for "subele_01", which is at
// level 0 and affordable now.
class ThemeGuideTrigger_G1 : public ThemeGuideTrigger {
 public:
  static bool Condition();
  bool CheckActive() override { return Condition() && Free(); }
};

// The player stands at home at the level that unlocks a pre-level booster; the first one also grants three.
class ThemeGuideTrigger_Tool : public ThemeGuideTrigger {
 public:
  std::string toolId;
  bool grant = false;
  bool CheckActive() override;

 protected:
  ThemeGuideTrigger_Tool(std::string tool, bool grants) : toolId(std::move(tool)), grant(grants) {}
};
class ThemeGuideTrigger_G3 final : public ThemeGuideTrigger_Tool {
 public:
  ThemeGuideTrigger_G3() : ThemeGuideTrigger_Tool("tol_03", true) {}
};
class ThemeGuideTrigger_G5 final : public ThemeGuideTrigger_Tool {
 public:
  ThemeGuideTrigger_G5() : ThemeGuideTrigger_Tool("tol_04", false) {}
};
class ThemeGuideTrigger_G7 final : public ThemeGuideTrigger_Tool {
 public:
  ThemeGuideTrigger_G7() : ThemeGuideTrigger_Tool("tol_05", false) {}
};

// The groups that never start by themselves: another caller starts them by id (StartGuideGroup).
class ThemeGuideTrigger_Off : public ThemeGuideTrigger {
 public:
  bool CheckActive() override { return false; }
};
class ThemeGuideTrigger_G2 final : public ThemeGuideTrigger_Off {};
class ThemeGuideTrigger_G4 final : public ThemeGuideTrigger_Off {};
class ThemeGuideTrigger_G6 final : public ThemeGuideTrigger_Off {};
class ThemeGuideTrigger_G8 final : public ThemeGuideTrigger_Off {};
class ThemeGuideTrigger_G9 final : public ThemeGuideTrigger_Off {};

class ThemeGuideGroup : public engine::Component {
 public:
  std::string guideID;
  float startDelay = 0;
  engine::Ref<ThemeGuideTrigger> guideTrigger;
  std::vector<engine::Ref<ThemeGuideClip>> clips;
  engine::Ref<ThemeGuideClip> currentClip;
  bool isSkip = false;

  void OnInit();
  void DoNextGuideClip();
  void CallFinish();
  bool AllFinished() const;
  bool IsPass() const;
};

class ThemeGuideManager : public engine::Component, public Singleton<ThemeGuideManager> {
 public:
  // A pop-up that starts whatever decoration lesson is due, last of all the pop-ups; it ends at once when none
  // is, and stays running while one plays.
  class ThemeGuideCheckTask : public MainSceneTask {
   public:
    void OnStart() override;
    int GetSort() override { return 99; }
    std::string TypeName() const override { return "ThemeGuideManager::ThemeGuideCheckTask"; }
  };

  bool isOpen = true;
  engine::Ref<engine::Node> guideFingerModel, guideUIFinger;
  engine::Ref<ThemeGuideDialog> guideDialog;
  GameObjectEvent<std::string> OnGuideStartEvent, OnGuidePassEvent, OnGuideCompleteEvent;
  GameObjectEvent<> OnGuideForceHideEvent;
  std::vector<engine::Ref<ThemeGuideGroup>> guideGroups;
  engine::Ref<ThemeGuideGroup> currentGroup;
  std::shared_ptr<ThemeGuideRecords> guideRecords;
  bool blockUI = false;

  int ExecutionOrder() const override { return -1; }

  // Loads the record and prepares the groups; runs when the scene's objects have been made.
  void OnAwake();
  bool CheckActiveGuide();
  bool CheckGuide(const std::string& id);
  void StartGuideGroup(const std::string& id);
  void DoNextGuide();
  static void GoNextStep();
  static void ForceHide();
  void ForceCloseGuide();
  bool IsGuideRuning() const { return currentGroup.Get() != nullptr; }
  static bool IsGuideRuningNow();
  bool HasFinish(const std::string& id) const;
  bool IsRunGuideId(const std::string& id) const { return GetCurrentGuideID() == id; }
  std::string GetCurrentGuideID() const;
  void DoMouseClick(const std::string& key);
  void CallGuideEvent(ThemeGuideEvent e);
  void ShowModelFinger(glm::vec3 position);
  void ClearPointer();
  void ShowUIFingerOnUI(engine::Node& node);
  // Entry points of scene bindings that the decoration screen has nothing behind.
  void MoveCam(glm::vec3 /*position*/, bool /*scale*/, const std::function<void()>& /*done*/) {}
  void TrackCam(const std::string& /*key*/) {}
  void ChangeGameStateToPlaying() {}
  // Logs ">>>" + title + " " + message.
  static void Logging(const std::string& title, const std::string& message);
  // Authoring aid: opens the tutorial and skips none of its groups.
  void OnBuild();
  bool GetBlockUI() const { return blockUI; }
  void SetBlockUI(bool block) { blockUI = block; }
  void AddRecords(const ThemeGuideGroup& group);
  void CallOnGuideStartEvent(const std::string& id);
  void CallOnGuidePassEvent(const std::string& id);
  void CallOnGuideCompleteEvent(const std::string& id);
  void HideVisuals();

 protected:
  void OnCreate() override { OnAwake(); }
  void OnDestroy() override { ReleaseIns(*this); }

 private:
  bool awake_ = false;
};

// Step actions.
class ThemeGuideShowTextAdapter : public ThemeGuideClipAdapter {
 public:
  std::string textKey;
  bool clickable = false;
  bool isCallFinish = false;
  void OnActionStart() override;
  void OnMouseClick(const std::string& key) override;
};

class ThemeGuideShowUIAdapter : public ThemeGuideClipAdapter {
 public:
  std::string uiKey;
  bool finishOnClick = true;
  float delayTime = 0;
  bool isCallFinish = false;
  void OnMouseClick(const std::string& key) override;
};

class ThemeGuideBlockUIAdapter : public ThemeGuideClipAdapter {
 public:
  bool blockUI = false;
  void OnActionStart() override;
};

// Actions the decoration lessons do not use. Finishing hooks are empty here as everywhere, and no event reaches
// an action, so none of them changes the flow.
class ThemeGuideShowUIPointerAdapter : public ThemeGuideShowUIAdapter {
 public:
  ThemeGuideUIPointer uiPointer = ThemeGuideUIPointer::None;
  float delayStart = 0;
};

class ThemeGuideCloseDialogAdapter : public ThemeGuideClipAdapter {
 public:
  std::string dialogName;
  void OnActionStart() override { CallFinish(); }
};

class ThemeGuideWaitEventAdapter : public ThemeGuideClipAdapter {
 public:
  ThemeGuideEvent guideEvent = ThemeGuideEvent::None;
  void OnGuideEvent(ThemeGuideEvent e) override {
    if (e == guideEvent) CallFinish();
  }
};

class ThemeGuideClearTrackAdapter : public ThemeGuideClipAdapter {
 public:
  engine::Ref<engine::Node> guidePos;
  void OnGuideEvent(ThemeGuideEvent e) override {
    if (e == ThemeGuideEvent::RoleGuide) CallFinish();
  }
};

class ThemeGuideElePosAdapter : public ThemeGuideClipAdapter {
 public:
  std::string targetid;
};

class ThemeGuideKeyPosAdapter : public ThemeGuideClipAdapter {};

// Grants three of a booster each time its step shows.
class ThemeGuideSetToolNumAdapter : public ThemeGuideClipAdapter {
 public:
  std::string toolid;
  void OnActionStart() override;
};

// In the level scene: whether a won level should lead home, where the first upgrade waits.
class ThemeGuideEventAdapter : public GlobalEventAdapter {
 public:
  bool NeedBackToMainScene() override { return ThemeGuideTrigger_G1::Condition(); }
};

}  // namespace larder

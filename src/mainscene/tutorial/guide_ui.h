// What the player sees of the home tutorial of guide_manager.h and what its steps do. A GuideCheck on a screen
// or dialog dims it with a GuideMask whenever the running step has a GuidePosConfig under it; GuideDialog shows
// the text registered for the step and moves the tutorial on when tapped; GuideUIMgr maps step ids to actions
// of the scene. The step actions are the building blocks the steps carry.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/canvas/pointer.h"
#include "framework/core/singleton.h"
#include "mainscene/tutorial/guide_manager.h"
#include "mainscene/tutorial/hole_mask.h"
#include "ui/ports.h"

namespace larder {

class UITexts;

// The hole goes round the target with its shown children; presses pass only inside the target's own rectangle.
class GuideMask : public HoleMask {
 protected:
  bool HoleWithChildren() const override { return true; }
};

class GuidePosConfig : public engine::Component {
 public:
  std::string guideid;
  bool autocheck = true;
  std::function<void()> OnStartEvent, OnFinishEvent;
};

class GuideCheck : public GuideCheckBase {
 public:
  engine::Ref<GuideMask> guideMask;
  std::vector<engine::Ref<GuidePosConfig>> posConfigList;

  void CheckGuide(bool forcecheck) override;
  void CheckFinishGuide(const std::string& id);

 protected:
  void OnStart() override;
  void OnDisable() override;

 private:
  bool subscribed_ = false;
};

class GuideDialog : public engine::Component, public engine::PointerClickHandler {
 public:
  struct GuideText {
    std::string guideid, keytext;
  };
  engine::Ref<UITexts> guideText;
  std::vector<GuideText> guideTextKeys;

  void SetUpData(const std::string& guideid);
  void GoNextStep();
  void OnPointerClick(engine::PointerEvent& e) override;
};

class GuideUIMgr : public engine::Component, public Singleton<GuideUIMgr> {
 public:
  struct GuideAction {
    std::string guideid;
    std::function<void()> guideEvent;
  };
  engine::Ref<GuideDialog> guideDialog;
  std::vector<GuideAction> guideActions;

  void OnGuideStart(const std::string& id);
  void OnGuidePass(GuideClip& step);
  void OnGuideComplete(const std::string& id);
  void DoGuideEvent(const std::string& id);
  bool HasCarLvUp() const { return false; }
  // Whether the on-request lesson "G6" has begun or been passed, asked only while no dialog shows or waits and
  // no lesson runs (false otherwise). Nothing is started from the answer yet.
  bool CheckRequestGuide();

 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::LastWins); }
  void OnDestroy() override { ReleaseIns(*this); }
};

// Step actions.
class GuideBlockUIAdapter : public GuideClipAdapter {
 public:
  bool blockUI = false;
  void OnActionStart() override;
};

class GuideOpenDialogAdapter : public GuideClipAdapter {
 public:
  std::string dialogName, param;
  bool autoFinish = true;
  float finishDelay = 0;
  void OnActionStart() override;
};

class GuideShowTextAdapter : public GuideClipAdapter {
 public:
  std::string textKey;
  bool clickable = false;
  bool isCallFinish = false;
  void OnActionStart() override;
  void OnMouseClick(const std::string& key) override;
};

class GuideShowUIAdapter : public GuideClipAdapter {
 public:
  std::string uiKey;
  bool finishOnClick = true;
  float delayTime = 0;
  bool isCallFinish = false;
  void OnActionStart() override;
  void OnMouseClick(const std::string& key) override;
};

class GuideWaitEventAdapter : public GuideClipAdapter {
 public:
  GuideEvent guideEvent = GuideEvent::None;
  void OnGuideEvent(GuideEvent e) override {
    if (e == guideEvent) CallFinish();
  }
};

// Actions whose step has nothing to do in this game's home: they end at once, end on the role event, or wait for
// the step to be moved on.
class GuideBusAdapter : public GuideClipAdapter {
 public:
  void OnActionStart() override { CallFinish(); }
};

class GuideCloseDialogAdapter : public GuideClipAdapter {
 public:
  std::string dialogName;
  void OnActionStart() override { CallFinish(); }
};

class GuideShowUIPointerAdapter : public GuideClipAdapter {
 public:
  GuideUIPointer uiPointer = GuideUIPointer::None;
  float delayStart = 0;
  bool finishOnClick = true;
  float delayTime = 0;
  bool isCallFinish = false;
  void OnActionStart() override { isCallFinish = false; }
  void OnMouseClick(const std::string& key) override;
};

class GuideClearTrackAdapter : public GuideClipAdapter {
 public:
  engine::Ref<engine::Node> guidePos;
  void OnGuideEvent(GuideEvent e) override {
    if (e == GuideEvent::RoleGuide) CallFinish();
  }
};

class GuideShowRolePointerAdapter : public GuideClipAdapter {
 public:
  void OnGuideEvent(GuideEvent e) override {
    if (e == GuideEvent::RoleGuide) CallFinish();
  }
};

class GuideTrackRoleAdapter : public GuideClipAdapter {
 public:
  void OnFinish() override {
    if (GuideManager* mgr = GuideManager::Ins()) mgr->isRoleGuide = false;
  }
};

class GuideCreateRoleAdapter : public GuideClipAdapter {
 public:
  std::string guideName = "guide01";
};

class GuideShowMoveCamAdapter : public GuideClipAdapter {
 public:
  engine::Ref<engine::Node> trans;
  bool serCameraScale = false;
  float cameraScale = 0;
};

class GuideShowImageAdapter : public GuideClipAdapter {};
class GuideShowTrackCamAdapter : public GuideClipAdapter {};

class GuideShowWorldPointerAdapter : public GuideClipAdapter {
 public:
  engine::Ref<engine::Node> trans;
  bool blockUI = false;
  bool finishOnClick = false;
  bool delayFinish = false;
  float delayTime = 0;
  bool clearPointerOnFinish = false;
  bool isCallFinish = false;
  void OnActionStart() override;
  void OnMouseClick(const std::string& key) override;
  void OnFinish() override;
};

}  // namespace larder

// The home scene's scripted tutorial framework. A GuideGroup (one tutorial) holds GuideClip steps in order, and
// each step carries step actions (GuideClipAdapter). GuideManager runs at most one group at a time: normal groups
// one after another through DoNextGuide, request groups by themselves as soon as their GuideRequest conditions
// pass (polled each frame); finished groups are remembered in GuideRecords. Start, pass and complete events
// carry the group or step id to the UI hooks of guide_ui.h. One manager per scene that has such tutorials.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/component.h"
#include "framework/core/game_object_event.h"
#include "framework/core/singleton.h"
#include "mainscene/tutorial/step_list.h"
#include "ui/ports.h"

namespace larder {

class GuideRecords;
class GuideGroup;
class GuideClip;

enum class GuideEvent {
  None = 0,
  NextGuide = 1,
  OnMouseClick = 2,
  RoleGuide = 3,
  CarWaiterShowProgress = 5,
  CarWaiterServRole = 6,
  RoleCheckOut = 7,
  RoleTryCar = 8
};

// Markers without behaviour: a UI anchor of a GuideUIPointer, and the debug hook of a scene's tutorial.
class UIGuideLocation : public engine::Component {
 public:
  GuideUIPointer pointerType = GuideUIPointer::None;
  engine::Ref<engine::Node> pointer;
};

class GuideManagerDebug : public engine::Component {};

class GuideClipAdapter : public engine::Component {
 public:
  engine::Ref<GuideClip> guideClip;
  bool isStart = false;
  bool isFinish = false;

  // The action's start, when its step starts (not the engine's first frame).
  virtual void OnActionStart() {}
  virtual void OnMouseClick(const std::string& /*mouseKey*/) {}
  virtual void OnFinish() {}
  virtual void OnPass() {}
  virtual void OnGuideEvent(GuideEvent e) {
    if (e == GuideEvent::OnMouseClick) OnMouseClick("");
  }
  void CallStart(GuideClip& clip);
  // Ends this action; its step ends once all its actions have.
  void CallFinish();
  void ForceFinish();
};

class GuideRequest : public engine::Component {
 public:
  virtual void OnInit(GuideGroup& /*group*/) {}
  virtual bool IsPassRequest() { return false; }
  virtual void OnFinish() {}
};

class GuideClip : public engine::Component {
 public:
  std::string guideID;
  bool pauseGame = false;
  bool resumeGame = false;
  bool isDebug = false;
  engine::Ref<GuideGroup> guideGroup;
  std::vector<engine::Ref<GuideClipAdapter>> adapters;
  bool isStart = false;
  bool isFinish = false;
  bool isPass = false;
  bool isLoadAdapters = false;

  void LoadAdapters();
  void OnStepStart();
  void DoMouseClick(const std::string& key);
  void CallFinish();
  void ForceFinish();
  void OnPass();
  void OnGuideEvent(GuideEvent e);
  bool IsWorking() const { return !isFinish; }
};

class GuideGroup : public engine::Component {
 public:
  std::string guideID;
  float startDelay = 0;
  bool completeRecord = false;
  bool manualRecord = false;
  bool requestGuideGroup = false;
  bool manualGuideGroup = false;
  std::vector<engine::Ref<GuideRequest>> requests;
  std::vector<engine::Ref<GuideClip>> clips;
  engine::Ref<GuideClip> currentClip;
  bool isStart = false;
  bool isFinish = false;
  bool isSkip = false;

  void OnInit(GuideRecords& records);
  void OnGroupStart();
  void DoNextGuideClip();
  void CallFinish();
  void DoMouseClick(const std::string& key);
  bool IsFinish();
  bool HasRquire() const { return requestGuideGroup; }
  bool PassRquire() const;
  // Gives every start condition the group; nothing calls it.
  void InitRequest();
  // The step after the current one still to run (the first step without a current one), or null.
  GuideClip* GetNextGuideClip() const;
  std::string GetCurrentGuideID() const;
};

class GuideManager : public engine::Component, public Singleton<GuideManager>, public GuidePort {
 public:
  static constexpr const char* kClearRecord = "ClearRecord";

  bool activeOnStart = true;
  float minShowTextTime = 1;
  GameObjectEvent<std::string> OnGuideStartEvent, OnGuidePassEvent, OnGuideCompleteEvent;
  engine::Ref<engine::Node> worldPointer;
  std::vector<engine::Ref<GuideGroup>> guideGroups, normalGuides, requestGuides;
  engine::Ref<GuideGroup> currentGroup;
  bool hasNormalGuide = false;
  bool hasRequestGuide = false;
  bool isRoleGuide = false;
  bool blockUI = false;
  bool isFirstTime = false;
  bool isShowMinigameButton = false;
  std::shared_ptr<GuideRecords> guideRecords;
  GuideData guideData;

  int ExecutionOrder() const override { return -1; }

  // Loads the record and sorts the groups; runs when the scene's objects have been made.
  void OnAwake();
  void DoNextGuide() override;
  bool HasRunningGuide() override { return hasNormalGuide || hasRequestGuide; }
  void StartGuideGroup(GuideGroup* group);
  void StartGuideGroup(const std::string& id);
  bool TryGuide(const std::string& name);
  void DoMouseClick(const std::string& key);
  void CallGuideEvent(GuideEvent e);
  std::string GetCurrentGuideID() const;
  bool IsPassRequestGuide() const;
  bool IsStartGuide(const std::string& id);
  void UpdateRunning(bool running) { hasNormalGuide = running; }
  void OnShowMinigameIcon() { isShowMinigameButton = true; }
  bool IsShowMinigameButton() const { return isShowMinigameButton; }
  void ShowWorldPointer(glm::vec3 position);
  void ClearPointer();
  // Entry points of scene bindings that this game's home has nothing behind.
  void ShowImage(const std::string& /*key*/) {}
  void TrackCam(glm::vec3 /*position*/, bool /*follow*/, const std::function<void()>& /*done*/) {}
  void MoveCam(glm::vec3 /*position*/, bool /*scale*/, const std::function<void()>& /*done*/) {}
  engine::Node* ShowUI(const std::string& /*key*/) { return nullptr; }
  // The warning ">>>" + title + " " + message.
  static void Logging(const std::string& title, const std::string& message);
  // Authoring aid: runs the tutorials from the start, skipping none.
  void OnBuild();
  void CheckPass(const std::function<void(GuideClip&)>& action);
  void AddRecords(const GuideGroup& group);
  void CallOnGuideStartEvent(const std::string& id);
  void CallOnGuidePassEvent(const std::string& id);
  void CallOnGuideCompleteEvent(const std::string& id);

 protected:
  void OnCreate() override { OnAwake(); }
  void OnStart() override;
  void OnUpdate() override;
  void OnPause(bool paused) override;
  void OnQuit() override;
  void OnDestroy() override { ReleaseIns(*this); }

 private:
  GuideGroup* FindNormal(size_t from) const;
  void ClearFlags();
  void StoreClearRecord(int value);
  struct GuidePack {
    engine::Ref<GuideGroup> group;
    engine::Ref<GuideClip> clip;
    bool IsStarted() const;
  };
  std::map<std::string, GuidePack> guidePacks_;
  bool awake_ = false;
};

// Start conditions of request groups.
class CheckMinigameUIRequest : public GuideRequest {
 public:
  bool IsPassRequest() override;
};
class WaitRoleEventRequest : public GuideRequest {
 public:
  bool IsPassRequest() override { return true; }
};

}  // namespace larder

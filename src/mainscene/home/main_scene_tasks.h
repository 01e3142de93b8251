// The home scene's pop-up queue. Every feature that greets the player with a dialog adds a MainSceneTask here
// instead of opening it; the queue starts one task at a time, lowest priority first, only while no dialog is
// open, and starts nothing more once two prioritised tasks (priority 1 or more) have started in one visit. While
// it still has a runnable task the home buttons do nothing and the level button runs the next task. One per
// home scene, on the scene's logic object; a visit starts with an empty queue.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "framework/core/singleton.h"

namespace larder {

class MainSceneTaskManager;

// One queued pop-up. Shared: the queue holds it, and so may the feature that made it.
class MainSceneTask : public std::enable_shared_from_this<MainSceneTask> {
 public:
  virtual ~MainSceneTask() = default;

  std::function<void()> OnFinishAction;
  bool isFinish = false;
  bool autoFinish = false;

  // Shows the pop-up; the task ends with CallFinish (or AutoFinish) when it closes.
  virtual void OnStart() = 0;
  virtual float GetDelayStart() { return 0; }
  // Lower pops first: the "APUW" row named by GetSortAPUWJsonId, 0 without one.
  virtual int GetSort();
  virtual std::string GetSortAPUWJsonId() { return {}; }
  // The class's name for logs and for the one-task-per-class rule.
  virtual std::string TypeName() const = 0;

  void CallFinish();
  // Finishes after `delay` seconds of game time on `host`; nothing when the host goes first.
  void AutoFinish(engine::Component& host, float delay);
};

class MainSceneTaskManager : public engine::Component, public Singleton<MainSceneTaskManager> {
 public:
  int maxActiveTask = 2;
  std::vector<std::shared_ptr<MainSceneTask>> startActionList;
  std::shared_ptr<MainSceneTask> currentTask;
  bool isSkipTask = false;
  int currentActiveTask = 0;
  // Asked on the first frame: starts a decoration tutorial, which then silences the queue for the visit.
  std::function<bool()> checkActiveGuide;

  int ExecutionOrder() const override { return 100; }

  // Ignored when a task of the same class is queued or running; sorts but does not run the queue.
  void AddTask(std::shared_ptr<MainSceneTask> task);
  void Sort();
  void DoLogic();
  void DoTask() { DoLogic(); }
  bool HasTask() const;
  std::vector<std::shared_ptr<MainSceneTask>> GetTask() const { return startActionList; }

  // Whether the home buttons must do nothing now: true while a runnable task waits.
  static bool Blocks();
  // Whether the visit's first run has come (0.3 s after the scene starts); tasks added before it wait for it, so
  // that every start-up logic has queued its own before the lowest priority is picked.
  bool Opened() const { return opened_; }

 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::LastWins); }
  void OnStart() override;
  void OnDestroy() override { ReleaseIns(*this); }

 private:
  bool opened_ = false;
};

// The home scene's second list of start actions, kept for features that queue a plain callback; none does yet.
class UIMainSceneTaskManager : public engine::Component, public Singleton<UIMainSceneTaskManager> {
 public:
  std::vector<std::function<void()>> startActionList;

  int ExecutionOrder() const override { return 100; }

 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::LastWins); }
  void OnDestroy() override { ReleaseIns(*this); }
};

// A start-up logic of the home scene; the logic manager initialises all, then starts all, in list order.
class MainSceneBaseLogic : public engine::Component {
 public:
  virtual void OnLogicInit() {}
  virtual void OnLogicStart() {}
};

class MainSceneLogicManager : public engine::Component {
 public:
  std::vector<engine::Ref<MainSceneBaseLogic>> logics;

  int ExecutionOrder() const override { return 1; }

 protected:
  void OnStart() override;
};

}  // namespace larder

// The level's lifecycle events, raised on one persistent hub for the activities: GlobalEvents wires the receivers
// (GlobalEventAdapter components under it, one per node) on its first frame; GlobalTaskManager keeps the in-level
// collect tasks that activities register before a level. Both live in the persistent manager group.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "framework/core/game_object_event.h"

namespace larder {
struct GridItem;
}  // namespace larder

namespace larder {

class GlobalEventAdapter : public engine::Component {
 public:
  virtual void OnGameStartEvent() {}
  virtual void OnBeforeGameWinEvent(const std::string& /*levelId*/) {}
  virtual void OnGameWinEvent() {}
  virtual void OnGameLostEvent() {}
  virtual void OnGameLostLifeEvent() {}
  virtual bool NeedBackToMainScene() { return false; }
};

class GlobalEvents : public engine::Component {
 public:
  static GlobalEvents* Ins() { return ins_.Get(); }

  bool testSkip = false;
  std::vector<engine::Ref<GlobalEventAdapter>> adapters;

  GameObjectEvent<>& GetOnGameStartEvent() { return start_; }
  GameObjectEvent<std::string>& GetOnBeforeGameWinEvent() { return beforeWin_; }
  GameObjectEvent<>& GetOnGameWinEvent() { return win_; }
  GameObjectEvent<>& GetOnGameLostEvent() { return lost_; }
  GameObjectEvent<>& GetOnGameLostLifeEvent() { return lostLife_; }
  GameObjectEvent<GridItem*>& GetOnGameCollectEvent() { return collect_; }
  bool NeedBackToMainScene();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  static inline engine::Ref<GlobalEvents> ins_;
  GameObjectEvent<> start_;
  GameObjectEvent<std::string> beforeWin_;
  GameObjectEvent<> win_;
  GameObjectEvent<> lost_;
  GameObjectEvent<> lostLife_;
  GameObjectEvent<GridItem*> collect_;
};

enum class GlobalTaskType { None = 0, CollectItems = 1 };

struct GlobalTask {
  std::string taskId;
  GlobalTaskType taskType = GlobalTaskType::CollectItems;
  int taskValue = 0;
  int taskShowValue = 0;
  std::any userObject;
};

class GlobalTaskBehaviour : public engine::Component {
 public:
  std::shared_ptr<GlobalTask> task;
};

class GlobalTaskManager : public engine::Component {
 public:
  static GlobalTaskManager* Ins() { return ins_.Get(); }

  std::vector<std::shared_ptr<GlobalTask>> tasks;

  void AddTask(std::shared_ptr<GlobalTask> task);
  std::shared_ptr<GlobalTask> GetTask(const std::string& taskId) const;
  bool HasTask(const std::string& taskId) const { return GetTask(taskId) != nullptr; }
  void RemoveTask(const std::string& taskId) { RemoveTask(GetTask(taskId)); }
  void RemoveTask(const std::shared_ptr<GlobalTask>& task);
  template <class F>
  void ForEachCollectTask(F action) {
    for (auto& t : tasks) action(*t);
  }
  GameObjectEvent<std::shared_ptr<GlobalTask>>& GetOnTaskStartEvent() { return start_; }
  GameObjectEvent<std::shared_ptr<GlobalTask>>& GetOnTaskRemovetEvent() { return remove_; }
  GameObjectEvent<std::shared_ptr<GlobalTask>>& GetOnTaskUpdateEvent() { return update_; }

 protected:
  void OnCreate() override;

 private:
  static inline engine::Ref<GlobalTaskManager> ins_;
  GameObjectEvent<std::shared_ptr<GlobalTask>> start_;
  GameObjectEvent<std::shared_ptr<GlobalTask>> remove_;
  GameObjectEvent<std::shared_ptr<GlobalTask>> update_;
};

}  // namespace larder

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

// Base of a receiver. The handlers are empty by default, so a subclass overrides just the events
// it needs.
class GlobalEventAdapter : public engine::Component {
 public:
  virtual void OnGameStartEvent() {}
  virtual void OnBeforeGameWinEvent(const std::string& /*levelId*/) {}
  virtual void OnGameWinEvent() {}
  virtual void OnGameLostEvent() {}
  virtual void OnGameLostLifeEvent() {}
  // One true is enough for GlobalEvents to answer true, and the adapters after it are not asked,
  // so an override must not rely on being called.
  virtual bool NeedBackToMainScene() { return false; }
};

class GlobalEvents : public engine::Component {
 public:
  static GlobalEvents* Ins() { return ins_.Get(); }

  // While set, NeedBackToMainScene answers false without asking the adapters; the events still go
  // out.
  bool testSkip = false;
  std::vector<engine::Ref<GlobalEventAdapter>> adapters;

  GameObjectEvent<>& GetOnGameStartEvent() { return OnGameStartEvent; }
  GameObjectEvent<std::string>& GetOnBeforeGameWinEvent() { return OnBeforeGameWinEvent; }
  GameObjectEvent<>& GetOnGameWinEvent() { return OnGameWinEvent; }
  GameObjectEvent<>& GetOnGameLostEvent() { return OnGameLostEvent; }
  GameObjectEvent<>& GetOnGameLostLifeEvent() { return OnGameLostLifeEvent; }
  // OnStart does not pass this event on to the adapters, so a listener has to subscribe here
  // itself.
  GameObjectEvent<GridItem*>& GetOnGameCollectEvent() { return OnGameCollectEvent; }
  bool NeedBackToMainScene();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  static inline engine::Ref<GlobalEvents> ins_;
  GameObjectEvent<> OnGameStartEvent;
  GameObjectEvent<std::string> OnBeforeGameWinEvent;
  GameObjectEvent<> OnGameWinEvent;
  GameObjectEvent<> OnGameLostEvent;
  GameObjectEvent<> OnGameLostLifeEvent;
  GameObjectEvent<GridItem*> OnGameCollectEvent;
};

enum class GlobalTaskType { None = 0, CollectItems = 1 };

// Shared by pointer between the manager's list, the task's node and the listeners, so a changed
// value is seen by all of them. AddTask refuses an empty taskId or one already listed.
struct GlobalTask {
  std::string taskId;
  GlobalTaskType taskType = GlobalTaskType::CollectItems;
  int taskValue = 0;
  int taskShowValue = 0;
  std::any userObject;

  // The attached object as T; null when nothing, or something else, is attached.
  template <class T>
  T* GetUserObject() {
    // The type must match exactly: an object stored as int is not found as long.
    return std::any_cast<T>(&userObject);
  }
  void SetUserObject(std::any object) { userObject = std::move(object); }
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
  // An unknown id becomes a null task, which the other overload ignores. The pointer GetTask
  // returns is a copy, so the task outlives its removal from the list until the remove event is
  // done.
  void RemoveTask(const std::string& taskId) { RemoveTask(GetTask(taskId)); }
  void RemoveTask(const std::shared_ptr<GlobalTask>& task);
  // Visits every task whatever its taskType. It walks the list itself, so action must not add or
  // remove tasks.
  template <class F>
  void ForEachCollectTask(F action) {
    for (auto& t : tasks) action(*t);
  }
  GameObjectEvent<std::shared_ptr<GlobalTask>>& GetOnTaskStartEvent() { return OnTaskStartEvent; }
  GameObjectEvent<std::shared_ptr<GlobalTask>>& GetOnTaskRemovetEvent() { return OnTaskRemoveEvent; }
  GameObjectEvent<std::shared_ptr<GlobalTask>>& GetOnTaskUpdateEvent() { return OnTaskUpdateEvent; }

 protected:
  void OnCreate() override;

 private:
  static inline engine::Ref<GlobalTaskManager> ins_;
  GameObjectEvent<std::shared_ptr<GlobalTask>> OnTaskStartEvent;
  GameObjectEvent<std::shared_ptr<GlobalTask>> OnTaskRemoveEvent;
  GameObjectEvent<std::shared_ptr<GlobalTask>> OnTaskUpdateEvent;
};

}  // namespace larder

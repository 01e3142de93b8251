/*
 * Keeps each of the two hubs to a single instance, passes level events on to the adapters and
 * gives each task a child node. OnStart subscribes the adapters it finds below the hub at that
 * moment, so one added later receives nothing. For tasks, taskId is the key throughout: it finds
 * the task and names its node.
 */
#include "gameplay/level/global_events.h"

#include "engine/log.h"
#include "engine/world.h"

namespace larder {

void GlobalEvents::OnCreate() {
  if (ins_ && ins_.Get() != this) {
    GetWorld().Destroy(Host());
    return;
  }
  ins_ = this;
}

void GlobalEvents::OnStart() {
  adapters.clear();
  for (GlobalEventAdapter* a : Host().GetAllInChildren<GlobalEventAdapter>(false)) adapters.emplace_back(a);
  for (const engine::Ref<GlobalEventAdapter>& a : adapters) {
    engine::Ref<engine::Node> owner(&a->Host());
    OnGameStartEvent.AddListener(owner, [a] {
      if (a) a->OnGameStartEvent();
    });
    OnBeforeGameWinEvent.AddListener(owner, [a](const std::string& id) {
      if (a) a->OnBeforeGameWinEvent(id);
    });
    OnGameWinEvent.AddListener(owner, [a] {
      if (a) a->OnGameWinEvent();
    });
    OnGameLostEvent.AddListener(owner, [a] {
      if (a) a->OnGameLostEvent();
    });
    OnGameLostLifeEvent.AddListener(owner, [a] {
      if (a) a->OnGameLostLifeEvent();
    });
  }
}

bool GlobalEvents::NeedBackToMainScene() {
  if (testSkip) return false;
  for (auto& a : adapters) {
    if (a && a->NeedBackToMainScene()) return true;
  }
  return false;
}

void GlobalTaskManager::OnCreate() {
  if (ins_ && ins_.Get() != this) {
    // Only the surplus component goes, whereas GlobalEvents destroys its whole node.
    GetWorld().Destroy(*this);
    return;
  }
  ins_ = this;
}

void GlobalTaskManager::AddTask(std::shared_ptr<GlobalTask> task) {
  if (!task || task->taskId.empty() || HasTask(task->taskId)) {
    engine::Log::Error("出现了重复的任务 , 这个是应该避免的错误");
    return;
  }
  tasks.push_back(task);
  // Listeners run before the child node carries the task, so they should use the task they are
  // handed and not look for its GlobalTaskBehaviour.
  OnTaskStartEvent.Invoke(task);
  engine::Node* child = Host().Find(task->taskId);
  if (!child) child = &Host().AddChild(task->taskId);
  auto* behaviour = child->Get<GlobalTaskBehaviour>();
  if (!behaviour) behaviour = &child->Add<GlobalTaskBehaviour>();
  behaviour->task = std::move(task);
}

std::shared_ptr<GlobalTask> GlobalTaskManager::GetTask(const std::string& taskId) const {
  for (auto& t : tasks) {
    if (t->taskId == taskId) return t;
  }
  return nullptr;
}

void GlobalTaskManager::RemoveTask(const std::shared_ptr<GlobalTask>& task) {
  if (!task) return;
  std::erase(tasks, task);
  // Raised with the task already off the list but its node not yet destroyed.
  OnTaskRemoveEvent.Invoke(task);
  if (engine::Node* child = Host().Find(task->taskId)) GetWorld().Destroy(*child);
}

}  // namespace larder

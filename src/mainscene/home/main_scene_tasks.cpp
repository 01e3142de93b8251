/*
 * Runs the pop-up queue as a chain: DoLogic starts the front task, and that task's CallFinish
 * removes it and calls DoLogic again. The chain is first set off by a delayed call in OnStart, and
 * also whenever the dialog manager reports that it is empty. A running task stays in
 * startActionList until it finishes, so HasTask and the duplicate check still see it.
 */
#include "mainscene/home/main_scene_tasks.h"

#include <algorithm>

#include "data/config/rows/small_rows.h"
#include "engine/log.h"
#include "engine/stable_sort.h"
#include "framework/extensions/game_extensions.h"
#include "framework/ports.h"
#include "ui/dialogs/ui_dialog_mgr.h"

namespace larder {

// A task without an id or without a row gets 0, which sorts ahead of priority 1 and does not count
// towards maxActiveTask.
int MainSceneTask::GetSort() {
  const std::string id = GetSortAPUWJsonId();
  if (id.empty()) return 0;
  if (APUWJson* row = APUWJson::GetAPUWJson(id)) return row->pry;
  engine::Log::Warning("APUWJson == null ??? {}", id);
  return 0;
}

void MainSceneTask::CallFinish() {
  if (isFinish) return;
  // Set before the action runs, so a second call, such as an AutoFinish timer firing after the
  // dialog was closed, does nothing.
  isFinish = true;
  // The action may drop the queue's hold on this task.
  auto keep = shared_from_this();
  if (OnFinishAction) OnFinishAction();
}

void MainSceneTask::AutoFinish(engine::Component& host, float delay) {
  autoFinish = true;
  // A weak pointer, so a pending timer does not keep a dropped task alive.
  std::weak_ptr<MainSceneTask> weak = weak_from_this();
  GameExtensions::StartDelayAction(host, delay, [weak] {
    if (auto task = weak.lock()) {
      engine::Log::Info("AutoFinish : {}", task->TypeName());
      task->CallFinish();
    }
  });
}

void MainSceneTaskManager::AddTask(std::shared_ptr<MainSceneTask> task) {
  if (!task) return;
  const std::string type = task->TypeName();
  for (const auto& queued : startActionList) {
    if (queued->TypeName() == type) return;
  }
  startActionList.push_back(std::move(task));
  Sort();
}

void MainSceneTaskManager::Sort() {
  std::vector<std::pair<int, std::shared_ptr<MainSceneTask>>> keyed;
  keyed.reserve(startActionList.size());
  // Each priority is looked up once per sort rather than at every comparison, and the copied
  // pointers keep the tasks alive while the list is cleared.
  for (auto& t : startActionList) keyed.emplace_back(t->GetSort(), t);
  // Stable, so tasks of equal priority start in the order they were added.
  engine::StableSort(keyed, [](const auto& a, const auto& b) { return a.first < b.first; });
  startActionList.clear();
  for (auto& [sort, t] : keyed) {
    engine::Log::Info("name = {}", t->TypeName());
    startActionList.push_back(std::move(t));
  }
}

bool MainSceneTaskManager::HasTask() const {
  // With a limit of 2, this turns false as soon as the second prioritised task starts, even if
  // more are queued.
  if (isSkipTask || currentActiveTask >= maxActiveTask) return false;
  return !startActionList.empty();
}

bool MainSceneTaskManager::Blocks() {
  MainSceneTaskManager* mgr = Ins();
  return mgr && mgr->HasTask();
}

void MainSceneTaskManager::DoLogic() {
  if (isSkipTask) return;
  if (UIDialogMgr* dialogs = UIDialogMgr::Ins(); dialogs && dialogs->HasDialogs()) return;
  // Together with the checks above, this makes extra calls harmless: nothing starts while a task
  // is running or a dialog is open.
  if (currentTask || currentActiveTask >= maxActiveTask || startActionList.empty()) return;
  Sort();
  currentTask = startActionList.front();
  engine::Ref<MainSceneTaskManager> self(this);
  // The action is stored in the task itself, so a strong pointer here would form a cycle and the
  // task would never be freed.
  std::weak_ptr<MainSceneTask> weak = currentTask;
  currentTask->OnFinishAction = [self, weak] {
    MainSceneTaskManager* mgr = self.Get();
    auto task = weak.lock();
    if (!mgr || !task) return;
    // The task must leave the list and currentTask before DoLogic runs again, or it would block
    // the next one.
    std::erase(mgr->startActionList, task);
    if (mgr->currentTask == task) mgr->currentTask.reset();
    mgr->DoLogic();
  };
  if (currentTask->GetSort() >= 1) ++currentActiveTask;
  const float delay = currentTask->GetDelayStart();
  if (delay == 0) {
    // OnStart may finish the task at once, which drops both of the queue's pointers; this copy
    // keeps it alive until the call returns.
    auto task = currentTask;
    task->OnStart();
    return;
  }
  GameExtensions::StartDelayAction(*this, delay, [weak] {
    if (auto task = weak.lock()) task->OnStart();
  });
}

void MainSceneTaskManager::OnStart() {
  currentActiveTask = 0;
  // When a guide starts, neither the delayed run nor the dialog listener is set up.
  if (checkActiveGuide && checkActiveGuide()) {
    isSkipTask = true;
    return;
  }
  engine::Ref<MainSceneTaskManager> self(this);
  GameExtensions::StartDelayAction(*this, 0.3f, [self] {
    if (!self) return;
    self->opened_ = true;
    self->DoLogic();
  });
  if (UIDialogMgr* dialogs = UIDialogMgr::Ins()) {
    dialogs->GetOnEmptyEvent().AddListener(*this, [self] {
      if (self) self->DoLogic();
    });
  }
}

void MainSceneLogicManager::OnStart() {
  // Two passes, so every logic has been initialised before the first one starts and may rely on
  // the others.
  for (auto& logic : logics) {
    if (logic) logic->OnLogicInit();
  }
  for (auto& logic : logics) {
    if (logic) logic->OnLogicStart();
  }
  if (BannerPort* banner = FrameworkPorts::Of(GetWorld()).Banner()) banner->HideBanner();
}

}  // namespace larder

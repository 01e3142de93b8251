/*
 * Passes collect events to the pass record, which deals from the bag kept on the water-drop task;
 * a won drop raises the count and the task's listeners are told. The count restarts at zero with
 * each level.
 */
#include "offers/flowers/flower_pass_events.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "data/records/offers/flowers/flower_house_record.h"
#include "data/records/offers/flowers/flower_pass_record.h"
#include "data/records/record_mgr.h"
#include "engine/log.h"
#include "engine/world.h"

namespace larder {
namespace {

using DropBag = std::shared_ptr<std::vector<bool>>;

std::shared_ptr<GlobalTask> WaterTask() {
  GlobalTaskManager* tasks = GlobalTaskManager::Ins();
  return tasks ? tasks->GetTask(std::string(KeyWords::ZH_WaterDrop)) : nullptr;
}

}  // namespace

void FlowerPassEventAdapter::OnStart() {
  if (GlobalEvents* hub = GlobalEvents::Ins()) {
    hub->GetOnGameCollectEvent().AddListener(*this, [this](GridItem* const&) { OnCollectItem(); });
  }
  if (debugLog) engine::Log::Info("FlowerPassEventAdapter.Start");
}

void FlowerPassEventAdapter::OnGameStartEvent() {
  addValue = 0;
  if (auto task = WaterTask()) {
    task->taskValue = 0;
    task->taskShowValue = 0;
  }
}

void FlowerPassEventAdapter::OnCollectItem() {
  auto task = WaterTask();
  if (!task || !RecordMgr::Ins()) return;
  auto* bag = std::any_cast<DropBag>(&task->userObject);
  // The cast gives null when the task holds nothing or another type, so a fresh bag is stored and
  // the pointer taken again from the new value.
  if (!bag || !*bag) {
    task->userObject = std::make_shared<std::vector<bool>>();
    bag = std::any_cast<DropBag>(&task->userObject);
  }
  if (!FlowerPassRecord::Load().DropFromCollect(**bag, GetWorld().Rng())) return;
  // The HUD counts the shown value up itself as each drop's flight lands.
  task->taskValue = ++addValue;
  if (GlobalTaskManager* tasks = GlobalTaskManager::Ins()) tasks->GetOnTaskUpdateEvent().Invoke(task);
}

}  // namespace larder

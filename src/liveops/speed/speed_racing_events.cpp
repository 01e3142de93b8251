/*
 * Carries what happens in a level into the running step of the speed race. Collect events are
 * counted into the step's task, the end of a level, won or lost, moves the rivals by time, and a
 * complete step answers that the level should go home. Apart from clearing the count, nothing
 * happens unless the record is active and on a current step. The count lives in addValue and is
 * copied over the task's value, so a new game clears both.
 */
#include "liveops/speed/speed_racing_events.h"

#include <any>

#include "data/records/liveops/speed_racing_record.h"
#include "engine/log.h"
#include "engine/world.h"

namespace larder {
namespace {

std::shared_ptr<SpeedRacingRecord> Running() {
  auto record = SpeedRacingRecord::GetIns();
  return record && record->IsActive() && record->IsCurrentStep() ? record : nullptr;
}

std::shared_ptr<GlobalTask> StepTask(SpeedRacingRecord& record) {
  auto step = record.CurrentStep();
  GlobalTaskManager* tasks = GlobalTaskManager::Ins();
  return step && step->stepJson && tasks ? tasks->GetTask(step->stepJson->itemId) : nullptr;
}

}  // namespace

void SpeedRacingEventAdapter::OnStart() {
  engine::Ref<SpeedRacingEventAdapter> self(this);
  if (GlobalEvents* events = GlobalEvents::Ins()) {
    events->GetOnGameCollectEvent().AddListener(*this, [self](GridItem* const&) {
      if (self) self->OnCollectItem();
    });
  }
}

void SpeedRacingEventAdapter::OnGameStartEvent() {
  addValue = 0;
  auto record = Running();
  if (!record) return;
  if (auto task = StepTask(*record)) {
    task->taskValue = 0;
    task->taskShowValue = 0;
  }
}

void SpeedRacingEventAdapter::MoveRivals() {
  auto record = Running();
  if (!record) return;
  if (auto step = record->CurrentStep()) step->UpdateTimeValue(*record, GetWorld().Rng());
}

bool SpeedRacingEventAdapter::NeedBackToMainScene() {
  auto record = Running();
  auto step = record ? record->CurrentStep() : nullptr;
  return step && step->IsComplete();
}

void SpeedRacingEventAdapter::OnCollectItem() {
  auto record = Running();
  if (!record) return;
  auto task = StepTask(*record);
  if (!task) return;
  // The bag lives with the task, so the step's share of counted groups is exact over every hundred.
  auto* bag = task->GetUserObject<std::vector<bool>>();
  // A task without a bag gets an empty one, fetched again because the count below needs the stored
  // bag itself.
  if (!bag) {
    task->SetUserObject(std::vector<bool>{});
    bag = task->GetUserObject<std::vector<bool>>();
  }
  // Groups that do not count leave here: ten groups of which four count bring taskValue to 4.
  if (!record->CountCollectedGroup(*bag, GetWorld().Rng())) return;
  ++addValue;
  task->taskValue = addValue;
  if (GlobalTaskManager* tasks = GlobalTaskManager::Ins()) tasks->GetOnTaskUpdateEvent().Invoke(task);
  engine::Log::Info("OnCollectItem : " + task->taskId);
}

}  // namespace larder

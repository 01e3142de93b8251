// What the three races of this folder and its neighbours share on the home screen: a pop-up task that opens a
// race's dialog and ends when it closes, the queueing of such a task (the queue runs at once when it is idle),
// the icon with its countdown in an activity column, and the pack cells of a reward.
#pragma once

#include <functional>
#include <string>

#include "engine/node.h"
#include "mainscene/home/main_scene_tasks.h"
#include "ui/widgets/main_scene_activity_icon.h"

namespace larder {

class UITexts;
class UIButton;

// A queued pop-up of a race: `open` shows its dialog and calls the finish it is given when the dialog closes.
class RaceTask : public MainSceneTask {
 public:
  RaceTask(std::string type, std::string apuw, std::function<void(std::function<void()> finish)> open)
      : type_(std::move(type)), apuw_(std::move(apuw)), open_(std::move(open)) {}
  void OnStart() override;
  float GetDelayStart() override { return 0.5f; }
  std::string GetSortAPUWJsonId() override { return apuw_; }
  std::string TypeName() const override { return type_; }

 private:
  std::string type_, apuw_;
  std::function<void(std::function<void()>)> open_;
};

// Adds the task to the home queue and runs the queue, so a task added while home is idle starts.
void QueueRaceTask(std::shared_ptr<MainSceneTask> task);

// The look of a race's icon: a round button with the race's picture, its name and a countdown under it. The
// button is named `name`; the countdown text is returned through `timeText`.
UIButton& RaceIconLook(engine::Node& slot, const std::string& name, const std::string& sprite, const std::string& label,
                       engine::Ref<UITexts>& timeText, std::function<void()> onClick);

// Shows or hides an icon's countdown with its pill.
void ShowIconTime(UITexts* timeText, bool shown);

// The cells of an item pack's contents (nothing for an unknown pack, which is logged).
void PackCells(engine::Node& parent, const std::string& packId, float size);

// The time left until `end` in seconds, from the records' clock.
double SecondsUntil(const engine::LocalTime& end);

}  // namespace larder

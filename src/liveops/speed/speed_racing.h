// The speed race's screens: the home logic that shows its entry and queues the intro and the step pop-ups, the
// entry in the home screen's right column, the intro "0730" and the step dialogs "0731" and "0732" with the five
// racers on a track of lanes. The record holds every rule; these only show it and forward taps.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/node.h"
#include "level_ui/dialogs/start/lv_start_bottom.h"
#include "ui/dialogs/ui_dialog_adapter.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/widgets/main_scene_activity_icon.h"

namespace larder {

class UITexts;
class UIButton;
class UIDateTimeWidget;

class SpeedRacingDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0730";
  engine::Ref<UITexts> itemCount1, itemCount2;

  static SpeedRacingDialog* Open(std::function<void()> onClose = {});
  void OnInitUI() override;
  void OnStartButtonClick();
};

// One racer's lane: avatar, name, a bar to the finish with the car at its end, and the pieces collected.
struct SpeedLane {
  engine::Ref<engine::Node> avatar, bar, box;
  engine::Ref<UITexts> name, value;
};

class SpeedRacingStepDialog : public UIDialogAdapter {
 public:
  int sid = 1;
  engine::Ref<UIDateTimeWidget> dateTimeWidget;
  engine::Ref<UITexts> userValue, startLabel;
  engine::Ref<UIButton> startButton, closeButton;
  std::vector<SpeedLane> lanes;

  static SpeedRacingStepDialog* Open(std::function<void()> onClose = {});
  void OnInitUI() override;
  void UpdateNpcState();
  void OnClickStartButton();
};

class SpeedRacingIcon : public MainSceneActivityIcon {
 public:
  void OnIconStart() override;
  void OnUpdateIconState() override;
  void OnButtonClick() override;
};

class SpeedRacingMainSceneLogic : public engine::Component {
 public:
  engine::Ref<SpeedRacingIcon> iconObject;
  int ExecutionOrder() const override { return 21; }
  void UpdateIconState(bool addTask);

 protected:
  void OnStart() override;
};

// The race's strip under the level-start dialog: a start view before a run, the step's standing while one runs.
class SpeedRacingLvStartBottomClip : public LvStartBottomClip {
 public:
  engine::Ref<engine::Node> smallDialog, stepDialog;
  engine::Ref<UITexts> stepValue;
  engine::Ref<UIDateTimeWidget> time;
  int64_t GetPriority() override;
  void OnInitClip() override;
  void OnClickButtonStart();
};

void BuildSpeedRacingStrip(engine::Node& area);
void AddSpeedRacingToHome(engine::Node& root);
std::vector<DialogTemplate> SpeedRacingDialogTemplates();

}  // namespace larder

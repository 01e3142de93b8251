// The speed race's screens: the home logic that shows its entry and queues the intro and the step pop-ups, the
// entry in the home screen's right column, the intro "0730" and the step dialogs "0731" and "0732" with the five
// racers on a track of lanes. The record holds every rule; these only show it and forward taps.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/records/liveops/npc.h"
#include "engine/component.h"
#include "engine/node.h"
#include "level_ui/dialogs/start/lv_start_bottom.h"
#include "liveops/race_home.h"
#include "ui/dialogs/ui_dialog_adapter.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/widgets/main_scene_activity_icon.h"

namespace larder {

class UITexts;
class UIButton;
class UIDateTimeWidget;
class Npc;

class SpeedRacingDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0730";
  engine::Ref<UITexts> itemCount1, itemCount2;

  static SpeedRacingDialog* Open(std::function<void()> onClose = {});
  void OnInitUI() override;
  // The two steps' finish counts.
  void UpdaterUI();
  void OnStartButtonClick();
};

// One racer's lane: avatar, name, a bar to the finish with the car riding its end, the pieces collected, and the
// box of the place the racer holds, which opens the pack that place would take.
class SpeedRacingLaneWidget : public engine::Component {
 public:
  engine::Ref<engine::Node> userIcon, boxState, itemPanel, itemRow;
  engine::Ref<UITexts> userName, userValue;
  engine::Ref<engine::Node> progressWidget, carObject;

  void UpdateUI(const std::shared_ptr<Npc>& npc, int maxStar);
  // The box by the racer's rank: a gift for places 1 to 3, a plain box below.
  void UpdateItemBox();
  void PlayProgressAnimation(int maxValue, float speed);
  // Fills the lane's panel with a pack (emptied for none).
  void SetItemBox(const std::string& packId);
  void ShowItems();
  void HideItems();
  const std::shared_ptr<Npc>& GetNpc() const { return npc_; }

 private:
  std::shared_ptr<Npc> npc_;
  std::string packId_;
  // The lane panel shown last, in whichever lane.
  static engine::Ref<engine::Node> itemPanelObject;
};

class SpeedRacingStepDialog : public UIDialogAdapter {
 public:
  int sid = 1;
  float animationSpeed = 1.5f;
  engine::Ref<UIDateTimeWidget> dateTimeWidget;
  engine::Ref<UITexts> userValue, startLabel;
  // Shown over the button of a complete step that the player finished below the paid places.
  engine::Ref<engine::Node> noPrize;
  engine::Ref<UIButton> startButton, closeButton;
  std::vector<engine::Ref<SpeedRacingLaneWidget>> speedRacingLaneWidgets;

  static SpeedRacingStepDialog* Open(std::function<void()> onClose = {});
  void OnInitUI() override;
  void OnDialogShowFinish() override;
  void OnDialogClosing() override;
  void UpdateNpcState();
  // The racers in the order of their places (pieces, ties in stored order).
  NpcList GetNpcRanks();
  // Writes every racer's place and shows the box of it on the racer's lane.
  void UpdateBoxState();
  // A complete step: the button settles it (its label says whether a prize comes) and the dialog keeps no close.
  void CheckWin();
  void OnClickStartButton();
};

// The strip's racer row: avatar, name, pieces and place, marked by place and for the player.
class SpeedRacingSmallStepNpcWidget : public engine::Component {
 public:
  engine::Ref<UITexts> userName, userStar, userRank;
  engine::Ref<engine::Node> userAvatar, face, extraMark;
  void UpdateUI(Npc& npc, int maxStar);
};

// The strip's standing of one step: its racers, set up on the view's first frame when the step has not started.
class SpeedRacingSmallStepDialog : public engine::Component {
 public:
  int sid = 1;
  engine::Ref<UIDateTimeWidget> dateTimeWidget;
  engine::Ref<UITexts> finishCount;
  std::vector<engine::Ref<SpeedRacingSmallStepNpcWidget>> npcWidgets;
  void UpdateUI();
  void UpdateNpcState();

 protected:
  void OnStart() override;
  void OnDisable() override;
};

// The strip's view before a run: the race's clock and its start, after which the step 1 view takes its place.
class SpeedRacingSmallDialog : public RaceJoinView {
 public:
  // Begins the race on step 1; the strip then shows the step 1 view, which sets the step up.
  void OnClickButtonStart();

 protected:
  std::optional<engine::LocalTime> RaceEnd() const override;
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
  engine::Ref<SpeedRacingSmallDialog> smallDialog;
  engine::Ref<SpeedRacingSmallStepDialog> stepDialog1, stepDialog2;
  int64_t GetPriority() override;
  void OnInitClip() override;
};

void BuildSpeedRacingStrip(engine::Node& area);
void AddSpeedRacingToHome(engine::Node& root);
std::vector<DialogTemplate> SpeedRacingDialogTemplates();

}  // namespace larder

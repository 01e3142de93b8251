// The treasure hunter on screen: the home logic that brings the record up to date and queues its pop-ups, the
// home icon, the start dialog ("0670"), the standings with one track per racer ("0671"), the information page
// ("0679") and the strip under the level-start dialog with its small start and standings views.
#pragma once

#include <functional>
#include <vector>

#include "data/records/liveops/npc.h"
#include "engine/clock.h"
#include "level_ui/dialogs/start/lv_start_bottom.h"
#include "liveops/race_home.h"
#include "ui/dialogs/ui_dialog_adapter.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/widgets/main_scene_activity_icon.h"

namespace larder {

class UITexts;
class TreasureHunterRecord;
class TreasureHunterIcon;

TreasureHunterRecord* TreasureRecord();

class TreasureHunterLogic : public engine::Component {
 public:
  engine::Ref<TreasureHunterIcon> iconObject;
  bool isStartCDTimmer = false;
  float timing = 0;

  int ExecutionOrder() const override { return 13; }
  void UpdateIconState();

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

class TreasureHunterIcon : public MainSceneActivityIcon {
 public:
  engine::Ref<UITexts> timeText;
  engine::LocalTime endTime;
  bool counting = false;

  int ExecutionOrder() const override { return 113; }
  void OnIconStart() override;
  void OnUpdateIconState() override;
  void OnButtonClick() override;
  void RefreshTime();

 protected:
  // The refresh restarts whenever the icon is shown again: switching it off ends its routines.
  void OnEnable() override;
};

class TreasureHunterStartDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0670";
  static inline std::function<void()> OnCloseAction;
  engine::Ref<UITexts> time;
  engine::LocalTime endTime;

  static void Open(std::function<void()> onClose = {});
  void OnInitUI() override;
  void OnClickButton();
  void OnDialogClosing() override;
};

// One racer's track in the standings: name, stars, a car on 11 positions and the pack of places 1 to 3.
class TreasureHunterUserProgressUI : public engine::Component {
 public:
  static constexpr int kPositions = 11;
  engine::Ref<UITexts> userName, userRank;
  engine::Ref<engine::Node> userAvatar, car, itemPanelObject, itemPanel, itemPop, hidden, mark;
  std::string shownPack;
  // The row whose pack was opened last: one pack shows at a time.
  static inline engine::Ref<TreasureHunterUserProgressUI> lastShowItemUI;
  float trackWidth = 560;
  float moveCarSpeed = 3;
  std::shared_ptr<Npc> npc;
  bool isMoveCar = false;
  float moveCarStartX = 0, moveCarEndX = 0, movingTiming = 0;

  void UpdateUI(const std::shared_ptr<Npc>& racer);
  void InitItemPanel(const std::string& packId);
  void ShowProgressing();
  void ShowItemPanel();
  void HideItemPanel();
  void UpdateCarPos();
  void PlayMoveCarAnimation();
  // Drives the car from where it stands to position `idx`.
  void MoveCar(int idx);
  float PositionX(int index) const;

 protected:
  void OnUpdate() override;
};

class TreasureHunterRankDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0671";
  static inline std::function<void()> OnCloseAction;
  static inline bool showCloseButton = false;
  engine::Ref<UITexts> time;
  std::vector<engine::Ref<TreasureHunterUserProgressUI>> userUIs;
  engine::Ref<engine::Node> startButton, endButton, closeButton;
  engine::LocalTime endTime;

  static void Open(std::function<void()> onClose = {}, bool closeButton = false);
  void OnInitUI() override;
  void UpdateRankList();
  void UpdateProgressRankList();
  void OnClickStartButton();
  void OnClickEndButton();
  void OnClickInfoButton();
  void OnDialogClosing() override;
};

class TreasureHunterInfoDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0679";
};

// The small views inside the strip.
class TreasureHunterSmallStartDialog : public RaceJoinView {
 public:
  std::function<void()> OnTreasureHunterStartAction;
  std::function<void()>* StartAction() override { return &OnTreasureHunterStartAction; }
  // Starts a run against four new rivals, then the start action.
  void OnClickButton();

 protected:
  std::optional<engine::LocalTime> RaceEnd() const override;
};

// One racer of the strip's small standings, in its cell.
struct TreasureHunterSmallRankDialogUserUI {
  StripRacerCell cell;
  // `star0` shows 0 stars; otherwise the stars, lowered to 10 where time grew them past it.
  void UpdateUI(Npc& npc, bool star0);
  // The waiting look before the racer's entrance.
  void ShowProgressing();
};

class TreasureHunterSmallRankDialog : public RaceStandingView {
 public:
  std::vector<TreasureHunterSmallRankDialogUserUI> users;

  void UpdateRankList() override;
  void UpdateProgressRankList() override;

 protected:
  std::optional<engine::LocalTime> RaceEnd() const override;
  bool FirstLook() override;
};

class TreasureHunterLevelManager : public RaceStripManager {
 public:
  int64_t GetPriority() override;

 protected:
  GameObjectEvent<>* StateEvent() override;
  View Wanted() override;
};

// Places the logic and the icon on the home screen (the icon in the left column).
void AddTreasureHunterToHome(engine::Node& homeRoot);
// The strip under the level-start dialog.
void BuildTreasureHunterStrip(engine::Node& area);
std::vector<DialogTemplate> TreasureHunterDialogs();

// The rivals of a new run: `count` generated names and avatars.
NpcList NewRivals(int count);

}  // namespace larder

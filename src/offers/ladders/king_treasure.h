// King's treasure on screen: the home logic that unlocks and starts the weekly ladder and queues its pop-up, the
// home icon with its countdown and red point, and the dialog "0610" with one row per step, the progress bar with
// the three chests and the chests' preview. A tap takes the step through the record (a paid step once the store
// has confirmed it), which grants, moves on and records the chests in one call; the rows then only show it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/config/rows/tol.h"
#include "engine/clock.h"
#include "engine/component.h"
#include "offers/logic_testable.h"
#include "ui/dialogs/ui_dialog_adapter.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/widgets/main_scene_activity_icon.h"

namespace larder {

class KingTreasureRecords;
class KingTreasureIcon;
class KingTreasureDialog;
class UIButton;
class UITexts;
struct KingTreasureStep;

KingTreasureRecords* KingRecord();

// Takes the current step when it is the one sold as `sku` (a store confirmation, also one that arrives after a
// restart or twice); true when it moved the ladder on. The open dialog, if any, then shows the step's flight.
bool TakeKingStepBought(const std::string& sku);
// Lets the store's confirmations of the paid steps arrive without the dialog that asked (after a restart).
void RegisterKingTreasureGrants();

class KingTreasureLogic : public engine::Component, public ILogicTestable {
 public:
  engine::Ref<KingTreasureIcon> iconObject;

  int ExecutionOrder() const override { return 14; }
  void UpdateIcon();
  void OnClose() override;

 protected:
  void OnStart() override;
};

class KingTreasureIcon : public MainSceneActivityIcon {
 public:
  engine::Ref<UITexts> timeText;
  engine::Ref<engine::Node> redPoint;
  engine::LocalTime endTime;
  bool isRunning = false;

  int ExecutionOrder() const override { return 114; }
  void OnIconStart() override;
  void OnButtonClick() override;
  void UpdateTimeEnd();
  void SetRedPoint(bool shown);
  void RefreshTime();
};

class KingTreasureStepPanel : public engine::Component {
 public:
  engine::Ref<engine::Node> itemLayout, keyImage, lockMark, doneMark;
  engine::Ref<UITexts> stepText, purchasePrice;
  engine::Ref<UIButton> button;
  engine::Ref<KingTreasureDialog> treasureDialog;
  int idx = 0;
  bool isHide = false;

  void SetupUI(const KingTreasureStep& treasureStep);
  // Shows the row for the ladder's current step: passed rows are gone, the current one can be taken, later
  // ones are locked.
  void UpdateLockUI();
  void OnButtonClick();
  // Takes the free step, or the bought one once the store confirmed it: the row's flight begins, then the
  // record grants the step and moves on.
  void DoGoNext();
  // The step was taken: the key and the rewards fly off and the row folds away.
  void PlayTaken();
  // The row's reward cells.
  std::vector<engine::Node*> GetUIItemTols() const;
};

class KingTreasureBox : public engine::Component {
 public:
  int step = 0;
  engine::Ref<engine::Node> lockedLook, fullLook, openLook;
  engine::Ref<KingTreasureDialog> treasureDialog;

  void UpdateState();
  void OnButtonClick();
  // The chest opens, then `OnCompleteAction` runs.
  void PlayOpen(const std::function<void()>& OnCompleteAction);
  void PlayFull();
  void PlayOpened();
};

// The bar over the ladder with the three chests along it: the steps taken of all, and each chest's state. It
// follows the record by itself.
class KingTreasureProgress : public engine::Component {
 public:
  engine::Ref<UITexts> currentStep;
  engine::Ref<engine::Node> progress;
  std::vector<engine::Ref<KingTreasureBox>> boxes;

  void UpdateProgress();
  void UpdateBox();

 protected:
  void OnStart() override;
};

class KingTreasureBoxPanel : public engine::Component {
 public:
  engine::Ref<engine::Node> cells;
  engine::Ref<UITexts> title;
  int shownStep = 0;

  void SetupItems(int chestStep, const std::string& tpId);
  // The three chests' previews, each of its fixed pack.
  void OnClickS1();
  void OnClickS2();
  void OnClickS3();
  void OnClickClose();
};

// The taken step's flight: its key leaves the row for `key`, then its rewards leave for `itemPos` one after
// another, on `animationLayout` over the rows.
class KingTreasureAnimation : public engine::Component {
 public:
  engine::Ref<engine::Node> key, animationLayout, itemPos;
  float itemDelay = 0.2f;

  // The key flies; the rewards follow; `OnCompleteAction` runs when the last has left.
  void PlayKeyAnimation(KingTreasureStepPanel& treasureStepPanel, std::function<void()> OnCompleteAction);
  void PlayItemAnimation(KingTreasureStepPanel& treasureStepPanel, std::function<void()> OnCompleteAction);
  void Fly(engine::Node& from, const std::string& sprite, engine::Node& to, float delay);
};

class KingTreasureDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0610";
  static inline std::function<void()> OnCloseAction;
  // The open dialog, for a purchase confirmed while it shows.
  static inline engine::Ref<KingTreasureDialog> openDialog;

  engine::Ref<UITexts> time;
  engine::Ref<KingTreasureProgress> progress;
  engine::Ref<engine::Node> rowsContent;
  engine::Ref<KingTreasureBoxPanel> boxPanel;
  std::vector<engine::Ref<KingTreasureStepPanel>> rows;
  engine::LocalTime endTime;

  static void Open(std::function<void()> onClose = {});
  void OnInitUI() override;
  void OnDialogClosing() override;
  void OnClickButton() { CloseDialog(); }
  void UpdateSetpList();
  void UpdateTime();
  // The step `idx` was taken (its pack already granted): its row shows the flight.
  void ShowTaken(int idx);
  // Closes the dialog once nothing is left: no row and no full chest.
  void OnPlayHide();
  void OpenPreview(int chestStep);
};

void AddKingTreasureToHome(engine::Node& homeRoot);
std::vector<DialogTemplate> KingTreasureDialogs();
// What the win screen asks: a run started just now calls the player home.
bool KingTreasureCallsHome();

}  // namespace larder

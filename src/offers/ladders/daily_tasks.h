// The daily challenge on screen: the home logic that starts the day's run and queues its pop-up, the home icon
// counting down to midnight, and the dialog "0720" with the points bar and one panel per task: the goals of
// tasks 1 and 2 ("clips") and the chain of challenge levels of task 3. Opening the dialog claims what is due
// through the record, which marks, grants and moves to the next task in one call; the points then fly to the
// bar and the reward pop-up tells what was paid, so closing at any moment loses nothing.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "data/records/offers/daily/daily_tasks_record.h"
#include "engine/component.h"
#include "offers/logic_testable.h"
#include "ui/dialogs/ui_dialog_adapter.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/widgets/main_scene_activity_icon.h"

namespace larder {

class DailyTaskIcon;
class DailyTasksDialog;
class DailyTaskValueProgressWidget;
class UIButton;
class UIDateTimeWidget;
class UIProgressWidget;
class UITexts;

DailyTasksRecord* DailyRecord();

class DailyTaskMainSceneLogic : public engine::Component, public ILogicTestable {
 public:
  engine::Ref<DailyTaskIcon> iconObject;

  int ExecutionOrder() const override { return 20; }
  void UpdateIconState();
  void OnClose() override;

 protected:
  void OnStart() override;
};

class DailyTaskIcon : public MainSceneActivityIcon {
 public:
  engine::Ref<UIDateTimeWidget> dateTimeWidget;

  int ExecutionOrder() const override { return 120; }
  void OnIconStart() override;
  void OnButtonClick() override;
};

// One clip: what to do, how far it is, what it pays.
class DailyTaskClipWidget : public engine::Component {
 public:
  engine::Ref<engine::Node> itemIcon, reItemIcon, lockLook, okLook, onLook;
  engine::Ref<UITexts> itemCount, valueText, reItemCount, lanText;
  engine::Ref<engine::Node> progress;
  int tid = 0;

  void Setup(const DailyTasksRecord::DailyTaskClipJson& row, const DailyTasksRecord::DailyTaskClipRecord& entry);
  void UpdateUI();
  void Lock();
  void LockAndOk();
};

// One milestone along the points bar.
class DailyTaskRewardWidget : public engine::Component {
 public:
  engine::Ref<engine::Node> itemIcon, okLook;
  engine::Ref<UITexts> itemCount, valueText;
  int id = 0;

  void UpdateUI(const DailyTasksRecord::DailyTaskRewardJson& row);
};

// The points bar: points are mapped onto blocks of different lengths, one per milestone.
class DailyTaskValueProgressWidget : public engine::Component {
 public:
  struct ValueBlock {
    int value = 0;
    float proVal = 0;
    // The block before this one along the bar, linked when the bar is mapped; none for the first.
    const ValueBlock* prevBlock = nullptr;

    void SetPreviousBlock(const ValueBlock* prev) { prevBlock = prev; }
    bool Contains(int val) const { return (!prevBlock || prevBlock->value < val) && val <= value; }
    // The bar's fraction for `val` points inside this block.
    float GetBlockValue(int val) const;
  };
  engine::Ref<engine::Node> progressWidget, endMark;
  std::vector<engine::Ref<DailyTaskRewardWidget>> rewardWidgets;
  std::vector<ValueBlock> valueBlocks;
  int markShowValue = 50;
  // The largest milestone's points, as the milestones were last shown.
  int maxValue = 0;

  void UpdateUI();
  void UpdateRewardWidget();
  // Shows `points` (a claim's flights count up to the record's total).
  void UpdateProgress(int points);
  // The bar's fraction for `points`; a bar with blocks stays full above its last block.
  static float GetBlockValue(const std::vector<ValueBlock>& blocks, int points);
};

class DailyTaskLevelWidget : public engine::Component {
 public:
  engine::Ref<UITexts> indexText;
  engine::Ref<engine::Node> lockLook, doneLook, openLook;

  void SetUnlock();
  void SetLock();
  void SetDone();
  void SetIndexText(int index);
};

// The points' flight in the dialog: a mark flies from a claimed clip (or from `valueStartPosition`) to the
// points bar's star, on `effectFolder` over the panels.
class DailyTasksDialogEffects : public engine::Component {
 public:
  engine::Ref<engine::Node> effectFolder, valueStartPosition, valueTarget;

  // Runs `done` when the mark has arrived (at once when there is nowhere to fly).
  void PlayAddValueEffect(engine::Node* from, float delay, const std::function<void()>& done);
};

// What the three panels share: the task they show and the dialog they belong to.
class DailyTasksPanelBase : public engine::Component {
 public:
  int taskId = 0;
  DailyTasksRecord* dailyTasksRecord = nullptr;
  engine::Ref<DailyTasksDialog> tasksDialog;
  engine::Ref<UIDateTimeWidget> dateTimeWidget;

  void SetDailyTasksRecord(DailyTasksRecord* record) { dailyTasksRecord = record; }
  DailyTasksDialog* GetDailyTasksDialog();
  bool IsLockCloseDialog() const { return _isLockCloseDialog; }
  // While a claim is told the dialog does not close; each lock lifts by itself 2 seconds later.
  void SetLockCloseDialog(bool isLock);
  // Shows what a claim paid (the record granted it with the claim) in the shared reward pop-up;
  // `OnCompleteAction` runs when the player closes it.
  void AddRewards(const std::vector<Tol>& itemRewards, std::function<void()> OnCompleteAction);
  virtual void OnDialogShowFinish() {}
  virtual void Refresh() {}
  // A claim has been told and the task goes on: what the panel shows next.
  virtual void CheckTask() {}
  void UpdateEndDateTime();

 protected:
  void OnStart() override;

 private:
  bool _isLockCloseDialog = false;
};

// Task 1: every clip at once, in a list with the claimed ones at the end.
class DailyTasksPanel1 : public DailyTasksPanelBase {
 public:
  engine::Ref<engine::Node> taskProgress, content;
  engine::Ref<DailyTaskValueProgressWidget> dailyTaskValueWidget;
  std::map<int, engine::Ref<DailyTaskClipWidget>> widgetMaps;

  void OnDialogShowFinish() override;
  void Refresh() override;
  virtual void UpdateTaskProgress();
  virtual void UpdateTaskScrollPanel();
  virtual void CheckNoADTask();
  void UpdateTaskValue();
  // Claims what is due when something is.
  void UpdateTaskCompleteEffect();
  // Claims what is due and shows it: points flying one after another, then the reward pop-up.
  void PlayTaskClipEffect();
  // The milestones show what the claim reached.
  void UpdateTaskRewards();
  // The claim's flights have landed: the reward pop-up tells what was paid, then the task goes on.
  virtual void ShowTaskRewardsDialog(const std::vector<Tol>& granted);
  // The claim has been told: the next task's panel when the task is finished.
  void CheckTask2();

 protected:
  // The reward pop-up (when the claim paid anything), then `next`.
  void TellThen(const std::vector<Tol>& granted, std::function<void(DailyTasksPanel1&)> next);
};

// Task 2: one clip at a time; the active one stands above the later ones.
class DailyTasksPanel2 : public DailyTasksPanel1 {
 public:
  engine::Ref<engine::Node> currentTaskClipWidget;

  void UpdateTaskProgress() override;
  void UpdateTaskScrollPanel() override;
  void CheckNoADTask() override;
  void ShowTaskRewardsDialog(const std::vector<Tol>& granted) override;
  // The claim has been told: the next task's panel when the task is finished, else the next clip.
  void CheckTask3();
  // The claimed clip leaves the active place and the next one takes it.
  void CheckTask() override { UpdateTaskScrollPanel(); }
};

// Task 3: the chain of challenge levels.
class DailyTasksPanel3 : public DailyTasksPanelBase {
 public:
  engine::Ref<engine::Node> itemTolPanel;
  engine::Ref<UIButton> playButton;
  std::vector<engine::Ref<DailyTaskLevelWidget>> levelWidgets;

  void OnDialogShowFinish() override;
  void Refresh() override;
  // The task's pack, shown under the levels.
  void UpdateItemsPanel();
  void UpdateCurrentLevel();
  void OnButtonClick();
};

class DailyTasksDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0720";
  static inline std::function<void()> OnCloseAction;

  std::vector<engine::Ref<DailyTasksPanelBase>> dailyTasksPanels;
  engine::Ref<DailyTasksPanelBase> currentTaskPanel;
  engine::Ref<DailyTaskValueProgressWidget> valueWidget;
  engine::Ref<UITexts> taskTitle;
  // A claim is being shown: the next task's panel waits until it has been told.
  bool isShowingClaim = false;
  bool pendingNewTask = false;
  // The dialog has finished showing; a goal counted while a claim is told waits for its end.
  bool isShown = false;
  bool pendingProgress = false;

  static void Open(std::function<void()> onClose = {});
  void OnInitUI() override;
  void OnDialogShowFinish() override;
  void OnDialogClosing() override;
  // Ignored while the current panel tells a claim.
  void CloseDialog() override;
  void UpdateNewTaskUI();
  // A claim has been told: the next task, if one became current, is shown.
  void EndClaim();
  // The record counted while the dialog is open: the current panel shows it, and claims a goal it finished.
  void ShowProgress();
};

// The look of one clip, under `parent`, set up for the clip.
DailyTaskClipWidget& BuildDailyClipWidget(engine::Node& parent, const DailyTasksRecord::DailyTaskClipJson& row,
                                          const DailyTasksRecord::DailyTaskClipRecord& entry);

void AddDailyTasksToHome(engine::Node& homeRoot);
std::vector<DialogTemplate> DailyTasksDialogs();

}  // namespace larder

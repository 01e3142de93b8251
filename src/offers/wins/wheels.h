// The star wheel and the collection wheel on the home screen: their two bars above the level button, the logics
// that show the bars and queue the catch-up of a visit (the flight of what was won since the last one, the bar
// counting up, every goal that fills closed on the way), the win streak's unlock check, and the dialogs "0005"
// (the current star goal with its claim) and "0007" (every collection goal). The records close goals and grant
// in one step; the bars and dialogs only show what a record call has paid.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/config/rows/tol.h"
#include "framework/core/singleton.h"
#include "mainscene/home/main_scene_tasks.h"
#include "ui/dialogs/ui_dialog_adapter.h"
#include "ui/dialogs/ui_dialog_mgr.h"

namespace larder {

class UITexts;
class UIItemPanel;
class GameObjectState;
struct CollectionJson;

// The collection's picture while there is no collect item of the day yet (before the first collect goods
// unlock).
inline constexpr const char* kNoCollectItem = "basket";

// What the two bars share: the label and bar of shown count against need, and the catch-up animation, one step
// to the goal's need or to the real count, closing a goal that fills and carrying on while the shown count is
// behind. The rewards of the goals closed on the way are presented together at the end.
class WheelBarUI : public engine::Component {
 public:
  engine::Ref<engine::Node> bar;
  float animationSpeed = 2;
  std::vector<Tol> rewords;
  bool isPlayStarAnimation = false;
  int startValue = 0, endValue = 0, maxValue = 1;
  float timming = 0;
  std::function<void()> OnFinishAction;

  void UpdateProgress(int current, int max);
  virtual void UpdateUI();

  virtual int RealCount() const = 0;
  virtual int ShownCount() const = 0;
  virtual int Need() = 0;
  virtual bool GoalFull() = 0;
  virtual void AddShown(int n) = 0;
  // Closes the full goal through its record, which grants; the rewards it paid.
  virtual std::vector<Tol> CloseGoal() = 0;
  virtual void PresentRewards() = 0;

 protected:
  // Starts one step of the catch-up; `action` runs once when it is over and its rewards have been shown.
  void StartStep(std::function<void()> action);
  void OnUpdate() override;
  void FinishRewards();
};

class StarActivityUI : public WheelBarUI {
 public:
  void PlayStarAnimation(std::function<void()> action) { StartStep(std::move(action)); }
  int RealCount() const override;
  int ShownCount() const override;
  int Need() override;
  bool GoalFull() override;
  void AddShown(int n) override;
  std::vector<Tol> CloseGoal() override;
  void PresentRewards() override;
  void OnClick();

 protected:
  // A claim in the star dialog moves the count while the bar stands still.
  void OnStart() override;
};

class CollectActivityUI : public WheelBarUI {
 public:
  engine::Ref<engine::Node> collectImage;
  // Whether UpdatePopDialog may open the collection dialog.
  bool autoPopDialog = false;
  bool changeSpriteEveryTime = true;

  void PlayStepAnimation(std::function<void()> action) { StartStep(std::move(action)); }
  void UpdateUI() override;
  // Opens the collection dialog when allowed and the current goal is full; nothing in the game asks for it.
  void UpdatePopDialog();
  int RealCount() const override;
  int ShownCount() const override;
  int Need() override;
  bool GoalFull() override;
  void AddShown(int n) override;
  std::vector<Tol> CloseGoal() override;
  void PresentRewards() override;
  void OnClick();

 protected:
  void OnStart() override;
};

class WinCheckLogic : public MainSceneBaseLogic {
 public:
  void OnLogicInit() override;
};

class StarTreasureBoxLogic : public MainSceneBaseLogic, public Singleton<StarTreasureBoxLogic> {
 public:
  // The visit's catch-up pop-up: the stars' flight and the bar's count, finished when they are over.
  class StarTask : public MainSceneTask {
   public:
    explicit StarTask(StarTreasureBoxLogic& logic) : boxLogic(&logic) {}
    engine::Ref<StarTreasureBoxLogic> boxLogic;
    void OnStart() override;
    std::string TypeName() const override { return "StarTask"; }
  };

  engine::Ref<StarActivityUI> treasureBox;
  void OnLogicInit() override;
  void OnLogicStart() override;
  void PlayAnimation(const std::function<void()>& finish);
  void UpdateUI();
  virtual void OnClose();
  static StarTreasureBoxLogic* GetEdiorIns(engine::World& world) { return FindActiveIns(world); }

 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::LastWins); }
  void OnDestroy() override { ReleaseIns(*this); }

 private:
  std::shared_ptr<StarTask> starTask;
};

class CollectionProgressLogic : public MainSceneBaseLogic, public Singleton<CollectionProgressLogic> {
 public:
  // The visit's catch-up pop-up of the collection: the pieces' flight and the bar's count.
  class CollectTask : public MainSceneTask {
   public:
    explicit CollectTask(CollectionProgressLogic& logic) : progressLogic(&logic) {}
    engine::Ref<CollectionProgressLogic> progressLogic;
    void OnStart() override;
    std::string TypeName() const override { return "CollectTask"; }
  };

  engine::Ref<CollectActivityUI> collectActivity;
  void OnLogicInit() override;
  void OnLogicStart() override;
  void PlayAnimationOneTime(const std::function<void()>& finish);
  void UpdateUI();
  virtual void OnClose();
  // How many icons stand for `n` collected pieces; nothing in the game asks.
  static int GetStarCount(int n);
  static CollectionProgressLogic* GetEdiorIns(engine::World& world) { return FindActiveIns(world); }

 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::LastWins); }
  void OnDestroy() override { ReleaseIns(*this); }

 private:
  std::shared_ptr<CollectTask> collectTask;
};

class StarDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0005";
  engine::Ref<engine::Node> bar;
  engine::Ref<GameObjectState> state;
  engine::Ref<UITexts> rewardText;
  engine::Ref<UIItemPanel> chestPanel;
  static void Open();
  void OnInitUI() override;
  void UpdateUI();
  void OnChestClick();
  void OnClickGetRewards();
  void OnContinueClick();
};

class UIItemTol;

// One collection goal's reward: the goal's number and its first reward's cell.
class UIMainSceneCollectItem : public engine::Component {
 public:
  engine::Ref<UITexts> wheelText;
  engine::Ref<UIItemTol> itemCell;

  void UpdateUI(const CollectionJson& row);
  // The reward's icon, and its amount or, for a timed reward, its duration.
  void UpdateUI(const Tol& tool);
};

// One goal of the collection dialog's list: taken in this round (OK), the current goal (Open), or not yet
// reached (Close).
class UIMainSceneCollectPanel : public engine::Component {
 public:
  engine::Ref<GameObjectState> state;
  engine::Ref<UIMainSceneCollectItem> item;
  std::function<void()> OnStateChangeAction;  // set by the dialog; nothing runs it

  void UpdateUI(const CollectionJson& row);
  void UpdateUI();
  void OnButtonClick() {}

 private:
  const CollectionJson* collectionJson = nullptr;
};

class CollectDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0007";
  engine::Ref<engine::Node> content, viewport, bar, itemIcon;
  static void Open();
  void OnInitUI() override;
  void UpdateUI();

 private:
  std::vector<engine::Ref<UIMainSceneCollectPanel>> collectPanels;
  engine::Ref<UIMainSceneCollectPanel> currentItem;
};

std::vector<DialogTemplate> WheelDialogs();
// The bars, the logics and the flights' end points on the home screen.
void AddWheelsToHome(engine::Node& homeRoot);

}  // namespace larder

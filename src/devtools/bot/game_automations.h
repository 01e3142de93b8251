// The auto-play bot: each tick it looks at the board, picks three goods of one kind to bring together on one
// shelf (or a collect item to pick up), plans the next move for them and makes it as a simulated drag through
// the drag input. When the board is cleared it records the run's moves and refreshes, replays the level a set
// number of times and goes on to the next level. A run that goes past its limit, or that can no longer make a
// move, is reported as unfinished and not counted. A component of the automation scene, connected to the level
// controller through the gameplay's bot port; it is created before the controller.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devtools/bot/game_automation_data.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "gameplay/ports.h"

namespace engine {
class Label;
}

namespace larder {

class GoodPrefab;
class Grid;
class GridGroup;
struct LvConfig;

// A run the bot gave up on: its level, its number and why.
struct UnfinishedRun {
  std::string lv;
  int run = 0;
  std::string reason;
};

class GameAutomations : public engine::Component {
 public:
  // One move: a goods to a slot, made as a simulated drag.
  struct OperationStepPack {
    engine::Ref<GoodPrefab> moveGood;
    engine::Ref<Grid> moveToGrid;
    float speed = 1;
    bool started = false;
    bool isError = false;
    bool isCollect = false;

    bool SetMove(GoodPrefab* good, Grid* grid);
    void Invoke();
    bool IsDone() const;
  };

  // Three goods of one kind to gather on one shelf, or one collect item to pick up.
  struct SelectionPack {
    std::vector<engine::Ref<GoodPrefab>> goodPrefabs;
    std::vector<engine::Ref<GridGroup>> gridGroups;
    engine::Ref<GridGroup> moveToTargetGroup;
    engine::Ref<GoodPrefab> collectItem;
    int priority = 0;
    std::vector<OperationStepPack> stepPacks;
    int steps = 0;
    bool isStart = false;
    bool isFinish = false;
    std::optional<OperationStepPack> lastStepPack;
    float speed = 1;

    void PlayHint();
    void AddLayerPriority();
    void AddPriority(int value) { priority += value; }
    // Two of its goods stand on one shelf.
    void Add21Priority() { AddPriority(50); }
    void Close() { --priority; }
    bool IsClose() const { return priority < 0; }
    // Starts the pack if it has not started.
    bool IsFinish();
    bool Is21() const;
    // The shelf holding two of its goods, else the shelf of its first.
    GridGroup* Get21GridGroup() const;
    int GetEmptyNeeds() const;
    std::string ToString() const;
    void DoStart();
    void DoLateUpdate();
    bool CheckFinish();
    std::vector<OperationStepPack> GetOperationStepPacks();
    // Hides the target shelf's hint.
    void Clear();

   private:
    // A move of a front goods onto a shelf that may be filled, unless it stands there already: the added step, or
    // none.
    static OperationStepPack* CreateLayer0Move(std::vector<OperationStepPack>& plan, GoodPrefab* moveGood,
                                               Grid* moveToGrid);
    static OperationStepPack* AddMove(std::vector<OperationStepPack>& plan, GoodPrefab* moveGood, Grid* moveToGrid);
  };

  static GameAutomations* Ins() { return ins_.Get(); }
  int ExecutionOrder() const override { return -999; }

  int startLevel = 0;
  int endLevel = -1;
  int currentLevel = 0;
  int calculateTimes = 3;
  float stepInterval = 1;
  bool goNextLv = false;
  bool autoUseTol = false;
  engine::Ref<engine::Label> fpsText;
  std::shared_ptr<GameAutomationData> automationData = std::make_shared<GameAutomationData>();
  int currentLoadTime = 0;
  int useTolCount = 0;
  int operationStepCount = 0;
  bool isOperating = false;
  LvConfig* lvConfig = nullptr;
  bool isCallFreshItem = false;
  float deltaTime = 0;
  float stepFrames = 0;
  std::unique_ptr<SelectionPack> lastSelectionPack;
  std::string lastSelectionPackId;
  int callUseFreshCount = 0;

  // The limit of one run, in ticks; past it the run is unfinished.
  int runTickLimit = 1500;
  int runTicks = 0;
  std::vector<UnfinishedRun> unfinishedRuns;
  // Every level done (or the level named none): the bot is idle from now on.
  bool isComplete = false;
  std::function<void()> onComplete;

  static constexpr int kMissesBeforeRefresh = 16;

  // The controller's side.
  LvConfig* GetTestLevel();
  void OnLoadLevelComplete(LvConfig* row, bool isReloadGame);

  // One tick without a selection in hand.
  void DoOperating();
  bool CheckSelections(const std::vector<GridGroup*>& gridGroups);
  std::unique_ptr<SelectionPack> FindSelectionPack(const std::vector<GridGroup*>& gridGroups);
  void UseTol09(const std::vector<GridGroup*>& gridGroups);
  // Uses the refresh at once, without the last search.
  void UseTol09Now();
  void OnReStartGameLevel();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  class Port;
  std::vector<GridGroup*> WorkShelves();
  void EndRun(bool finished, const std::string& reason);
  void NextLevelOrStop();
  void Stop(const std::string& message);
  void UpdateFps();
  void RefreshAfterWait();
  static inline engine::Ref<GameAutomations> ins_;
  std::shared_ptr<LevelBotPort> port_;
  float fpsTiming_ = 0;
  // Counts loads, so that a wait begun in one run does nothing in the next.
  int runSerial_ = 0;
};

}  // namespace larder

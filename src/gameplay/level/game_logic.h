// The two components that drive one level. GameLogic, the controller of the level scene, picks the level and
// runs the build steps at its creation, then listens to the running state's finish and fail events, resolves
// triples, collect taps and emptied front rows, and records the win or the first failure once each.
// GameDataConfig is the persistent manager that knows the level to play next and the boosters bought this run.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "framework/core/game_object_event.h"
#include "gameplay/board/board_types.h"
#include "gameplay/build/game_loading_data.h"

namespace larder {
struct LvConfig;
struct LvGrid;
}  // namespace larder

namespace larder {

class GoodPrefab;
class Grid;
class GridGroup;
class LevelConfig;

class GameLogic : public engine::Component {
 public:
  static GameLogic* Ins() { return ins_.Get(); }
  int ExecutionOrder() const override { return -5; }

  float gridMoveSpeed = 3.5f;
  bool useCustomSeed = false;
  int gameSeedOverride = -1;
  std::string levelId = "lv_1";
  LvConfig* lvConfig = nullptr;
  LvGrid* lvGrid = nullptr;
  engine::Ref<LevelConfig> levelConfig;
  std::shared_ptr<GameLoadingData> gameData;
  bool isWin = false;
  bool isLost = false;
  // The seed the last build used.
  uint32_t seed = 0;
  static inline bool isRevive = false;

  void LoadGame(bool isReloadGame);
  LevelConfig* LoadLevelData(const std::string& id);
  LevelConfig* LoadLevelData(LvConfig& row);
  void ReloadGame();
  void OnSameItemAction(GridGroup& gridGroup, Grid* goodsGrid);
  void OnNoItemAction(GridGroup& gridGroup, bool isDragOrItem);
  void OnDestoryCollectGoods(Grid& grid, GoodPrefab& goodPrefab);
  void OnUseItem(const std::string& itemId);
  static void MarkDestoryGoods(const std::vector<GoodPrefab*>& goods);
  static void DestoryGoods(const std::vector<engine::Ref<GoodPrefab>>& goods);
  void OnGameWinAction();
  void QuickWin() { OnGameWinAction(); }
  void OnGameLostAction();
  static void SetRevive();
  static void ResetRevive();
  GameObjectEvent<LvConfig*>& GetOnGameLoadEvent() { return OnGameLoadEvent; }

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  static inline engine::Ref<GameLogic> ins_;
  GameObjectEvent<LvConfig*> OnGameLoadEvent;
};

class GameDataConfig : public engine::Component {
 public:
  static GameDataConfig* Ins() { return ins_.Get(); }
  int ExecutionOrder() const override { return -20; }

  std::string _levelId;
  LvConfig* _lvConfig = nullptr;
  std::string _taskLevel;
  std::map<std::string, int> buyItemCountCaches;

  void SetLevel(LvConfig* row);
  const std::string& GetLevelId() const { return _levelId; }
  LvConfig* GetLvConfig() const { return _lvConfig; }
  int GetLevelInt() const;
  bool HasTaskLevel() const { return !_taskLevel.empty(); }
  void ClearTaskLevel() { _taskLevel.clear(); }
  int GetBuyItemCount(const std::string& toolId) const;
  void AddBuyItemCount(const std::string& toolId) { ++buyItemCountCaches[toolId]; }
  void UpdateGridItem();

 protected:
  void OnCreate() override;
  // Also reports the start's user properties: the start moment, the device id, the build and the debug mark.
  void OnStart() override;
  // Going to the background reports the coins held and the current level.
  void OnPause(bool paused) override;

 private:
  static inline engine::Ref<GameDataConfig> ins_;
};

}  // namespace larder

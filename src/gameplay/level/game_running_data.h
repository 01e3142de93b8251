// The state of the level being played and the referee of the board: its rows, the live lists of shelves, goods
// and locks, the countdown, the combo, stars and collect counters and the booster flags; every frame it runs the
// countdown, the combo window and the idle timer of the goods hint, and after every change it decides whether the
// board is finished, stuck or lost. A component of the level scene; Ins is the last one created.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "framework/core/game_object_event.h"
#include "gameplay/board/board_types.h"

namespace larder {
struct LvConfig;
struct LvGrid;
struct GridItem;
struct ComboJson;
class ToolJson;
}  // namespace larder

namespace larder {

class GoodPrefab;
class GridGroup;
class GridGroupAd;
class Grid;
struct GameLoadingData;

class GameRunningData : public engine::Component {
 public:
  static GameRunningData* Ins() { return ins_.Get(); }
  int ExecutionOrder() const override { return -9; }

  float goodsSpeed = 1;
  float autoHintTime = 15;
  std::string lv;
  LvConfig* lvConfig = nullptr;
  LvGrid* lvGrid = nullptr;
  float gameTotalTimes = 0;
  float gameCurrentTimes = 0;
  float gameLockedTimes = 0;
  int collectCount = 0;
  int starCount = 0;
  int starScale = 1;
  int starRealCount = 0;
  int combo = 0;
  int comboTextIdx = 0;
  float comboTiming = 0;
  float comboMaxTiming = 0;
  float comboProgress = 0;
  std::vector<engine::Ref<GoodPrefab>> goodPrefabs;
  std::vector<engine::Ref<GridGroup>> gridGroups;
  std::vector<engine::Ref<GridGroupAd>> ads;
  bool stopComboSounds = false;
  bool isHasFailed = false;
  bool isTaskLevel = false;
  bool isStartTiming = false;
  bool isGameFinish = false;
  int maxCombo = 0;
  bool isAutoHintRunning = false;
  float hintTiming = 0;
  std::vector<engine::Ref<GoodPrefab>> hintGoods;
  bool isChangeGrids = true;
  bool isShowInterstitialAD = false;
  // The goods-stuck prompt is up.
  bool isStuckShown = false;
  // The last failure raised, for whoever shows the level's end.
  FailReason lastFailReason = FailReason::None;
  bool hasFailedNow = false;

  void InitGrids(GameLoadingData& loadingData);
  void StartTiming() { isStartTiming = true; }
  void AddGameTimes(float gameTimes) { gameCurrentTimes += gameTimes; }
  void CalculateCombo(const std::vector<GoodPrefab*>& sameGoods, float delay);
  void AddStar(int star);
  void AddRealStar(int star) { starRealCount += star * starScale; }
  void AddCollect() { ++collectCount; }
  void UpdateCollectEvent() { OnCollectUpdateEvent.Invoke(); }
  GridItem* GetCollectItem();
  bool HasCollectItem();
  bool CheckGameFailure();
  bool IsGameFinish() const { return isGameFinish || goodPrefabs.empty(); }
  bool IsFinish();
  bool Hint();
  void StopHint();
  void ResetHintTiming() { hintTiming = 0; }
  void ClearGoods();
  void ClearGridGroup();
  void ClearEmptyGridGroup();
  const std::vector<Grid*>& GetGrids();
  std::vector<GoodPrefab*> GetLayerGoods(int layer) const;
  void UpdateLayerIdx();
  void CheckGridGroupAdObject();
  void UpdateADState();
  void CallUseGameToolItem(const std::string& item, bool checkCount);
  bool ShouldShowInterstitialAD() const;
  bool ShouldShowBannerAD() const;
  void Clear();
  bool IsDropDown() const;
  // Raises the fail event: the prompt tap and the time-out come here.
  void RaiseFail(FailReason reason);
  void HideStuckPrompt();

  GameObjectEvent<>& GetOnStarChangedEvent() { return OnStarChangeEvent; }
  GameObjectEvent<std::string>& GetOnItemUseEvent() { return OnItemUseEvent; }
  GameObjectEvent<>& GetOnComboProgressEvent() { return OnComboProgressEvent; }
  GameObjectEvent<>& GetOnComboEvent() { return OnComboEvent; }
  GameObjectEvent<>& GetOnGameFinishEvent() { return OnGameFinishEvent; }
  GameObjectEvent<FailReason>& GetOnGameFailEvent() { return OnGameFailEvent; }
  GameObjectEvent<>& GetOnCollectUpdateEvent() { return OnCollectUpdateEvent; }

 protected:
  void OnCreate() override { ins_ = this; }
  void OnStart() override { isGameFinish = false; }
  void OnUpdate() override;

 private:
  void InitGameData();
  bool CheckFinish();
  bool CheckSecondFailure();
  bool CheckFirstFailure();
  bool LastTripleLeft() const;
  // No shelf has room: the failure of a board with rows, or of a drop-down board with more than its last triple.
  bool FailNoRoom();
  std::vector<ComboJson*> comboJsons_;
  ToolJson* tol09_ = nullptr;
  bool tol09Looked_ = false;
  GridItem* collectItem_ = nullptr;
  bool collectLooked_ = false;
  std::vector<Grid*> cacheGrids_;
  GameObjectEvent<> OnStarChangeEvent;
  GameObjectEvent<std::string> OnItemUseEvent;
  GameObjectEvent<> OnComboProgressEvent;
  GameObjectEvent<> OnComboEvent;
  GameObjectEvent<> OnGameFinishEvent;
  GameObjectEvent<FailReason> OnGameFailEvent;
  GameObjectEvent<> OnCollectUpdateEvent;
  static inline engine::Ref<GameRunningData> ins_;
};

}  // namespace larder

/*
 * Builds a level from its config rows and carries it to a win or a loss. Loading seeds the random
 * generator, runs the child build steps over one shared data object and hands the result to the
 * running data, whose finish and fail events lead back here. During play it clears triples,
 * removes emptied solid shelves and takes collect goods; work that waits for an effect holds its
 * objects by Ref and tests them again. A second component keeps the current level, unlocks goods
 * kinds by it and reports to analytics.
 */
#include "gameplay/level/game_logic.h"

#include <climits>

#include "analytics/bridges/orvo_tools.h"
#include "analytics/bridges/wm_data_agent_sdk.h"
#include "analytics/ports.h"
#include "data/config/level/lv_config.h"
#include "data/records/record_mgr.h"
#include "engine/log.h"
#include "engine/world.h"
#include "framework/extensions/common_extensions.h"
#include "framework/ports.h"
#include "framework/scenes/main_load_scene_logic.h"
#include "gameplay/board/goods.h"
#include "gameplay/board/level_config.h"
#include "gameplay/board/shelf.h"
#include "gameplay/board/slot.h"
#include "gameplay/level/board_effects.h"
#include "gameplay/level/game_running_data.h"
#include "gameplay/level/global_events.h"
#include "gameplay/level/level_tables.h"
#include "gameplay/ports.h"
#include "ui/sound/sound_tables.h"

namespace larder {

void GameLogic::OnCreate() {
  ins_ = this;
  LoadGame(false);
}

// Chooses the level by priority: a bot's row, then the levelId field when there is no config
// object, then a pending task level, then the player's current level. A bot that names no row
// still ends the search, and is told so with a null row.
void GameLogic::LoadGame(bool isReloadGame) {
  if (auto bot = GameplayPorts::Of(GetWorld()).Bot()) {
    LvConfig* row = bot->GetTestLevel();
    if (row) {
      LoadLevelData(*row);
    } else {
      engine::Log::Error("the bot names no level row, nothing is built");
    }
    bot->OnLoadLevelComplete(row, isReloadGame);
    return;
  }
  GameDataConfig* config = GameDataConfig::Ins();
  GameRunningData* running = GameRunningData::Ins();
  if (!config) {
    LoadLevelData(levelId);
    return;
  }
  if (running) running->isTaskLevel = false;
  if (config->HasTaskLevel()) {
    const std::string task = config->_taskLevel;
    LoadLevelData(task);
    // Cleared after loading, so a task level is used once and a later load or reload takes the
    // regular level. The flag below keeps its win from advancing the level chain.
    config->ClearTaskLevel();
    if (running) running->isTaskLevel = true;
  } else {
    LoadLevelData(config->GetLevelId());
  }
}

LevelConfig* GameLogic::LoadLevelData(const std::string& id) {
  if (auto* rows = LevelRows<LvConfig>()) {
    for (auto& row : *rows) {
      if (CommonExtensions::Is(row->lv, id)) return LoadLevelData(*row);
    }
  }
  engine::Log::Error("level {}: no LvConfig row, the level cannot be built", id);
  return nullptr;
}

LevelConfig* GameLogic::LoadLevelData(LvConfig& row) {
  levelId = row.lv;
  lvConfig = &row;
  lvGrid = nullptr;
  if (auto* grids = LevelRows<LvGrid>()) {
    for (auto& g : *grids) {
      if (g->lv == levelId) {
        lvGrid = g.get();
        break;
      }
    }
  }
  if (!lvGrid) {
    engine::Log::Error("level {}: no LvGrid row, the level cannot be built", levelId);
    return nullptr;
  }
  std::vector<BaseGameLogic*> steps = Host().GetAllInChildren<BaseGameLogic>(true);
  engine::Random& rng = GetWorld().Rng();
  // One draw from the world's generator gives the seed that then restarts the same generator. This
  // must come before the build steps, so that their draws can be repeated from the seed shown.
  seed = useCustomSeed ? static_cast<uint32_t>(gameSeedOverride) : static_cast<uint32_t>(rng.Range(0, INT_MAX));
  rng.Seed(seed);
  if (DebugOverlayPort* overlay = FrameworkPorts::Of(GetWorld()).DebugOverlay()) {
    overlay->SetText(fmt::format("Seed : {}", seed));
  }
  gameData = std::make_shared<GameLoadingData>();
  gameData->lv = levelId;
  gameData->lvConfig = lvConfig;
  gameData->lvGrid = lvGrid;
  // The steps run in the order the search returned them and share gameData, so a later one can
  // build on what an earlier one left. A bad level is logged but the load still goes on.
  for (BaseGameLogic* step : steps) step->OnLogicInit(*gameData);
  if (!gameData->badLevel.empty()) engine::Log::Error("level {}: {}", levelId, gameData->badLevel);
  levelConfig = gameData->levelConfig;
  // The grids are taken over before ClearCaches empties the loading data.
  if (GameRunningData* running = GameRunningData::Ins()) running->InitGrids(*gameData);
  gameData->ClearCaches();
  OnGameLoadEvent.Invoke(lvConfig);
  return levelConfig.Get();
}

void GameLogic::OnStart() {
  GameRunningData* running = GameRunningData::Ins();
  if (!running) return;
  engine::Ref<GameLogic> self(this);
  running->GetOnGameFinishEvent().AddListener(*this, [self] {
    GameRunningData* r = GameRunningData::Ins();
    if (!self || !r) return;
    // The failure check comes first and the finish is asked again after it, so the win stands on
    // the board as it is now.
    r->CheckGameFailure();
    if (r->IsGameFinish()) self->OnGameWinAction();
  });
  running->GetOnGameFailEvent().AddListener(*this, [self](const FailReason& reason) {
    GameRunningData* r = GameRunningData::Ins();
    // A board that is already finished cannot be lost by a late failure event.
    if (!self || !r || r->IsGameFinish()) return;
    self->OnGameLostAction();
    r->isHasFailed = true;
    if (auto flow = GameplayPorts::Of(self->GetWorld()).Flow()) flow->OpenFailTip(reason);
    SetRevive();
  });
  if (SoundMgr* sounds = SoundMgr::Ins()) sounds->PlayGameBGM();
  if (GlobalEvents* hub = GlobalEvents::Ins()) hub->GetOnGameStartEvent().Invoke();
}

void GameLogic::ReloadGame() {
  engine::Log::Warning("ReloadGame ...");
  // The old board and its running state go before LoadGame fills the same running data again.
  if (levelConfig) GetWorld().Destroy(levelConfig->Host());
  if (GameRunningData* running = GameRunningData::Ins()) running->Clear();
  LoadGame(true);
}

// Clears a triple in two stages. The goods are marked and the combo counted at once, while the
// goods themselves stay until the effect calls onEnd. The shelf is locked at the start, which
// makes StartDrag refuse it, and opens again after a short delay of 0.01, well before the 0.4 of
// the collect event.
void GameLogic::OnSameItemAction(GridGroup& gridGroup, Grid* goodsGrid) {
  gridGroup.isLocked = true;
  if (goodsGrid) goodsGrid->ForceUpdatePos();
  std::vector<GoodPrefab*> removed = gridGroup.GetFirstLayerGoods();
  MarkDestoryGoods(removed);
  GameRunningData* running = GameRunningData::Ins();
  if (running) running->ClearGoods();
  const bool solid = gridGroup.gridType == GridType::Solid;
  if (solid) gridGroup.MarkDestroy();
  if (running) running->CalculateCombo(removed, 0.45f);
  // Read now, because the goods may already be destroyed when the delayed event needs the kind.
  GridItem* kind = removed.empty() ? nullptr : removed.front()->gridItem;
  std::vector<engine::Ref<GoodPrefab>> held(removed.begin(), removed.end());
  engine::Ref<GridGroup> shelf(&gridGroup);
  Delay(0.4f, [held, kind] {
    GlobalEvents* hub = GlobalEvents::Ins();
    if (!hub) return;
    // The positions are set before the event, so its listeners find them ready.
    if (BoardEffects* effects = BoardEffects::Ins()) effects->SetTaskCollectPos(held);
    hub->GetOnGameCollectEvent().Invoke(kind);
  });
  GameSoundData::Play(&GameSoundData::tol_00);
  Delay(0.01f, [shelf] {
    if (shelf) shelf->isLocked = false;
  });
  gridGroup.CheckGridError();
  engine::Ref<GameLogic> self(this);
  // The order matters: the next layer comes forward and the old goods go before failure is judged,
  // so the check sees the board the player will see. A solid shelf goes last, after its own
  // disappearing animation.
  auto onEnd = [self, shelf, held, solid] {
    GameRunningData* r = GameRunningData::Ins();
    if (shelf) shelf->TryPullFirstLayer();
    DestoryGoods(held);
    if (r) r->CheckGridGroupAdObject();
    if (r) r->CheckGameFailure();
    if (shelf) shelf->isLocked = false;
    if (self) {
      auto guide = GameplayPorts::Of(self->GetWorld()).Guide();
      if (guide && guide->RunningGuideLevel() == 1) guide->DoNext();
    }
    if (solid && shelf) {
      shelf->MarkDestroy();
      shelf->PlayDisappear([shelf] {
        if (shelf) shelf->Destroy();
      });
      if (r) r->ClearGridGroup();
    }
  };
  if (BoardEffects* effects = BoardEffects::Ins()) {
    effects->PlayGoodDestroyEffect(held, onEnd);
  } else {
    // Without an effects object the ending runs at once, before this method returns, so the rules
    // do not depend on the visuals.
    onEnd();
  }
}

void GameLogic::OnNoItemAction(GridGroup& gridGroup, bool isDragOrItem) {
  // Other shelf types stay on the board when empty. A solid shelf emptied by a triple is removed
  // by OnSameItemAction instead.
  if (!isDragOrItem || gridGroup.gridType != GridType::Solid) return;
  // The move or booster that emptied it runs the one failure check of its own once its triple test is done.
  gridGroup.MarkDestroy();
  engine::Ref<GridGroup> shelf(&gridGroup);
  gridGroup.PlayDisappear([shelf] {
    if (!shelf) return;
    shelf->Destroy();
    if (GameRunningData* r = GameRunningData::Ins()) r->ClearGridGroup();
  });
}

void GameLogic::OnDestoryCollectGoods(Grid& /*grid*/, GoodPrefab& goodPrefab) {
  GameRunningData* running = GameRunningData::Ins();
  const int before = running ? running->collectCount : 0;
  // The count before this goods picks the sound: the first, the second, then one sound for the
  // third and later.
  GameSoundData::Play(before == 0   ? &GameSoundData::collect1
                      : before == 1 ? &GameSoundData::collect2
                                    : &GameSoundData::collect3);
  if (running) running->AddCollect();
  if (BoardEffects* effects = BoardEffects::Ins()) {
    // Started before the goods is destroyed, since the effect takes it as its source. The count
    // has already risen; its update event waits for the effect to end.
    effects->PlayCollectEffect(goodPrefab, [] {
      if (GameRunningData* r = GameRunningData::Ins()) r->UpdateCollectEvent();
    });
  }
  goodPrefab.Destroy();
  auto guide = GameplayPorts::Of(GetWorld()).Guide();
  if (guide && guide->RunningGuideLevel() == 21) guide->DoNext();
  // The failure check follows once the slot has let the next layer come forward (Grid::RemoveCollectGoods).
}

void GameLogic::OnUseItem(const std::string& /*itemId*/) {
  auto guide = GameplayPorts::Of(GetWorld()).Guide();
  // A guide level of 0 is taken as no lesson running.
  if (!guide || guide->RunningGuideLevel() == 0) return;
  const std::string taught = guide->RunningGuideItem();
  if (taught == "tol_06" || taught == "tol_07" || taught == "tol_08" || taught == "tol_09") guide->DoNext();
}

void GameLogic::MarkDestoryGoods(const std::vector<GoodPrefab*>& goods) {
  for (GoodPrefab* g : goods) {
    if (g) g->MarkDestroy();
  }
}

// The second half of the removal: Refs are used because a goods marked earlier may have gone with
// its board in the meantime.
void GameLogic::DestoryGoods(const std::vector<engine::Ref<GoodPrefab>>& goods) {
  for (const auto& g : goods) {
    if (g) g->Destroy();
  }
}

void GameLogic::OnGameWinAction() {
  // The finish event can come more than once for a board; the rewards below must be paid once.
  if (isWin) return;
  isWin = true;
  // The next level and everything the win feeds reach the disk as one: a kill in between would keep the level
  // won and lose its stars, keys and coins.
  SaveGroup saves;
  GameRunningData* running = GameRunningData::Ins();
  RecordMgr* records = RecordMgr::Ins();
  // Taken before the records move to the next level, since the unlock checks and the piggy bank
  // need the level just won.
  const std::string wonId = running ? running->lv : levelId;
  if (running && !running->isTaskLevel) {
    // Raised while the config still holds the won level: DARecordEventAdapter compares that level
    // with its threshold, and SetLevel below replaces it.
    if (GlobalEvents* hub = GlobalEvents::Ins()) hub->GetOnBeforeGameWinEvent().Invoke(wonId);
    if (records) {
      records->levelRecords->GenNextLevelData();
      if (GameDataConfig* config = GameDataConfig::Ins()) config->SetLevel(records->levelRecords->GetCurrentLevel());
      records->passRecords->CheckUnlock(wonId);
      records->winRecord->CheckUnlock(wonId);
      records->collectRecords->CheckUnlock(wonId);
    }
  }
  MainLoadSceneLogic::SavePassFirstLevel(GetWorld().Preferences());
  // Task levels skip the advance above but earn these rewards like any other.
  if (records && running) {
    // The win's feeds, in their order: stars, collected pieces, the streak, a key, the chest, the piggy bank.
    records->starRecords->AddStar(running->starRealCount);
    records->collectRecords->AddCollect(running->collectCount);
    records->winRecord->AddOne();
    records->passRecords->AddKey(1);
    records->victoryRecords->AddVictory(1);
    records->piggyBankRecord->OnWin(CommonExtensions::GetIntNumber(wonId));
    records->treasureHunterRecord->OnWin(GetWorld().Rng());
    if (auto flow = GameplayPorts::Of(GetWorld()).Flow()) {
      flow->CloseAllDialogs();
      flow->OpenSuccessEffect();
    }
    GameSoundData::Play(&GameSoundData::gameVictory);
  }
  ResetRevive();
  if (GlobalEvents* hub = GlobalEvents::Ins()) hub->GetOnGameWinEvent().Invoke();
}

void GameLogic::OnGameLostAction() {
  if (isLost) return;
  isLost = true;
  if (BannerPort* banner = FrameworkPorts::Of(GetWorld()).Banner()) banner->HideBanner();
  // The one report of a lost level to the treasure race: the loss dialogs all end here, once per level.
  if (RecordMgr* records = RecordMgr::Ins()) records->treasureHunterRecord->OnLost(GetWorld().Rng());
  if (GlobalEvents* hub = GlobalEvents::Ins()) hub->GetOnGameLostEvent().Invoke();
}

void GameLogic::SetRevive() {
  if (ins_) isRevive = true;
}

void GameLogic::ResetRevive() {
  if (ins_) isRevive = false;
}

void GameDataConfig::OnCreate() {
  // The first instance stays; a later one destroys its own node and leaves ins_ alone.
  if (ins_ && ins_.Get() != this) {
    GetWorld().Destroy(Host());
    return;
  }
  ins_ = this;
}

void GameDataConfig::OnStart() {
  // The level is set before the analytics test, so it is ready even with no agent.
  if (RecordMgr* records = RecordMgr::Ins()) SetLevel(records->levelRecords->GetCurrentLevel());
  WmDataAgentSDK* agent = WmDataAgentSDK::Ins();
  if (!agent) return;
  OrvoTools* tools = OrvoTools::Ins();
  agent->TrackUserSet(JMap()
                          .PutTimeUtcNow("last_start_date", GetWorld().Clock())
                          .PutString("gaid_idfa", tools ? tools->GetAndroidId() : std::string())
                          .PutString("last_version", AnalyticsLinks::Of(GetWorld()).BuildVersion()));
  agent->TrackUserSetOnce("isdebug", OrvoTools::IsDebugNow() ? "1" : "0");
}

void GameDataConfig::OnPause(bool paused) {
  WmDataAgentSDK* agent = WmDataAgentSDK::Ins();
  RecordMgr* records = RecordMgr::Ins();
  // Reports on going into a pause, not on coming back.
  if (!paused || !agent || !records) return;
  agent->TrackUserSet(
      JMap()
          .PutInt("last_coin", records->resRecords->GetCashNum())
          .PutInt("last_level", CommonExtensions::GetIntNumber(records->levelRecords->GetCurLevelId())));
}

// A null row leaves no current level and an empty id. Kinds are unlocked here, so a level change
// needs no separate call.
void GameDataConfig::SetLevel(LvConfig* row) {
  _lvConfig = row;
  _levelId = row ? row->lv : "";
  UpdateGridItem();
}

int GameDataConfig::GetLevelInt() const { return CommonExtensions::GetIntNumber(_levelId); }

int GameDataConfig::GetBuyItemCount(const std::string& toolId) const {
  // Looked up with find, so asking about an item never bought adds no entry.
  auto it = buyItemCountCaches.find(toolId);
  return it == buyItemCountCaches.end() ? 0 : it->second;
}

void GameDataConfig::UpdateGridItem() {
  auto* rows = LevelRows<GridItem>();
  if (!rows) return;
  const int level = GetLevelInt();
  for (auto& kind : *rows) {
    // Catches up on everything due, not just this level's kinds: at level 12, kinds of 5 and 12
    // open and one of 13 waits. Kinds already open are skipped, and going back to a lower level
    // locks nothing.
    if (kind->GetLevelIntNum() <= level && !kind->IsUnlock()) kind->Unlock();
  }
}

}  // namespace larder

/*
 * Turns a built board into a running level and decides after a change whether play goes on.
 * InitGrids copies the build's lists and InitGameData sets the clock and the combo table; OnUpdate
 * then counts down, while CheckGameFailure tests for a finish, for too few free places and for no
 * room at all. These tests share goodPrefabs and gridGroups, which can hold dead references until
 * ClearGoods and ClearGridGroup drop them, so counting has to come after pruning. Outcomes leave
 * through events.
 */
#include "gameplay/level/game_running_data.h"

#include <algorithm>
#include <unordered_map>

#include "data/config/level/lv_config.h"
#include "data/config/rows/tool_json.h"
#include "data/config/rows/wheel_rows.h"
#include "data/records/record_mgr.h"
#include "engine/log.h"
#include "engine/stable_sort.h"
#include "engine/world.h"
#include "framework/extensions/common_extensions.h"
#include "gameplay/board/goods.h"
#include "gameplay/board/grid_group_ad.h"
#include "gameplay/board/shelf.h"
#include "gameplay/board/slot.h"
#include "gameplay/boosters/ui_game_item_logic.h"
#include "gameplay/build/game_loading_data.h"
#include "gameplay/level/board_effects.h"
#include "gameplay/level/game_logic.h"
#include "gameplay/level/level_tables.h"
#include "gameplay/ports.h"
#include "ui/sound/sound_tables.h"

namespace larder {

// Zero or negative rows mark a drop-down board; without an lvGrid the board counts as one with
// rows.
bool GameRunningData::IsDropDown() const { return lvGrid && lvGrid->rows <= 0; }

void GameRunningData::InitGrids(GameLoadingData& loadingData) {
  lvConfig = loadingData.lvConfig;
  lvGrid = loadingData.lvGrid;
  lv = lvConfig ? lvConfig->lv : "";
  goodPrefabs.assign(loadingData.goodPrefabs.begin(), loadingData.goodPrefabs.end());
  gridGroups.assign(loadingData.gridGroups.begin(), loadingData.gridGroups.end());
  ads.assign(loadingData.ads.begin(), loadingData.ads.end());
  isChangeGrids = true;
  // The lists and lvGrid must be in place first, because InitGameData starts the shelves and asks
  // IsDropDown.
  InitGameData();
  isAutoHintRunning = lvConfig && lvConfig->GetLevelInt() >= 1;
}

void GameRunningData::InitGameData() {
  // A level of 120 seconds with a streak bonus of 10 starts at 130. A total of 0 never times out,
  // as the countdown runs only from above 0.
  gameTotalTimes = lvConfig ? lvConfig->GetGameTimes() : 0;
  // The winning streak's bonus seconds for this level.
  if (RecordMgr* records = RecordMgr::Ins()) gameTotalTimes += static_cast<float>(records->winRecord->GetWinTime());
  gameCurrentTimes = gameTotalTimes;
  comboJsons_.clear();
  if (auto* rows = LevelRows<ComboJson>()) {
    for (auto& r : *rows) comboJsons_.push_back(r.get());
  }
  // The top combo is taken from the last row, so the rows must come in rising order of wheel.
  maxCombo = comboJsons_.empty() ? 0 : comboJsons_.back()->wheel;
  for (auto& g : gridGroups) {
    if (g) g->OnGameStart();
  }
  ClearGoods();
  // A drop-down level hides its empty Solid shelves now: none of them may take a goods later.
  if (IsDropDown()) ClearGridGroup();
  // A video watched anywhere in the level may reach the locks' daily cap: their badges follow.
  if (auto ads = GameplayPorts::Of(GetWorld()).Ads()) {
    engine::Ref<GameRunningData> self(this);
    ads->AddVideoShownListener(*this, [self] {
      if (self) self->UpdateADState();
    });
  }
  UpdateADState();
}

void GameRunningData::OnUpdate() {
  const float dt = GetWorld().Time().DeltaTime();
  auto flow = GameplayPorts::Of(GetWorld()).Flow();
  // An open dialog stops both the countdown and the combo window; the idle hint further down keeps
  // counting.
  if (flow && isStartTiming && !flow->HasDialogs()) {
    // Locked seconds are used up first and their overshoot is dropped: 0.01 locked and a frame of
    // 0.016 leave -0.006, and the countdown resumes on the next frame.
    if (gameLockedTimes > 0) {
      gameLockedTimes -= dt;
    } else if (gameCurrentTimes > 0 && !isGameFinish) {
      gameCurrentTimes -= dt;
      if (gameCurrentTimes <= 0) {
        gameCurrentTimes = 0;
        engine::Log::Warning("时间到了");
        // Time added after this does not run by itself; isStartTiming has to be set again.
        isStartTiming = false;
        RaiseFail(FailReason::TimeOver);
        return;
      }
    }
    if (combo > 0) {
      comboTiming -= dt;
      comboProgress = comboMaxTiming > 0 ? std::clamp(comboTiming / comboMaxTiming, 0.0f, 1.0f) : 0.0f;
      // The event below still goes out on this frame, so listeners receive a progress of 0 before
      // the updates stop.
      if (comboTiming <= 0) combo = 0;
      OnComboProgressEvent.Invoke();
    }
  }
  if (isAutoHintRunning && !GameplayPorts::Of(GetWorld()).HasBot()) {
    hintTiming += dt;
    if (hintTiming >= autoHintTime) {
      hintTiming = 0;
      Hint();
    }
  }
}

// Extends the combo by one, reopens its time window and pays the row's stars. If the last row has
// wheel 5, combo 3 takes the row with wheel 3, while 5, 6 and beyond take the last row. Without a
// matching row the combo stays raised, but window, events, sound and stars are skipped.
void GameRunningData::CalculateCombo(const std::vector<GoodPrefab*>& sameGoods, float delay) {
  ++combo;
  comboTextIdx = (comboTextIdx + 1) % 9;
  if (comboJsons_.empty()) {
    if (auto* rows = LevelRows<ComboJson>()) {
      for (auto& r : *rows) comboJsons_.push_back(r.get());
    }
    maxCombo = comboJsons_.empty() ? 0 : comboJsons_.back()->wheel;
  }
  ComboJson* row = nullptr;
  if (combo < maxCombo) {
    for (auto* r : comboJsons_) {
      if (r->wheel == combo) {
        row = r;
        break;
      }
    }
  } else if (!comboJsons_.empty()) {
    row = comboJsons_.back();
  }
  if (!row) {
    engine::Log::Warning("??? - > {}", combo);
    return;
  }
  comboProgress = 1;
  comboTiming = comboMaxTiming = static_cast<float>(row->time);
  OnComboProgressEvent.Invoke();
  OnComboEvent.Invoke();
  if (!stopComboSounds) GameSoundData::PlayCombo(combo);
  if (BoardEffects* effects = BoardEffects::Ins()) {
    effects->PlayCollectStarEffect(sameGoods, row->add, delay);
  } else {
    AddRealStar(row->add);
  }
}

void GameRunningData::AddStar(int star) {
  starCount += star * starScale;
  OnStarChangeEvent.Invoke();
}

GridItem* GameRunningData::GetCollectItem() {
  // Set before the search, so that finding nothing is remembered too and later calls return null
  // without searching again.
  if (!collectLooked_) {
    collectLooked_ = true;
    // Today's collect item of the collection wheel; without one, the level table's first collect kind.
    if (RecordMgr* records = RecordMgr::Ins())
      collectItem_ = records->collectRecords->GetCollectWheel().GetCollectItem();
    if (auto* rows = collectItem_ ? nullptr : LevelRows<GridItem>()) {
      for (auto& r : *rows) {
        if (r->IsCollectItem()) {
          collectItem_ = r.get();
          break;
        }
      }
    }
  }
  return collectItem_;
}

bool GameRunningData::HasCollectItem() {
  const bool any = std::any_of(goodPrefabs.begin(), goodPrefabs.end(),
                               [](const engine::Ref<GoodPrefab>& g) { return g && g->isCollectItem; });
  return any && GetCollectItem();
}

// Counts list entries, dead ones included, so the lists have to be pruned before the call.
bool GameRunningData::LastTripleLeft() const { return gridGroups.size() == 1 && goodPrefabs.size() == 3; }

void GameRunningData::RaiseFail(FailReason reason) {
  lastFailReason = reason;
  hasFailedNow = true;
  OnGameFailEvent.Invoke(reason);
}

void GameRunningData::HideStuckPrompt() {
  if (!isStuckShown) return;
  isStuckShown = false;
  if (BoardEffects* effects = BoardEffects::Ins()) effects->HideGoodsStuckObject();
}

// True means finished, stuck or failed, so it must not be read as a loss. The finish is tested
// first, since a cleared board must not reach the room tests, and the first test to answer true
// stops the others.
bool GameRunningData::CheckGameFailure() {
  if (GameplayPorts::Of(GetWorld()).HasBot()) {
    hintTiming = 0;
    return false;
  }
  if (CheckFinish() || CheckSecondFailure() || CheckFirstFailure()) return true;
  hintTiming = 0;
  // The board can be played again: a prompt shown earlier would now fail a playable board.
  HideStuckPrompt();
  return false;
}

bool GameRunningData::CheckFinish() {
  if (isGameFinish) return true;
  ClearGoods();
  bool finished = false;
  if (IsDropDown()) {
    ClearGridGroup();
    finished = LastTripleLeft();
  }
  finished = finished || goodPrefabs.empty();
  if (!finished) return false;
  // Set before the event, so a listener that checks again gets true at once and the finish is not
  // raised twice.
  isGameFinish = true;
  HideStuckPrompt();
  OnGameFinishEvent.Invoke();
  return true;
}

// Applies once tol_09 is unlocked and adds up the free places of the shelves that count. Three are
// enough to go on: shelves with 1, 0 and 2 reach 3 and end the test. With 1 or 2 in all, the board
// is stuck if FindSameGoods finds nothing among the front goods; the prompt goes up and the
// failure waits for its callback. A sum of 0 goes straight to FailNoRoom.
bool GameRunningData::CheckSecondFailure() {
  if (!tol09Looked_) {
    tol09Looked_ = true;
    tol09_ = ToolJson::Find("tol_09");
  }
  if (!tol09_ || !tol09_->IsUnLock()) return false;
  int sum = 0;
  for (auto& ref : gridGroups) {
    GridGroup* g = ref.Get();
    if (!g || g->IsDestroyed()) continue;
    if (IsDropDown() && g->mapPos.y > 6) continue;
    if (g->gridType == GridType::Single || g->gridType == GridType::Vert_1) continue;
    if (g->HasCollectItem()) return false;
    // A goods the magic stick made stands where a goods may be put, as the first check counts it.
    if (!g->GetFirstLayerGoods().empty()) {
      for (GoodPrefab* front : g->GetFirstLayerGoods()) {
        if (front->isChangeItem) return false;
      }
    }
    sum += g->GetEmptyGrids(true);
    if (sum >= 3) return false;
  }
  if (sum == 1 || sum == 2) {
    if (UIGameLogicClip::FindSameGoods(GetLayerGoods(0))) return false;
    // Later checks with the prompt still up answer true without opening it again.
    if (!isStuckShown) {
      isStuckShown = true;
      engine::Ref<GameRunningData> self(this);
      if (BoardEffects* effects = BoardEffects::Ins()) {
        effects->PlayGoodsStuckObject([self] {
          if (!self) return;
          self->isStuckShown = false;
          self->RaiseFail(FailReason::NoSearch);
        });
      }
    }
    return true;
  }
  return FailNoRoom();
}

bool GameRunningData::FailNoRoom() {
  if (!IsDropDown()) {
    RaiseFail(FailReason::NoSearch);
    return true;
  }
  // A drop-down board with only its last triple left is about to finish.
  if (LastTripleLeft()) return false;
  RaiseFail(FailReason::NoDestroyItem);
  return true;
}

// A single shelf with a place to put goods keeps the level going here, where the second check asks
// for three places.
bool GameRunningData::CheckFirstFailure() {
  for (auto& ref : gridGroups) {
    GridGroup* g = ref.Get();
    if (!g || g->IsDestroying()) continue;
    if (g->HasPutSlot()) return false;
    // A collect goods in front is tapped away, which opens its slot: room, as the stuck test counts it.
    if (g->gridType != GridType::Single && g->gridType != GridType::Vert_1 && g->HasCollectItem()) return false;
  }
  return FailNoRoom();
}

bool GameRunningData::IsFinish() {
  ClearGoods();
  return goodPrefabs.empty();
}

// The result tells whether there were front goods to search, not whether a hint was found.
bool GameRunningData::Hint() {
  std::vector<GoodPrefab*> front = GetLayerGoods(0);
  if (front.empty()) return false;
  if (IsDropDown()) {
    engine::StableSort(front,
                       [](GoodPrefab* a, GoodPrefab* b) { return a->GetGridGroupSort() < b->GetGridGroupSort(); });
  }
  auto found = UIGameLogicClip::FindHintGoods(front);
  if (found) {
    hintGoods.clear();
    for (GoodPrefab* g : *found) {
      g->PlayHint();
      hintGoods.emplace_back(g);
    }
  }
  return true;
}

void GameRunningData::StopHint() {
  for (auto& g : hintGoods) {
    if (g) g->StopHint();
  }
  hintGoods.clear();
}

void GameRunningData::ClearGoods() {
  std::erase_if(goodPrefabs, [](const engine::Ref<GoodPrefab>& g) { return !g || g->IsDestroy(); });
}

// Only takes shelves off the list; ClearEmptyGridGroup also destroys the ones it removes and
// spares locked ones.
void GameRunningData::ClearGridGroup() {
  const size_t before = gridGroups.size();
  std::erase_if(gridGroups, [](const engine::Ref<GridGroup>& g) {
    return !g || g->IsEmpty() || !g->Host().ActiveInHierarchy() || g->IsDestroyed();
  });
  if (gridGroups.size() != before) isChangeGrids = true;
}

void GameRunningData::ClearEmptyGridGroup() {
  std::vector<GridGroup*> gone;
  std::erase_if(gridGroups, [&](const engine::Ref<GridGroup>& g) {
    if (!g || !g->Host().ActiveInHierarchy() || g->IsDestroyed() || g->isLocked || !g->IsEmpty()) return false;
    gone.push_back(g.Get());
    return true;
  });
  // Destroyed after the erase, so whatever this sets off finds a list already without these
  // shelves.
  for (GridGroup* g : gone) g->Destroy();
  isChangeGrids = true;
}

// Code that changes gridGroups must set isChangeGrids, or the old slots are served. The result
// refers to the cache itself, which the next call may rewrite.
const std::vector<Grid*>& GameRunningData::GetGrids() {
  if (cacheGrids_.empty() || isChangeGrids) {
    cacheGrids_.clear();
    for (auto& g : gridGroups) {
      if (!g) continue;
      for (Grid* s : g->Slots()) cacheGrids_.push_back(s);
    }
    isChangeGrids = false;
  }
  std::erase_if(cacheGrids_, [](Grid* s) { return !s || s->IsDestroying(); });
  return cacheGrids_;
}

// Layer 0 gives the front goods and 1 adds the row behind them. It reads the stored layerIdx,
// which UpdateLayerIdx renews from the slots.
std::vector<GoodPrefab*> GameRunningData::GetLayerGoods(int layer) const {
  std::vector<GoodPrefab*> out;
  for (auto& ref : goodPrefabs) {
    GoodPrefab* g = ref.Get();
    if (g && !g->IsDestroy() && g->layerIdx <= layer) out.push_back(g);
  }
  return out;
}

void GameRunningData::UpdateLayerIdx() {
  for (auto& ref : goodPrefabs) {
    GoodPrefab* g = ref.Get();
    if (!g) continue;
    Grid* slot = g->GetGrid();
    if (!slot) {
      engine::Log::Warning("???");
      continue;
    }
    for (size_t i = 0; i < slot->goodsArray.size(); ++i) {
      if (slot->goodsArray[i].Get() == g) g->layerIdx = static_cast<int>(i);
    }
  }
}

// Only the first lock loses life; the next has its turn once that one has run out or been switched
// off. A dead reference in front is just removed, and no lock is worn down on that call.
void GameRunningData::CheckGridGroupAdObject() {
  if (ads.empty()) return;
  GridGroupAd* first = ads.front().Get();
  if (!first) {
    ads.erase(ads.begin());
  } else {
    first->CutLife();
    if (first->life <= 0 || !first->Host().ActiveSelf()) ads.erase(ads.begin());
  }
  UpdateADState();
}

void GameRunningData::UpdateADState() {
  for (auto& a : ads) {
    if (a) a->UpdateADState();
  }
}

// Without checkCount the item takes effect at no cost, and neither the clock nor GameLogic is
// told. With it, the item must be unlocked and one piece is spent; if that fails, the purchase
// offer opens, and its callback does not use the item.
void GameRunningData::CallUseGameToolItem(const std::string& item, bool checkCount) {
  RecordMgr* records = RecordMgr::Ins();
  if (!records || !checkCount) {
    OnItemUseEvent.Invoke(item);
    HideStuckPrompt();
    return;
  }
  if (!records->unlockRecords->HasUnlock(item)) return;
  if (records->resRecords->SpendRes(item, 1, nullptr, nullptr)) {
    OnItemUseEvent.Invoke(item);
    isStartTiming = true;
    HideStuckPrompt();
    if (GameLogic* logic = GameLogic::Ins()) logic->OnUseItem(item);
    return;
  }
  if (auto flow = GameplayPorts::Of(GetWorld()).Flow()) {
    engine::Ref<GameRunningData> self(this);
    flow->OpenBuyProp(item, [self, item] {
      if (self) {
        if (BoardEffects* effects = BoardEffects::Ins()) effects->PlayAddItem(item);
      }
      // Outside the check of self, so a purchase is counted even when this level is already gone.
      if (GameDataConfig* config = GameDataConfig::Ins()) config->AddBuyItemCount(item);
    });
  }
}

bool GameRunningData::ShouldShowInterstitialAD() const {
  if (CommonExtensions::GetIntNumber(lv) < 4 || isShowInterstitialAD) return false;
  if (auto* r = RecordMgr::Ins(); r && (r->HasNoInterstitial() || r->HasNoAD())) return false;
  return true;
}

bool GameRunningData::ShouldShowBannerAD() const {
  if (auto* r = RecordMgr::Ins(); r && (r->HasNoBanner() || r->HasNoAD())) return false;
  return CommonExtensions::GetIntNumber(lv) > 1;
}

// IsGameFinish answers true from here until goods are listed again, because it also looks for an
// empty list. Clock, combo and stars keep their values.
void GameRunningData::Clear() {
  goodPrefabs.clear();
  gridGroups.clear();
  ads.clear();
  isGameFinish = false;
  isChangeGrids = true;
}

}  // namespace larder

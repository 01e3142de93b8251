/*
 * Plays levels by itself: it picks three matching goods, moves them together one simulated drag at
 * a time, and records how many moves each run took. The gameplay reaches the bot through a port,
 * which asks for the level to load and reports when it is ready; that report resets the run's
 * counters and starts the ticking. Each tick either advances the current selection or looks at the
 * board for the next thing to do. When searches keep bringing nothing new, a refresh is used or
 * the run is given up. EndRun records the outcome and then reloads the level, goes on to the next
 * or stops.
 */
#include "devtools/bot/game_automations.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "data/config/level/lv_config.h"
#include "engine/canvas/label.h"
#include "engine/log.h"
#include "engine/stable_sort.h"
#include "engine/world.h"
#include "framework/extensions/game_extensions.h"
#include "gameplay/board/goods.h"
#include "gameplay/board/shelf.h"
#include "gameplay/board/slot.h"
#include "gameplay/level/game_gesture_controller.h"
#include "gameplay/level/game_logic.h"
#include "gameplay/level/game_running_data.h"
#include "gameplay/level/level_tables.h"

namespace larder {
namespace {

const engine::Color kCyan = engine::Color::Rgb(0x00FFFF);
const engine::Color kRed = engine::Color::Rgb(0xFF0000);

bool Alive(const GoodPrefab* g) { return g && !g->IsDestroying() && !g->IsDestroy(); }

bool Usable(const GridGroup& shelf) { return shelf.IsAllowFillEmpty() && !shelf.HasAdBlock() && !shelf.IsDestroyed(); }

std::vector<Grid*> FreeSlots(const std::vector<GridGroup*>& shelves, const GridGroup* except) {
  std::vector<Grid*> out;
  for (GridGroup* shelf : shelves) {
    if (shelf == except || !Usable(*shelf)) continue;
    for (Grid* slot : shelf->Slots()) {
      if (slot->IsFirstEmpty()) out.push_back(slot);
    }
  }
  return out;
}

// The slot nearest to `from`; of those nearer than each other by less than a thousandth, the first.
size_t Nearest(const std::vector<Grid*>& slots, glm::vec3 from) {
  // The list must not be empty, since index 0 comes back even then. With distances 2.0, 1.9995 and
  // 1.5, the second is not nearer by a full thousandth and is passed over, and the third wins.
  size_t best = 0;
  float bestDistance = 0;
  for (size_t i = 0; i < slots.size(); ++i) {
    const float d = glm::distance(slots[i]->Host().WorldPosition(), from);
    if (i == 0 || d < bestDistance - 0.001f) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

}  // namespace

// The gameplay's view of the bot; it lives as long as the bot.
class GameAutomations::Port final : public LevelBotPort {
 public:
  // The port is shared with the gameplay, so it checks its reference on each call and answers with
  // no level once the bot is gone.
  explicit Port(GameAutomations& bot) : bot_(&bot) {}
  LvConfig* GetTestLevel() override { return bot_ ? bot_->GetTestLevel() : nullptr; }
  void OnLoadLevelComplete(LvConfig* row, bool isReloadGame) override {
    if (bot_) bot_->OnLoadLevelComplete(row, isReloadGame);
  }

 private:
  engine::Ref<GameAutomations> bot_;
};

// ---- moves

bool GameAutomations::OperationStepPack::SetMove(GoodPrefab* good, Grid* grid) {
  if (!good || !grid) {
    engine::Log::Warning("???? ---> ");
    return false;
  }
  // A move onto the slot the goods already occupies is refused, as it would change nothing.
  if (good->GetGrid() == grid) {
    engine::Log::Error("OperationStepPack : moveGood.GetGrid() == moveToGrid");
    return false;
  }
  moveGood = good;
  moveToGrid = grid;
  return true;
}

void GameAutomations::OperationStepPack::Invoke() {
  started = true;
  GoodPrefab* good = moveGood.Get();
  // Collecting needs no drag: the item is removed from its slot directly, and IsDone reports the
  // step as done at once.
  if (isCollect) {
    if (good && good->GetGrid()) good->GetGrid()->RemoveCollectGoods(good);
    return;
  }
  Grid* grid = moveToGrid.Get();
  if (!good || !grid) {
    engine::Log::Warning("???? ---> ");
    return;
  }
  GameGestureController* drag = GameGestureController::Ins();
  // A refused drag marks the step as an error, which IsDone counts as done, so the selection does
  // not wait for a movement that never began.
  isError = !drag || !drag->SimulateMovement(good, grid, speed);
}

bool GameAutomations::OperationStepPack::IsDone() const {
  if (isError || isCollect) return true;
  if (!started || !moveGood || !moveToGrid) return false;
  GameGestureController* drag = GameGestureController::Ins();
  if (!drag) return true;
  const auto& pack = drag->simulateDragPack;
  // The controller holds one simulated drag. If it is gone or carries other goods by now, this
  // step's drag is over.
  return !pack || pack->dragGoods.Get() != moveGood.Get() || pack->isDone;
}

// ---- selections

void GameAutomations::SelectionPack::PlayHint() {
  for (const auto& g : goodPrefabs) {
    if (GoodPrefab* good = g.Get()) {
      good->PlayHint();
      good->ShowNum();
    }
  }
  if (GoodPrefab* item = collectItem.Get()) item->PlayHint();
}

// Goods in front weigh most, because nothing has to be cleared to reach them. Three in front, one
// of them on a shelf with a single slot, give 600 - 15 = 585 before Add21Priority.
void GameAutomations::SelectionPack::AddLayerPriority() {
  for (const auto& g : goodPrefabs) {
    GoodPrefab* good = g.Get();
    if (!good) continue;
    if (good->layerIdx == 0) AddPriority(200);
    if (GridGroup* shelf = good->GetGridGroup(); shelf && shelf->grids.size() == 1) AddPriority(-15);
  }
  if (Is21()) Add21Priority();
}

// Asking also starts the selection: the first call plans and plays the first move. OnLateUpdate
// asks on every frame, so a new selection begins on the frame after it was chosen.
bool GameAutomations::SelectionPack::IsFinish() {
  if (!isStart) DoStart();
  return isFinish;
}

// Gives the first shelf found to hold two of the goods, otherwise the shelf of the first goods,
// and null when there is none.
GridGroup* GameAutomations::SelectionPack::Get21GridGroup() const {
  std::map<GridGroup*, int> perShelf;
  for (const auto& g : goodPrefabs) {
    if (GoodPrefab* good = g.Get(); good && good->GetGridGroup() && ++perShelf[good->GetGridGroup()] == 2)
      return good->GetGridGroup();
  }
  const GoodPrefab* first = goodPrefabs.empty() ? nullptr : goodPrefabs.front().Get();
  return first ? first->GetGridGroup() : nullptr;
}

bool GameAutomations::SelectionPack::Is21() const {
  std::map<const GridGroup*, int> perShelf;
  for (const auto& g : goodPrefabs) {
    if (const GoodPrefab* good = g.Get(); good && good->GetGridGroup()) ++perShelf[good->GetGridGroup()];
  }
  return std::any_of(perShelf.begin(), perShelf.end(), [](const auto& e) { return e.second >= 2; });
}

// Three buried or partly buried goods need up to three free slots, because the row in front must
// be moved away first. With all of them in front, one free slot is enough to shuffle them
// together.
int GameAutomations::SelectionPack::GetEmptyNeeds() const {
  for (const auto& g : goodPrefabs) {
    if (const GoodPrefab* good = g.Get(); good && good->layerIdx != 0) return 3;
  }
  return 1;
}

// The ids in order, such as "-7-7-7". CheckSelections compares this text to notice that the same
// choice came up again.
std::string GameAutomations::SelectionPack::ToString() const {
  std::string out;
  for (const auto& g : goodPrefabs) out += "-" + std::to_string(g ? g->id : 0);
  return out;
}

// The whole plan is worked out but only its first step is played; the next call plans again from
// the board as it then is. An empty plan ends the selection. A step counts as a move even when the
// drag was refused.
void GameAutomations::SelectionPack::DoStart() {
  isStart = true;
  stepPacks = GetOperationStepPacks();
  if (stepPacks.empty()) {
    isFinish = true;
    return;
  }
  lastStepPack = stepPacks.front();
  lastStepPack->speed = speed;
  lastStepPack->Invoke();
  ++steps;
}

void GameAutomations::SelectionPack::DoLateUpdate() {
  // A step still under way uses up this tick and is let go. The next tick checks the goods and
  // plans again without asking about that step.
  if (lastStepPack && !lastStepPack->IsDone()) {
    lastStepPack.reset();
    return;
  }
  if (!isFinish) isFinish = CheckFinish();
  if (!isFinish) DoStart();
}

// The goods vanish when their row is cleared, so one of them being gone is enough to end the
// selection.
bool GameAutomations::SelectionPack::CheckFinish() {
  if (goodPrefabs.empty()) return !Alive(collectItem.Get());
  return std::any_of(goodPrefabs.begin(), goodPrefabs.end(), [](const auto& g) { return !Alive(g.Get()); });
}

GameAutomations::OperationStepPack* GameAutomations::SelectionPack::CreateLayer0Move(
    std::vector<OperationStepPack>& plan, GoodPrefab* moveGood, Grid* moveToGrid) {
  GridGroup* shelf = moveToGrid ? moveToGrid->GetGridGroup() : nullptr;
  if (!shelf || !shelf->IsAllowFillEmpty()) {
    engine::Log::Warning(GameExtensions::ToColorText("???? -> ", kRed));
    return nullptr;
  }
  if (!moveGood || moveGood->layerIdx != 0 || moveGood->GetGrid() == moveToGrid) return nullptr;
  return AddMove(plan, moveGood, moveToGrid);
}

// The returned pointer goes into the plan's own storage and is valid only until the next step is
// added.
GameAutomations::OperationStepPack* GameAutomations::SelectionPack::AddMove(std::vector<OperationStepPack>& plan,
                                                                            GoodPrefab* moveGood, Grid* moveToGrid) {
  OperationStepPack step;
  if (!step.SetMove(moveGood, moveToGrid)) return nullptr;
  plan.push_back(step);
  return &plan.back();
}

// Works through the cases in order: collect an item, fill a free place on the target, clear the
// row in front of buried goods, or swap foreign goods out of the target. An empty plan means there
// is nothing left to do, and DoStart then finishes the selection.
std::vector<GameAutomations::OperationStepPack> GameAutomations::SelectionPack::GetOperationStepPacks() {
  std::vector<OperationStepPack> plan;
  if (goodPrefabs.empty()) {
    GoodPrefab* item = collectItem.Get();
    if (!Alive(item) || !item->GetGrid()) return plan;
    OperationStepPack step;
    step.moveGood = item;
    step.moveToGrid = item->GetGrid();
    step.isCollect = true;
    plan.push_back(step);
    return plan;
  }
  std::vector<GoodPrefab*> goods;
  for (const auto& g : goodPrefabs) {
    // If one of the three is gone the set can no longer be completed, so the plan stays empty.
    if (!Alive(g.Get())) return plan;
    goods.push_back(g.Get());
  }
  std::vector<GridGroup*> shelves;
  for (const auto& s : gridGroups) {
    if (GridGroup* shelf = s.Get(); shelf && !shelf->IsDestroyed()) shelves.push_back(shelf);
  }
  // The target is chosen once and kept while the plan is remade after each move; choosing again
  // every time could send the goods back and forth between shelves.
  if (!moveToTargetGroup) {
    GridGroup* best = nullptr;
    for (GridGroup* shelf : shelves) {
      shelf->ClearRank();
      const bool buried = std::any_of(goods.begin(), goods.end(),
                                      [&](GoodPrefab* g) { return g->GetGridGroup() == shelf && g->layerIdx != 0; });
      // A shelf hiding one of the three behind its front row, one with fewer than three slots or
      // one that is blocked cannot be the target.
      if (buried || shelf->grids.size() < 3 || shelf->HasAdBlock()) {
        shelf->AddRank(-999);
        continue;
      }
      const int front = static_cast<int>(
          std::count_if(goods.begin(), goods.end(), [&](GoodPrefab* g) { return g->GetGridGroup() == shelf; }));
      // Goods already in front on the shelf count twice as much as empty places: one empty place
      // and two of the goods give 10 + 40 = 50, which beats three empty places with 30. On a tie
      // the earlier shelf stays.
      shelf->AddRank(10 * shelf->GetEmptyGridCount() + 20 * front);
      if (!best || shelf->rank > best->rank) best = shelf;
    }
    if (!best) return plan;
    moveToTargetGroup = best;
    best->ShowHint();
  }
  GridGroup* target = moveToTargetGroup.Get();
  if (!target || target->IsDestroyed()) return plan;

  // A free place on the target and a goods of the three in front elsewhere: that goods goes there.
  if (Grid* empty = target->GetEmptyGrid()) {
    for (GoodPrefab* g : goods) {
      if (g->layerIdx == 0 && g->GetGridGroup() != target) {
        CreateLayer0Move(plan, g, empty);
        return plan;
      }
    }
  }
  std::vector<Grid*> free = FreeSlots(shelves, target);
  // Without a free slot off the target nothing can be moved aside, so the selection ends here.
  if (free.empty()) return plan;

  auto buried = std::find_if(goods.begin(), goods.end(), [](GoodPrefab* g) { return g->layerIdx != 0; });
  if (buried != goods.end()) {
    // Clear the row in front of the buried goods.
    GridGroup* shelf = (*buried)->GetGridGroup();
    // Slots of the shelf being cleared do not count as free, or its front goods would only change
    // places within the same row.
    std::erase_if(free, [&](Grid* s) { return s->GetGridGroup() == shelf; });
    if (!shelf) return plan;
    for (Grid* slot : shelf->Slots()) {
      if (free.empty()) break;
      GoodPrefab* front = slot->GetFirstGoods();
      if (!front) continue;
      const size_t i = Nearest(free, front->Host().WorldPosition());
      CreateLayer0Move(plan, front, free[i]);
      // A used slot leaves the list, so no two planned moves share a destination.
      free.erase(free.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return plan;
  }

  // All three in front: the target's foreign goods go out, then the three come in.
  auto mine = [&](const GoodPrefab* g) { return std::find(goods.begin(), goods.end(), g) != goods.end(); };
  std::vector<Grid*> places;
  for (Grid* slot : target->Slots()) {
    GoodPrefab* front = slot->GetFirstGoods();
    // Goods of the set that already stand on the target stay where they are.
    if (front && mine(front)) continue;
    places.push_back(slot);
    if (!front) continue;
    if (free.empty()) break;
    // Say the target holds A, X, Y and the set is A, B, C. X goes out first; on the next planning
    // its place is empty and B is brought in by the free-place case above; then Y makes room for C
    // in the same way.
    AddMove(plan, front, free.back());
    free.pop_back();
  }
  for (GoodPrefab* g : goods) {
    if (g->GetGridGroup() == target || places.empty()) continue;
    const size_t i = Nearest(places, g->Host().WorldPosition());
    CreateLayer0Move(plan, g, places[i]);
    places.erase(places.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return plan;
}

// Hides the hint shown when the target was chosen. Whoever drops a selection calls this first, or
// the shelf would stay highlighted.
void GameAutomations::SelectionPack::Clear() {
  if (GridGroup* target = moveToTargetGroup.Get()) target->HideHint();
}

// ---- the bot

void GameAutomations::OnCreate() {
  ins_ = this;
  currentLevel = startLevel;
  port_ = std::make_shared<Port>(*this);
  GameplayPorts::Of(GetWorld()).bot = port_;
}

void GameAutomations::OnDestroy() {
  // Cleared only if it still points here, so a bot created later keeps its registration.
  if (ins_.Get() == this) ins_ = nullptr;
  port_.reset();
}

// The statistics go on from what earlier passes stored, as the asset they are kept in would.
void GameAutomations::OnStart() { automationData->Load(); }

LvConfig* GameAutomations::GetTestLevel() {
  if (auto* rows = LevelRows<LvConfig>()) {
    for (auto& row : *rows) {
      if (row->GetLevelInt() == currentLevel) return row.get();
    }
  }
  return nullptr;
}

void GameAutomations::OnLoadLevelComplete(LvConfig* row, bool isReloadGame) {
  lvConfig = row;
  // A reload raises the run number and a fresh load starts at 1. NextLevelOrStop sets it to 0
  // beforehand, so a new level begins with run 1 either way.
  currentLoadTime = isReloadGame ? currentLoadTime + 1 : 1;
  callUseFreshCount = useTolCount = operationStepCount = 0;
  // A refresh still pending from the run before would keep this one from ever searching.
  isCallFreshItem = false;
  lastSelectionPack.reset();
  lastSelectionPackId.clear();
  stepFrames = 0;
  runTicks = 0;
  // Delayed refreshes remember this number and do nothing once it has changed, so a wait begun in
  // one run cannot act on the next.
  ++runSerial_;
  if (!row) {
    Stop(fmt::format("level {} has no row: the bot stops", currentLevel));
    return;
  }
  isOperating = true;
}

void GameAutomations::OnLateUpdate() {
  UpdateFps();
  if (lastSelectionPack) {
    // Checked on every frame and even while the bot is paused, so a finished selection adds its
    // moves to the run before DoOperating can find the board cleared.
    if (lastSelectionPack->IsFinish()) {
      operationStepCount += lastSelectionPack->steps;
      lastSelectionPack->Clear();
      lastSelectionPack.reset();
    }
  }
  if (!isOperating) return;
  stepFrames += GetWorld().Time().UnscaledDeltaTime();
  if (stepFrames < stepInterval) return;
  // Set to zero instead of reduced by the interval, so a long frame brings one tick and not
  // several. With an interval of 0 every frame ticks.
  stepFrames = 0;
  // Ticks count only while operating, so the pause after a refresh does not use up the limit.
  if (++runTicks > runTickLimit) {
    EndRun(false, fmt::format("no cleared board after {} ticks", runTickLimit));
    return;
  }
  if (lastSelectionPack) {
    lastSelectionPack->DoLateUpdate();
  } else {
    DoOperating();
  }
}

void GameAutomations::UpdateFps() {
  engine::Label* label = fpsText.Get();
  if (!label) return;
  const float dt = GetWorld().Time().UnscaledDeltaTime();
  fpsTiming_ += dt;
  if (fpsTiming_ < 0.25f) return;
  // One frame is sampled every quarter second and moves the average a tenth of the way. From 0.020
  // s, a frame of 0.010 s gives 0.019 s, shown as 53.
  fpsTiming_ = 0;
  deltaTime += (dt - deltaTime) * 0.1f;
  if (deltaTime > 0) label->SetText(fmt::format("{:.0f}", 1 / deltaTime));
}

std::vector<GridGroup*> GameAutomations::WorkShelves() {
  std::vector<GridGroup*> out;
  GameRunningData* running = GameRunningData::Ins();
  if (!running) return out;
  const bool dropDown = running->lvGrid && running->lvGrid->IsDropDownLevel();
  if (dropDown) running->ClearGridGroup();
  for (const auto& s : running->gridGroups) {
    GridGroup* shelf = s.Get();
    if (!shelf) continue;
    // On a drop-down level, shelves higher than row 5 are left out of the search until they have
    // come down.
    if (dropDown && shelf->mapPos.y > 5) continue;
    out.push_back(shelf);
  }
  return out;
}

void GameAutomations::DoOperating() {
  GameRunningData* running = GameRunningData::Ins();
  // Goods that are gone are dropped from the list before the finish is checked and before the
  // emptiness test further down.
  if (running) running->ClearGoods();
  if (running && running->IsGameFinish()) {
    isOperating = false;
    OnReStartGameLevel();
    return;
  }
  const std::vector<GridGroup*> shelves = WorkShelves();
  if (shelves.empty()) {
    engine::Log::Error("---> 格子获取出现错误???~ ");
    return;
  }
  for (GridGroup* shelf : shelves) {
    // A full row of the same goods is cleared before anything new is searched for, and that takes
    // up the whole tick.
    if (!shelf->IsAllowFillEmpty() || shelf->isLocked || !shelf->IsAllSame()) continue;
    // A row already being cleared is not cleared twice.
    const auto fronts = shelf->GetFirstLayerGoods();
    if (std::any_of(fronts.begin(), fronts.end(), [](GoodPrefab* g) { return !Alive(g); })) continue;
    if (GameLogic* logic = GameLogic::Ins()) logic->OnSameItemAction(*shelf, shelf->Slots().front());
    return;
  }
  if (!running || running->goodPrefabs.empty()) return;
  // While a refresh is pending no search is made. If the bot may not use refreshes, none will
  // come, and the run is given up.
  if (isCallFreshItem) {
    if (!autoUseTol) EndRun(false, "stuck: no new selection for 16 searches");
    return;
  }
  if (!CheckSelections(shelves)) UseTol09(shelves);
}

std::unique_ptr<GameAutomations::SelectionPack> GameAutomations::FindSelectionPack(
    const std::vector<GridGroup*>& gridGroups) {
  int freeCount = 0;
  for (GridGroup* shelf : gridGroups) {
    if (!Usable(*shelf)) continue;
    for (Grid* slot : shelf->Slots()) freeCount += slot->IsFirstEmpty() ? 1 : 0;
  }
  // With no free slot no goods can be moved, so not even a collectable item is offered.
  if (freeCount == 0) return nullptr;

  std::vector<GoodPrefab*> considered;
  // The front layer is read before the one behind it, so the sets below are made of goods in front
  // as far as possible. Deeper layers are not considered.
  for (int layer = 0; layer < 2; ++layer) {
    for (GridGroup* shelf : gridGroups) {
      if (shelf->HasAdBlock()) continue;
      for (GoodPrefab* g : shelf->GetAllLayerGoods(layer)) {
        if (Alive(g)) considered.push_back(g);
      }
    }
  }
  std::vector<std::unique_ptr<SelectionPack>> packs;
  std::map<int, std::vector<GoodPrefab*>> buckets;
  std::vector<engine::Ref<GridGroup>> worked(gridGroups.begin(), gridGroups.end());
  for (GoodPrefab* g : considered) {
    if (g->isCollectItem) {
      auto pack = std::make_unique<SelectionPack>();
      pack->collectItem = g;
      pack->priority = 900;
      packs.push_back(std::move(pack));
      continue;
    }
    auto& bucket = buckets[g->GetGridItemId()];
    bucket.push_back(g);
    // Every third goods of an id closes a set and empties the bucket. Five of one id give one set,
    // and the two left over are ignored.
    if (bucket.size() < 3) continue;
    auto pack = std::make_unique<SelectionPack>();
    pack->goodPrefabs.assign(bucket.begin(), bucket.end());
    pack->gridGroups = worked;
    bucket.clear();
    pack->AddLayerPriority();
    // A set with a buried goods is dropped when fewer than three slots are free, while one lying
    // wholly in front still passes.
    if (pack->GetEmptyNeeds() > freeCount) continue;
    packs.push_back(std::move(pack));
  }
  if (packs.empty()) return nullptr;
  // The sort is stable, so among equal priorities the set found first is taken.
  engine::StableSort(packs, [](const auto& a, const auto& b) { return a->priority > b->priority; });
  return std::move(packs.front());
}

bool GameAutomations::CheckSelections(const std::vector<GridGroup*>& gridGroups) {
  std::unique_ptr<SelectionPack> choice = FindSelectionPack(gridGroups);
  if (!choice) return false;
  // A shorter interval means faster drags: 0.5 s gives a speed of 2. An interval of 0 would divide
  // by zero, so the speed is 1 then.
  choice->speed = stepInterval > 0 ? 1 / stepInterval : 1;
  choice->PlayHint();
  const std::string id = choice->ToString();
  lastSelectionPack = std::move(choice);
  // A repeated choice is still kept and played, but the caller is told that nothing new was found,
  // which counts as a miss.
  if (id == lastSelectionPackId) return false;
  lastSelectionPackId = id;
  return true;
}

void GameAutomations::UseTol09(const std::vector<GridGroup*>& /*gridGroups*/) {
  // Misses add up over the run: a successful search does not reset the count, only a refresh or a
  // new load does.
  if (++callUseFreshCount < kMissesBeforeRefresh) return;
  if (isCallFreshItem) return;
  isCallFreshItem = true;
  if (!autoUseTol) return;
  engine::Log::Warning("UseTol09");
  const int serial = runSerial_;
  engine::Ref<GameAutomations> self(this);
  Delay(3.5f, [self, serial] {
    if (self && self->runSerial_ == serial) self->RefreshAfterWait();
  });
}

void GameAutomations::RefreshAfterWait() {
  callUseFreshCount = 0;
  isCallFreshItem = false;
  GameRunningData* running = GameRunningData::Ins();
  if (!running || running->IsGameFinish()) return;
  if (lastSelectionPack) {
    // If the last selection is still being played, the refresh is dropped and ordinary ticks carry
    // on.
    if (!lastSelectionPack->IsFinish()) return;
  }
  const std::vector<GridGroup*> shelves = WorkShelves();
  // The board is searched once more after the wait, since a new selection makes the refresh
  // unnecessary.
  if (shelves.empty() || CheckSelections(shelves)) return;
  UseTol09Now();
}

void GameAutomations::UseTol09Now() {
  GameRunningData* running = GameRunningData::Ins();
  if (!running) return;
  isCallFreshItem = true;
  ++useTolCount;
  running->CallUseGameToolItem("tol_09", false);
  // The bot stands still for 2.5 seconds while the refresh takes effect, then its miss count is
  // cleared and it goes on.
  isOperating = false;
  const int serial = runSerial_;
  engine::Ref<GameAutomations> self(this);
  Delay(2.5f, [self, serial] {
    if (!self || self->runSerial_ != serial) return;
    self->callUseFreshCount = 0;
    self->isCallFreshItem = false;
    self->isOperating = true;
  });
}

void GameAutomations::OnReStartGameLevel() { EndRun(true, {}); }

void GameAutomations::EndRun(bool finished, const std::string& reason) {
  isOperating = false;
  if (lastSelectionPack) {
    lastSelectionPack->Clear();
    lastSelectionPack.reset();
  }
  const std::string lv = lvConfig ? lvConfig->lv : std::to_string(currentLevel);
  if (finished) {
    // Only finished runs enter the statistics, and they are saved at once. Given-up runs are kept
    // apart in memory so that they do not distort the averages.
    automationData->GetLevelData(lv).AddClip(operationStepCount, useTolCount);
    automationData->Save();
  } else {
    engine::Log::Warning("the bot gives up run {} of {}: {}", currentLoadTime, lv, reason);
    unfinishedRuns.push_back({lv, currentLoadTime, reason});
  }
  // A given-up run uses up its turn as well. With three runs, runs 1 and 2 reload the level and
  // run 3 moves on.
  if (currentLoadTime < calculateTimes) {
    if (GameLogic* logic = GameLogic::Ins()) logic->ReloadGame();
    return;
  }
  // Adds an empty entry when no run of the level finished, so the level still appears in the
  // summary, with 0 runs.
  const GameAutomationLevelData& entry = automationData->GetLevelData(lv);
  // The average of the runs the entry holds; a level none of whose runs finished has none.
  if (entry.calculateTimes > 0) {
    engine::Log::Warning(
        GameExtensions::ToColorText(fmt::format("平均步数 : {}", entry.totalStepCount / entry.calculateTimes), kCyan));
  }
  NextLevelOrStop();
}

void GameAutomations::NextLevelOrStop() {
  if (!goNextLv) {
    Stop({});
    return;
  }
  currentLoadTime = 0;
  ++currentLevel;
  // With an end level of 8 the bot stops on reaching 9. An end level of 0 or less sets no limit,
  // and the bot goes on until a level without a row is reported.
  if (endLevel > 0 && currentLevel > endLevel) {
    engine::Log::Warning(GameExtensions::ToColorText("模拟操作完成", kCyan));
    Stop({});
    return;
  }
  if (GameLogic* logic = GameLogic::Ins()) logic->ReloadGame();
}

void GameAutomations::Stop(const std::string& message) {
  if (!message.empty()) engine::Log::Error(message);
  isOperating = false;
  // Completion is announced once, however often Stop is called.
  if (isComplete) return;
  isComplete = true;
  if (onComplete) onComplete();
}

}  // namespace larder

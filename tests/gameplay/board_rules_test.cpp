// The board's rules where the plain reading loses goods, locks the input or misjudges the board: each case sets
// up the board state that shows the fault and checks the sound behaviour.
#include <algorithm>
#include <fstream>
#include <map>

#include <gtest/gtest.h>

#include "data/config/level/lv_config.h"
#include "data/config/level/lv_layout.h"
#include "engine/app/scene_drawer.h"
#include "engine/camera.h"
#include "framework/ports.h"
#include "gameplay/board/board_area.h"
#include "gameplay/board/goods.h"
#include "gameplay/board/shelf.h"
#include "gameplay/board/slot.h"
#include "gameplay/boosters/booster_clips.h"
#include "gameplay/boosters/ui_game_item_logic.h"
#include "gameplay/build/goods_layout_logic.h"
#include "gameplay/build/layer_packs.h"
#include "gameplay/build/level_content.h"
#include "gameplay/build/level_validator.h"
#include "gameplay/level/board_camera.h"
#include "gameplay/level/da_record.h"
#include "gameplay/level/game_gesture_controller.h"
#include "gameplay/level/game_running_data.h"
#include "gameplay/level/level_tables.h"
#include "level_world.h"

namespace larder::testing {
namespace {

std::vector<GridGroup*> Shelves(GameRunningData& r) {
  std::vector<GridGroup*> out;
  out.reserve(r.gridGroups.size());
  for (auto& g : r.gridGroups) out.push_back(g.Get());
  return out;
}

std::vector<GoodPrefab*> LiveGoods(GameRunningData& r) {
  std::vector<GoodPrefab*> out;
  for (auto& g : r.goodPrefabs) {
    if (g && !g->IsDestroy()) out.push_back(g.Get());
  }
  return out;
}

GoodPrefab* ACollectGoods(GameRunningData& r) {
  for (GoodPrefab* g : LiveGoods(r)) {
    if (g->isCollectItem) return g;
  }
  return nullptr;
}

// Empties the board's slots and stacks the given entries into one shelf's slots, front first.
void Stack(GridGroup& shelf, const std::vector<std::vector<GoodPrefab*>>& slots) {
  for (size_t i = 0; i < slots.size(); ++i) {
    for (GoodPrefab* g : slots[i]) {
      if (g) g->ClearGridData();
      shelf.grids[i]->PackGoods(g);
    }
  }
  shelf.SortGoods();
}

TEST(BoardRules, AMatchOrBoosterThatLeavesEmptyLayersBringsTheGoodsBehindForward) {
  LevelWorld w;
  w.Open("lv_2", 1);
  GridGroup& shelf = *Shelves(w.Running())[0];
  auto goods = LiveGoods(w.Running());
  shelf.ClearAll();
  // Front: one goods; then two layers of nothing; then three goods that no one could reach.
  Stack(shelf, {{goods[0], nullptr, nullptr, goods[1]},
                {nullptr, nullptr, nullptr, goods[2]},
                {nullptr, nullptr, nullptr, goods[3]}});
  shelf.grids[0]->TakeOutGoods(goods[0]);
  shelf.CheckFirstLayer(true);
  auto front = shelf.GetFirstLayerGoods();
  ASSERT_EQ(front.size(), 3u);
  EXPECT_EQ(front[0], goods[1]);
  EXPECT_TRUE(goods[1]->isOpenLight);
}

TEST(BoardRules, BreakingTwoSameKindTriplesKeepsEveryGoodsAndEnds) {
  LevelWorld w;
  w.Open("lv_2", 1);
  auto shelves = Shelves(w.Running());
  auto goods = LiveGoods(w.Running());
  std::vector<GoodPrefab*> kindA, kindB;
  for (GoodPrefab* g : goods) (g->GetGridItemId() == goods[0]->GetGridItemId() ? kindA : kindB).push_back(g);
  ASSERT_GE(kindA.size(), 3u);
  GridGroupLayerPack layer({shelves[0], shelves[1], shelves[2]});
  // Two triples of one kind and one of another, no empty place: the carried goods finds no welcome anywhere.
  for (int i = 0; i < 3; ++i) layer.layerPacks[0]->AddGoodPrefab(kindA[static_cast<size_t>(i)]);
  for (int i = 0; i < 3; ++i) layer.layerPacks[1]->AddGoodPrefab(kindA[static_cast<size_t>(i % kindA.size())]);
  for (int i = 0; i < 3; ++i) layer.layerPacks[2]->AddGoodPrefab(kindB[static_cast<size_t>(i)]);
  GameLoadingData data;
  data.layerPacks.push_back(std::shared_ptr<GridGroupLayerPack>(&layer, [](GridGroupLayerPack*) {}));
  GoodsLayoutLogic::Ins()->DoSimpleExchange(data);
  EXPECT_EQ(layer.TotalGoods(), 9);
  for (auto& p : layer.layerPacks) EXPECT_LE(p->goodsCount + p->emptyCount, 3);
}

TEST(BoardRules, ShelvesThatTakeNoGoodsStopTheLayoutAndReportTheLevel) {
  LevelWorld w;
  w.Open("lv_9", 1);
  GridGroup* single = nullptr;
  for (GridGroup* g : Shelves(w.Running())) {
    if (g->gridType == GridType::Single) single = g;
  }
  ASSERT_NE(single, nullptr);
  GameLoadingData data;
  data.lvConfig = w.Running().lvConfig;
  data.lvGrid = w.Running().lvGrid;
  data.gridGroups = {single};
  data.goodPrefabs = LiveGoods(w.Running());
  GoodsLayoutLogic::Ins()->UpdateGoods(data);
  EXPECT_FALSE(data.badLevel.empty());
  EXPECT_EQ(data.goodPrefabs.size() % 3, 0u);
}

TEST(BoardRules, DoubledKindsBeyondTheGoodsCountGoAsWholeTriples) {
  LevelWorld w;
  {
    std::ifstream in(w.dir + "/tables/LvConfig.json");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    const std::string from = R"({"lv": "lv_20", "lvNum": "0", "time": 4.3, "es": 3)";
    text.replace(text.find(from), from.size(), R"({"lv": "lv_20", "lvNum": "0", "time": 4.3, "es": 30)");
    std::ofstream(w.dir + "/tables/LvConfig.json") << text;
  }
  w.Open("lv_20", 4);
  EXPECT_EQ(static_cast<int>(LiveGoods(w.Running()).size()), w.Running().lvConfig->et);
}

TEST(BoardRules, ADropDownLevelListsNoHiddenEmptyCrate) {
  LevelWorld w;
  w.Open("lv_11", 2);
  for (GridGroup* g : Shelves(w.Running())) {
    EXPECT_TRUE(g->Host().ActiveInHierarchy());
    EXPECT_FALSE(g->IsEmpty());
  }
}

TEST(BoardRules, RearrangeWithNothingToMoveFinishesAndFreesTheInput) {
  LevelWorld w;
  w.Open("lv_2", 3, true);
  for (GoodPrefab* g : LiveGoods(w.Running())) {
    g->MarkDestroy();
    g->Destroy();
  }
  w.Running().CallUseGameToolItem("tol_09", false);
  w.Run(3);
  EXPECT_FALSE(UIGameItemLogic::UsingItem());
}

TEST(BoardRules, TheMagicStickWithoutAFreeKindChangesNothing) {
  LevelWorld w;
  w.Open("lv_10", 3, true);
  auto goods = LiveGoods(w.Running());
  auto* kinds = LevelRows<GridItem>();
  size_t i = 0;
  for (auto& k : *kinds) {
    if (!k->IsCollectItem() && i < goods.size()) goods[i++]->SetGridItem(k.get(), false);
  }
  w.Running().CallUseGameToolItem("tol_07", false);
  w.Run(3);
  EXPECT_FALSE(UIGameItemLogic::UsingItem());
  for (GoodPrefab* g : LiveGoods(w.Running())) EXPECT_FALSE(g->isChangeItem);
}

TEST(BoardRules, PreLevelBoostersWaitForTheBoosterAtWork) {
  LevelWorld w;
  w.Open("lv_10", 3, true);
  auto* dispatch = UIGameItemLogic::Ins();
  dispatch->IsUsingItem = true;
  GlobalParamLogic::useItemList = {"tol_04"};
  dispatch->UpdateToolItems();
  EXPECT_FALSE(dispatch->GetLogicClip("tol_04")->IsStart());
  ASSERT_EQ(dispatch->usedItems.size(), 1u);
  dispatch->DoItems(false);
  EXPECT_TRUE(dispatch->GetLogicClip("tol_04")->IsStart());
  w.Run(3);
  EXPECT_FALSE(UIGameItemLogic::UsingItem());
}

TEST(BoardRules, ATapWithinOneFrameLeavesNoGoodsInTheAir) {
  LevelWorld w;
  w.Open("lv_2", 5);
  GridGroup& shelf = *Shelves(w.Running())[0];
  GoodPrefab* front = shelf.GetFirstLayerGoods().front();
  const glm::vec3 at = front->GetGrid()->Host().WorldPosition();
  w.world->GetInput().QueuePointerDown({0, 0});
  w.Press(at);
  w.world->GetInput().QueuePointerUp({0, 0});
  w.Frames(1);
  // The next press elsewhere: the first drag must not stay behind with its goods held.
  w.Press(Shelves(w.Running())[1]->grids[0]->Host().WorldPosition());
  w.Release(Shelves(w.Running())[1]->grids[0]->Host().WorldPosition());
  w.Run(1);
  EXPECT_FALSE(GameGestureController::Ins()->IsDragging());
  EXPECT_EQ(front->Host().LocalPosition(), glm::vec3(0));
  EXPECT_EQ(front->GetGrid()->GetFirstGoods(), front);
}

// A quick flick: the pointer's last move reaches the game in the frame of the release. The goods lands in the
// open slot it was let go over, on the level and near the slot's edge alike, not back where it stood a frame ago.
TEST(BoardRules, AGoodsFlickedIntoAnOpenSlotOfAnotherShelfLandsThere) {
  for (const glm::vec3 nudge : {glm::vec3(0), glm::vec3(-40, 0, 0), glm::vec3(-40, 30, 0)}) {
    SCOPED_TRACE(::testing::Message() << "nudge " << nudge.x << ", " << nudge.y);
    LevelWorld w;
    w.Open("lv_9", 3);
    GridGroup* to = nullptr;
    Grid* open = nullptr;
    GoodPrefab* goods = nullptr;
    for (GridGroup* shelf : Shelves(w.Running())) {
      if (shelf->gridType != GridType::Normal) continue;
      for (Grid* slot : shelf->Slots()) {
        if (!open && slot->IsFirstEmpty()) {
          open = slot;
          to = shelf;
        }
      }
    }
    ASSERT_NE(open, nullptr);
    for (GridGroup* shelf : Shelves(w.Running())) {
      if (shelf == to || shelf->gridType != GridType::Normal || goods) continue;
      if (auto fronts = shelf->GetFirstLayerGoods(); !fronts.empty()) goods = fronts.front();
    }
    ASSERT_NE(goods, nullptr);
    w.Flick(goods->GetGrid()->Host().WorldPosition(), open->Host().WorldPosition() - glm::vec3(0, 40, 0) + nudge);
    w.Run(1);
    EXPECT_EQ(goods->GetGridGroup(), to);
  }
}

// A goods dragged up into the HUD's band draws whole, on every kind of board, while it is carried and while it
// flies back to its slot; a drop-down board keeps its waiting crates clipped below the band all the while.
TEST(BoardRules, AGoodsDraggedIntoTheTopBandIsFreeOfTheBoardsClip) {
  for (const char* level : {"lv_2", "lv_9", "lv_11", "lv_12"}) {
    SCOPED_TRACE(level);
    LevelWorld w;
    w.Open(level, 3);
    GameRunningData& r = w.Running();
    GoodPrefab* goods = nullptr;
    for (GridGroup* shelf : Shelves(r)) {
      if (shelf->isLocked || shelf->HasAdBlock() || !shelf->Host().ActiveInHierarchy()) continue;
      for (GoodPrefab* g : shelf->GetFirstLayerGoods()) {
        if (g->isCollectItem || !engine::Camera::Main(*w.world)->IsVisible(g->Host().WorldPosition())) continue;
        if (!goods || g->Host().WorldPosition().y > goods->Host().WorldPosition().y) goods = g;
      }
    }
    ASSERT_NE(goods, nullptr);
    const engine::WorldClip* boardClip = engine::WorldClip::Holding(goods->Host());
    EXPECT_EQ(boardClip != nullptr, r.IsDropDown());
    const glm::vec3 from = goods->Host().WorldPosition();
    engine::Camera& camera = *engine::Camera::Main(*w.world);
    const glm::vec3 seen = camera.WorldToScreenPoint(from);
    const glm::vec3 band =
        camera.ScreenToWorldPoint({seen.x, engine::Camera::ScreenSize().y - BoardArea::kTopReserve / 2, seen.z});
    w.Press(from);
    for (int i = 1; i <= 6; ++i) w.Move(from + (band - from) * (static_cast<float>(i) / 6.0f));
    ASSERT_TRUE(GameGestureController::Ins()->IsDragging());
    EXPECT_GT(camera.WorldToScreenPoint(goods->Host().WorldPosition()).y,
              engine::Camera::ScreenSize().y - BoardArea::kTopReserve);
    EXPECT_EQ(engine::WorldClip::Holding(goods->Host()), nullptr) << "carried";
    if (r.IsDropDown()) {
      for (GridGroup* shelf : Shelves(r)) EXPECT_EQ(engine::WorldClip::Holding(shelf->Host()), boardClip);
    }
    w.Release(band);
    w.Frames(2);
    EXPECT_EQ(engine::WorldClip::Holding(goods->Host()), nullptr) << "flying back";
    w.Run(1);
    EXPECT_EQ(goods->GetGrid()->GetFirstGoods(), goods);
    EXPECT_EQ(engine::WorldClip::Holding(goods->Host()), boardClip) << "back in its slot";
  }
}

// A drop-down board whose crates in front are full, with no three alike among them, has no way on: the level
// fails as "no more crates can be cleared". One open slot keeps it playing.
TEST(BoardRules, ADropDownBoardWithNoWayOnFailsAndAnOpenSlotKeepsItPlaying) {
  for (const bool leaveOpen : {false, true}) {
    LevelWorld w;
    w.Open("lv_11", 3);
    GameRunningData& r = w.Running();
    ASSERT_TRUE(r.IsDropDown());
    // Two goods of each kind at most, so no kind stands three times in front.
    std::map<int, std::vector<GoodPrefab*>> byKind;
    for (GoodPrefab* g : LiveGoods(r)) byKind[g->GetGridItemId()].push_back(g);
    std::vector<GoodPrefab*> pool;
    for (auto& [kind, goods] : byKind) pool.insert(pool.end(), goods.begin(), goods.begin() + 2);
    for (GridGroup* g : Shelves(r)) g->ClearAll();
    size_t next = 0;
    for (GridGroup* g : Shelves(r)) {
      if (next + 3 > pool.size()) break;
      Stack(*g, {{pool[next]}, {pool[next + 1]}, {pool[next + 2]}});
      next += 3;
    }
    if (leaveOpen) {
      GridGroup* first = Shelves(r).front();
      first->grids[0]->RemoveFirstGoods();
      first->SortGoods();
    }
    std::vector<FailReason> fails;
    r.GetOnGameFailEvent().AddListener(r, [&](const FailReason& why) { fails.push_back(why); });
    r.CheckGameFailure();
    if (leaveOpen) {
      EXPECT_TRUE(fails.empty());
    } else {
      EXPECT_EQ(fails, std::vector<FailReason>{FailReason::NoDestroyItem});
    }
  }
}

TEST(BoardRules, AFullBoardWithACollectGoodsInFrontIsNotFailed) {
  LevelWorld w;
  w.Open("lv_21", 6);
  GameRunningData& r = w.Running();
  GoodPrefab* collect = ACollectGoods(r);
  ASSERT_NE(collect, nullptr);
  // Every shelf full in front, one front goods a collect goods.
  auto goods = LiveGoods(r);
  std::erase(goods, collect);
  size_t next = 0;
  for (GridGroup* g : Shelves(r)) {
    g->ClearAll();
    for (Grid* s : g->Slots()) {
      GoodPrefab* put = next == 0 ? collect : goods[next % goods.size()];
      ++next;
      put->ClearGridData();
      s->PackGoods(put);
    }
    g->SortGoods();
  }
  int fails = 0;
  r.GetOnGameFailEvent().AddListener(r, [&](const FailReason&) { ++fails; });
  r.CheckGameFailure();
  EXPECT_EQ(fails, 0);
}

// Two goods of each kind on the board, so that no kind stands three times anywhere.
std::vector<GoodPrefab*> TwoOfEachKind(GameRunningData& r) {
  std::map<int, std::vector<GoodPrefab*>> byKind;
  for (GoodPrefab* g : LiveGoods(r)) {
    if (!g->isCollectItem) byKind[g->GetGridItemId()].push_back(g);
  }
  std::vector<GoodPrefab*> pool;
  for (auto& [kind, goods] : byKind) pool.insert(pool.end(), goods.begin(), goods.begin() + 2);
  return pool;
}

// Takes the goods that were not put back on the board off it for good.
void DropUnplaced(GameRunningData& r) {
  for (GoodPrefab* g : LiveGoods(r)) {
    Grid* slot = g->GetGrid();
    const bool placed = slot && std::any_of(slot->goodsArray.begin(), slot->goodsArray.end(),
                                            [g](const auto& e) { return e.Get() == g; });
    if (!placed) g->MarkDestroy();
  }
  r.ClearGoods();
}

// A collect goods tapped away as the last front goods of its shelf lets the full layer behind come forward; the
// board is then full, and the tap itself reports it.
TEST(BoardRules, ACollectTapThatBringsAFullLayerForwardFailsAFullBoard) {
  LevelWorld w;
  w.Open("lv_21", 6);
  GameRunningData& r = w.Running();
  GoodPrefab* collect = ACollectGoods(r);
  ASSERT_NE(collect, nullptr);
  // A full board fails whatever kinds stand on it.
  auto goods = LiveGoods(r);
  std::erase_if(goods, [](GoodPrefab* g) { return g->isCollectItem; });
  auto shelves = Shelves(r);
  size_t next = 0;
  auto take = [&] { return goods.at(next++); };
  for (GridGroup* g : shelves) g->ClearAll();
  Stack(*shelves[0], {{collect, take()}, {nullptr, take()}, {nullptr, take()}});
  for (size_t s = 1; s < shelves.size(); ++s) Stack(*shelves[s], {{take()}, {take()}, {take()}});
  DropUnplaced(r);
  w.Frames(30);
  std::vector<FailReason> fails;
  r.GetOnGameFailEvent().AddListener(r, [&](const FailReason& why) { fails.push_back(why); });
  r.CheckGameFailure();
  ASSERT_TRUE(fails.empty()) << "two slots are open before the tap";
  const glm::vec3 at = shelves[0]->grids[0]->Host().WorldPosition();
  // The goods may be gone by the time it is asked about: ask through a handle that knows.
  const engine::Ref<GoodPrefab> held(collect);
  w.Press(at);
  w.Release(at);
  w.Frames(2);
  EXPECT_TRUE(!held || held->IsDestroy()) << "the tap took the collect goods";
  EXPECT_EQ(fails, std::vector<FailReason>{FailReason::NoSearch});
}

// One open slot and no three alike in front: the stuck prompt shows. A goods the magic stick changed can still
// make a triple there, so with one in front the board is not stuck and a prompt already shown goes away.
TEST(BoardRules, AChangedGoodsInFrontKeepsTheBoardFromBeingStuck) {
  LevelWorld w;
  w.Open("lv_13", 2, true);
  GameRunningData& r = w.Running();
  auto goods = TwoOfEachKind(r);
  auto shelves = Shelves(r);
  size_t next = 0;
  for (GridGroup* g : shelves) g->ClearAll();
  for (size_t s = 0; s < shelves.size(); ++s) {
    const bool gap = s == 0;
    Stack(*shelves[s], {{goods.at(next++)}, {goods.at(next++)}, {gap ? nullptr : goods.at(next++)}});
  }
  DropUnplaced(r);
  std::vector<FailReason> fails;
  r.GetOnGameFailEvent().AddListener(r, [&](const FailReason& why) { fails.push_back(why); });
  r.CheckGameFailure();
  ASSERT_TRUE(r.isStuckShown);
  shelves[1]->grids[0]->GetFirstGoods()->isChangeItem = true;
  r.CheckGameFailure();
  EXPECT_FALSE(r.isStuckShown);
  EXPECT_TRUE(fails.empty());
}

// A move that empties a drop-down crate into a board with no way on is judged once, after the destination's
// triple test: one failure, not one for the emptied crate and one for the move.
TEST(BoardRules, EmptyingACrateIntoABoardWithNoWayOnFailsOnce) {
  LevelWorld w;
  w.Open("lv_11", 3);
  GameRunningData& r = w.Running();
  ASSERT_TRUE(r.IsDropDown());
  auto pool = TwoOfEachKind(r);
  auto shelves = Shelves(r);
  for (GridGroup* g : shelves) g->ClearAll();
  size_t next = 0;
  for (GridGroup* g : shelves) {
    if (next + 3 > pool.size()) break;
    Stack(*g, {{pool[next]}, {pool[next + 1]}, {pool[next + 2]}});
    next += 3;
  }
  // The first crate keeps one goods, the second opens its last slot for it; no three alike on the way.
  GridGroup& from = *shelves[0];
  GridGroup& to = *shelves[1];
  for (size_t i : {1u, 2u}) from.grids[i]->GetFirstGoods()->ClearGridData();
  to.grids[2]->GetFirstGoods()->ClearGridData();
  from.SortGoods();
  to.SortGoods();
  DropUnplaced(r);
  w.Frames(30);
  int fails = 0;
  r.GetOnGameFailEvent().AddListener(r, [&](const FailReason& why) {
    EXPECT_EQ(why, FailReason::NoDestroyItem);
    ++fails;
  });
  w.DragSlot(*from.grids[0], *to.grids[2]);
  w.Run(1.5f);
  EXPECT_EQ(to.grids[2]->GetFirstGoods(), pool[0]) << "the drag moved the lone goods";
  EXPECT_EQ(fails, 1);
}

}  // namespace
}  // namespace larder::testing

namespace larder::testing {
namespace {

// A save's step beyond the table's is read at the table's end, so that the next win or loss moves it on from
// there rather than past what the step can hold.
TEST(LevelContent, ADifficultyStepBeyondTheTableIsBroughtToItsEnd) {
  for (const char* saved : {"99999999999", "-1e30", "2147483647"}) {
    SCOPED_TRACE(saved);
    LevelWorld w;
    std::ofstream(w.dir + "/saves/DARecord") << "\xEF\xBB\xBF" << R"({"ls":)" << saved << R"(,"$type":"DARecord"})";
    w.Open("lv_1", 1);
    int lowest = 0;
    int highest = 0;
    for (auto& s : *LevelRows<DifficultyAdjustment>()) {
      lowest = std::min(lowest, s->ls);
      highest = std::max(highest, s->ls);
    }
    ASSERT_LT(lowest, highest);
    DARecord& record = *DARecord::Load();
    const bool below = saved[0] == '-';
    EXPECT_EQ(record.ls, below ? lowest : highest);
    if (below) {
      record.OnGameLostEvent();
      EXPECT_EQ(record.ls, lowest);
    } else {
      record.OnGameWinEvent();
      EXPECT_EQ(record.ls, highest);
    }
  }
}

TEST(LevelContent, TheShippedLevelsPassTheValidatorAndABadRowIsNamed) {
  LevelWorld w;
  w.Open("lv_1", 1);
  std::vector<LvConfig*> rows;
  for (auto& r : *LevelRows<LvConfig>()) rows.push_back(r.get());
  std::vector<LvGrid*> grids;
  for (auto& g : *LevelRows<LvGrid>()) grids.push_back(g.get());
  std::vector<DifficultyAdjustment*> steps;
  for (auto& s : *LevelRows<DifficultyAdjustment>()) steps.push_back(s.get());
  std::vector<LvLayout*> layouts;
  for (auto& l : *LevelRows<LvLayout>()) layouts.push_back(l.get());
  EXPECT_EQ(ValidateLevels(rows, grids, steps, layouts), std::vector<std::string>{});
  LvConfig bad = *rows[16];
  bad.et = 31;
  bad.ep = 2;
  rows[16] = &bad;
  const auto problems = ValidateLevels(rows, grids, steps, layouts);
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find(bad.lv), std::string::npos);
  // The easier steps double more kinds: a row with room for its doubled kinds at the neutral step, but not at the
  // easiest, is named too.
  rows[16] = &*(*LevelRows<LvConfig>())[16];
  LvConfig crowded = *rows[20];
  crowded.sec = crowded.grp = crowded.ce = 0;
  crowded.es = crowded.et / 6 - 1;
  rows[20] = &crowded;
  const auto crowdedProblems = ValidateLevels(rows, grids, steps, layouts);
  ASSERT_EQ(crowdedProblems.size(), 1u);
  EXPECT_NE(crowdedProblems[0].find(crowded.lv + ": doubled"), std::string::npos) << crowdedProblems[0];
  rows[20] = &*(*LevelRows<LvConfig>())[20];
  rows[16] = &bad;
  // A layout two rows taller than the screen allows leaves the board area, and the message names it.
  LvLayout tall{.id = 99, .rows = std::vector<std::string>(9, "NNN"), .drop = 0};
  layouts.push_back(&tall);
  const auto layoutProblems = ValidateLevels(rows, grids, steps, layouts);
  EXPECT_TRUE(std::any_of(layoutProblems.begin(), layoutProblems.end(),
                          [](const std::string& p) { return p.starts_with("layout 99:"); }));
}

// The camera follows the screen height after the build, and every shelf of a tall layout stays in the band
// between the HUD's top and its tray at both heights.
TEST(LevelContent, TheBoardStaysInTheFreeBandWhenTheScreenHeightChanges) {
  LevelWorld w;
  w.Open("lv_43", 1);
  for (float h : {2340.0f, 1920.0f, 2340.0f}) {
    engine::Camera::SetScreenSize({BoardArea::kWidth, h});
    w.Frames(1);
    engine::Camera* camera = engine::Camera::Main(*w.world);
    ASSERT_NE(camera, nullptr);
    auto* follow = camera->Host().Get<BoardCamera>();
    ASSERT_NE(follow, nullptr);
    EXPECT_FLOAT_EQ(camera->orthographicSize, BoardArea::HalfHeight(follow->lens, h));
    for (auto& ref : w.Running().gridGroups) {
      const glm::vec3 low = camera->WorldToScreenPoint(ref->GetMinPos());
      const glm::vec3 high = camera->WorldToScreenPoint(ref->GetMaxPos());
      EXPECT_GE(low.y, BoardArea::kBottomReserve - 1) << h;
      EXPECT_LE(high.y, h - BoardArea::kTopReserve + 1) << h;
      EXPECT_GE(low.x, 0) << h;
      EXPECT_LE(high.x, BoardArea::kWidth) << h;
    }
  }
  engine::Camera::SetScreenSize({BoardArea::kWidth, 1920});
}

// While a banner covers the bottom the booster tray rises over it (the banner covering only the tray's foot), and
// the camera fits the board above the raised tray; once the banner hides, the lens is the level's own again.
TEST(LevelContent, TheBoardRisesAboveTheTrayWhileABannerShows) {
  struct Banner : BannerPort {
    float covered = 0;
    void HideBanner() override { covered = 0; }
    float CoveredHeight() const override { return covered; }
  } banner;
  LevelWorld w;
  w.Open("lv_43", 1);
  FrameworkPorts::Of(*w.world).banner = [&banner]() -> BannerPort* { return &banner; };
  engine::Camera* camera = engine::Camera::Main(*w.world);
  ASSERT_NE(camera, nullptr);
  auto* follow = camera->Host().Get<BoardCamera>();
  ASSERT_NE(follow, nullptr);
  // The tray's top with the banner under its foot, and the gap the board keeps above the tray without one.
  const float trayTop = BoardArea::TrayLift(150) + 270, gap = BoardArea::kBottomReserve - 270;
  for (float h : BoardArea::kHeights) {
    engine::Camera::SetScreenSize({BoardArea::kWidth, h});
    for (float covered : {150.0f, 0.0f}) {
      banner.covered = covered;
      w.Frames(1);
      float lowest = h;
      for (auto& ref : w.Running().gridGroups) {
        lowest = std::min(lowest, camera->WorldToScreenPoint(ref->GetMinPos()).y);
        EXPECT_LE(camera->WorldToScreenPoint(ref->GetMaxPos()).y, h - BoardArea::kTopReserve + 1) << h;
      }
      if (covered > 0) {
        EXPECT_GE(lowest, trayTop + gap - 1) << h;
      } else {
        EXPECT_FLOAT_EQ(camera->orthographicSize, BoardArea::HalfHeight(follow->lens, h));
        EXPECT_GE(lowest, BoardArea::kBottomReserve - 1) << h;
      }
    }
  }
  FrameworkPorts::Of(*w.world).banner = nullptr;
  engine::Camera::SetScreenSize({BoardArea::kWidth, 1920});
}

}  // namespace
}  // namespace larder::testing

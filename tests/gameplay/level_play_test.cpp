// Whole levels built and played in process: what a seed builds, and what no sequence of drags and boosters may
// break (every goods in exactly one slot, every kind still clearable, the input never left locked).
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "data/records/record_mgr.h"
#include "engine/audio/sound_device.h"
#include "engine/random.h"
#include "gameplay/board/goods.h"
#include "gameplay/board/shelf.h"
#include "gameplay/board/slot.h"
#include "gameplay/boosters/ui_game_item_logic.h"
#include "gameplay/build/game_difficulty_logic.h"
#include "gameplay/level/board_effects.h"
#include "gameplay/level/board_solver.h"
#include "gameplay/level/game_gesture_controller.h"
#include "gameplay/level/game_logic.h"
#include "gameplay/level/game_running_data.h"
#include "level_world.h"
#include "ui/sound/shock_tools.h"

namespace larder::testing {
namespace {

std::string Signature(GameRunningData& r) {
  std::string out;
  for (auto& g : r.gridGroups) {
    for (Grid* s : g->Slots()) {
      for (auto& e : s->goodsArray) out += e ? std::to_string(e->GetGridItemId()) + "," : "_,";
      out += "|";
    }
  }
  return out;
}

// Every live goods stands in exactly one slot, that slot knows it, and each kind comes in whole triples.
void ExpectConserved(GameRunningData& r, const std::string& where) {
  std::map<GoodPrefab*, int> seen;
  for (auto& g : r.gridGroups) {
    if (!g || g->IsDestroying()) continue;
    for (Grid* s : g->Slots()) {
      for (auto& e : s->goodsArray) {
        if (!e || e->IsDestroy()) continue;
        ++seen[e.Get()];
        EXPECT_EQ(e->GetGrid(), s) << where;
      }
    }
  }
  std::map<int, int> kinds;
  for (auto& ref : r.goodPrefabs) {
    if (!ref || ref->IsDestroy()) continue;
    EXPECT_EQ(seen[ref.Get()], 1) << where << ": goods " << ref->id << " of kind " << ref->GetGridItemId();
    ++kinds[ref->GetGridItemId()];
  }
  for (auto [kind, n] : kinds) EXPECT_EQ(n % 3, 0) << where << ": kind " << kind << " has " << n;
}

TEST(LevelPlay, ASeedRepeatsItsBoard) {
  LevelWorld w;
  auto board = [&](int seed) {
    w.Open("lv_10", seed);
    return Signature(w.Running());
  };
  const std::string first = board(7);
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(board(7), first);
  EXPECT_NE(board(8), first);
}

TEST(LevelPlay, NoSequenceOfDragsAndBoostersLosesGoodsOrLocksInput) {
  const char* boosters[] = {"tol_03", "tol_04", "tol_05", "tol_06", "tol_07", "tol_08", "tol_09"};
  const std::vector<std::string> levels{"lv_2", "lv_9", "lv_11", "lv_12", "lv_14", "lv_16", "lv_21", "lv_23"};
  int run = 0;
  for (const std::string& level : levels) {
    for (int ab = 0; ab < 2; ++ab) {
      for (int step : {-3, 3}) {
        LevelWorld w;
        w.SetDifficultyStep(step);
        w.Open(level, 100 + run, true);
        if (ab == 1) w.world->SceneRoot().AddChild("AB").Add<ABTest>().code = 1;
        const std::string where = level + " seed " + std::to_string(100 + run) + " group " + std::to_string(ab);
        ExpectConserved(w.Running(), where + " built");
        engine::Random pick(static_cast<uint32_t>(run) + 1);
        for (int action = 0; action < 24 && !w.Running().IsGameFinish(); ++action) {
          if (pick.Range(0, 6) == 0) {
            w.Running().CallUseGameToolItem(boosters[pick.Range(0, 7)], false);
          } else {
            // One of the solver's few most promising moves, so that runs part ways.
            std::vector<engine::Ref<GridGroup>> live;
            const auto moves = SolverBoard::FromRunning(w.Running(), &live).Moves();
            if (!moves.empty()) {
              const SolverMove& m =
                  moves[static_cast<size_t>(pick.Range(0, std::min(4, static_cast<int>(moves.size()))))];
              GridGroup* a = live[static_cast<size_t>(m.from)].Get();
              GridGroup* b = m.to >= 0 ? live[static_cast<size_t>(m.to)].Get() : nullptr;
              if (a && b)
                w.DragSlot(*a->grids[static_cast<size_t>(m.fromSlot)], *b->grids[static_cast<size_t>(m.toSlot)]);
            }
          }
          for (int i = 0; i < 600 && !BoardSettled(w.Running()); ++i) w.Frames(1);
          w.Frames(3);
          ExpectConserved(w.Running(), where + " action " + std::to_string(action));
          EXPECT_FALSE(UIGameItemLogic::UsingItem()) << where;
          EXPECT_FALSE(GameGestureController::Ins()->IsDragging()) << where;
        }
        ++run;
      }
    }
  }
}

}  // namespace
}  // namespace larder::testing

namespace larder::testing {
namespace {

// The level reports its end to the treasure race: a loss moves one racer however many paths report it, a win
// moves the player.
TEST(LevelPlay, AWonOrLostLevelMovesTheTreasureRaceOnce) {
  LevelWorld w;
  w.Open("lv_10", 7);
  auto& hunt = *RecordMgr::Ins()->treasureHunterRecord;
  hunt.StartTreasureHunter(Npc::CreateRandomNpcList(4, w.world->Rng(), {}));
  GameLogic::Ins()->OnGameLostAction();
  GameLogic::Ins()->OnGameLostAction();
  int stars = 0;
  for (const auto& racer : hunt.npcs) stars += racer->userStar;
  EXPECT_EQ(stars, 1);

  w.Open("lv_10", 7);
  GameLogic::Ins()->QuickWin();
  const auto ranked = RecordMgr::Ins()->treasureHunterRecord->GetRankList(false);
  int playerStars = 0;
  for (const auto& racer : ranked) {
    if (racer->isUser) playerStars = racer->userStar;
  }
  EXPECT_GE(playerStars, 1);
}

// A clear buzzes through the vibration player, so the player's switch silences it.
TEST(LevelPlay, ClearsBuzzOnlyWhileVibrationIsOn) {
  LevelWorld w;
  w.Open("lv_10", 7);
  auto device = std::make_shared<engine::SoundDevice>();
  w.world->AddSystem(device);
  ShockTools* shock = nullptr;
  w.world->Batch([&] { shock = &w.world->SceneRoot().AddChild("ShockTools").Add<ShockTools>(); });
  BoardEffects* effects = BoardEffects::Ins();
  ASSERT_TRUE(effects && shock);
  effects->PlayGoodDestroyEffect({}, {});
  EXPECT_EQ(device->haptics.Requests(), 1);
  shock->SetShockMute(true);
  effects->PlayGoodDestroyEffect({}, {});
  effects->PlayGoodDestroyItemEffect({}, 5, {}, {});
  EXPECT_EQ(device->haptics.Requests(), 1);
}

}  // namespace
}  // namespace larder::testing

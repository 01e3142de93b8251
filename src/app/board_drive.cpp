#include "app/board_drive.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/drive_hooks.h"
#include "data/config/level/lv_config.h"
#include "engine/camera.h"
#include "engine/world.h"
#include "gameplay/board/goods.h"
#include "gameplay/board/shelf.h"
#include "gameplay/board/slot.h"
#include "gameplay/build/level_content.h"
#include "gameplay/build/level_templates.h"
#include "gameplay/level/board_solver.h"
#include "gameplay/level/game_logic.h"
#include "gameplay/level/game_running_data.h"
#include "level_ui/hud/level_hud.h"

namespace larder {
namespace {

const char* TypeName(GridType t) {
  switch (t) {
    case GridType::Empty:
      return "Empty";
    case GridType::Normal:
      return "Normal";
    case GridType::Single:
      return "Single";
    case GridType::Hori:
      return "Hori";
    case GridType::Vert_1:
      return "Vert_1";
    case GridType::Vert_3:
      return "Vert_3";
    case GridType::Solid:
      return "Solid";
  }
  return "Normal";
}

glm::vec2 WindowOf(engine::World& world, glm::vec3 p) {
  engine::Camera* cam = engine::Camera::Main(world);
  if (!cam) return {0, 0};
  const glm::vec3 screen = cam->WorldToScreenPoint(p);
  return world.GetInput().Mapping().DesignToWindow(engine::Camera::ScreenToCanvas(glm::vec2(screen)));
}

void ExtendState(nlohmann::ordered_json& reply) {
  GameRunningData* r = GameRunningData::Ins();
  if (!r) return;
  engine::World& world = r->GetWorld();
  nlohmann::ordered_json board;
  board["level"] = r->lvConfig ? r->lvConfig->GetLevelInt() : 0;
  board["timeLeft"] = std::round(r->gameCurrentTimes * 10) / 10;
  // The table row being played: past the table's end, the row the loop has come to.
  board["row"] = r->lvConfig ? r->lvConfig->lv : "";
  auto shelves = nlohmann::ordered_json::array();
  for (auto& ref : r->gridGroups) {
    GridGroup* g = ref.Get();
    if (!g || g->IsDestroyed() || !g->Host().ActiveInHierarchy()) continue;
    nlohmann::ordered_json shelf{{"type", TypeName(g->gridType)}, {"locked", g->HasAdBlock()}};
    auto slots = nlohmann::ordered_json::array();
    // A slot's goods stand within its share of the shelf's width and the shelf's height.
    const glm::vec2 low = WindowOf(world, g->GetMinPos()), high = WindowOf(world, g->GetMaxPos());
    const float slotW = std::abs(high.x - low.x) / static_cast<float>(std::max<size_t>(1, g->Slots().size()));
    const float slotH = std::abs(high.y - low.y);
    for (Grid* s : g->Slots()) {
      const glm::vec2 at = WindowOf(world, s->Host().WorldPosition());
      GoodPrefab* front = s->GetFirstGoods();
      auto goods = nlohmann::ordered_json::array();
      for (auto& e : s->goodsArray) {
        if (e && !e->IsDestroy()) {
          goods.push_back(e->GetGridItemId());
        } else {
          goods.push_back(nullptr);
        }
      }
      slots.push_back({{"x", std::round(at.x)},
                       {"y", std::round(at.y)},
                       {"w", std::round(slotW)},
                       {"h", std::round(slotH)},
                       {"collect", front && front->isCollectItem},
                       {"goods", goods}});
    }
    shelf["slots"] = slots;
    shelves.push_back(shelf);
  }
  board["shelves"] = shelves;
  // The booster tray's window rectangle: centre and size.
  if (const LevelHud* hud = world.FindObjectOfType<LevelHud>(); hud && hud->canvas) {
    if (engine::Node* tray = hud->canvas->Find("tray"); tray && tray->HasRect()) {
      const auto& mapping = world.GetInput().Mapping();
      const engine::Rect rect = tray->LocalRect();
      const glm::vec2 a = mapping.DesignToWindow(glm::vec2(tray->TransformPoint(glm::vec3(rect.Min(), 0))));
      const glm::vec2 b = mapping.DesignToWindow(glm::vec2(tray->TransformPoint(glm::vec3(rect.Max(), 0))));
      board["tray"] = {{"x", std::round((a.x + b.x) / 2)},
                       {"y", std::round((a.y + b.y) / 2)},
                       {"w", std::round(std::abs(b.x - a.x))},
                       {"h", std::round(std::abs(b.y - a.y))}};
    }
  }
  reply["board"] = board;
}

bool OnScreen(engine::World& world, Grid* slot) {
  engine::Camera* cam = engine::Camera::Main(world);
  return slot && (!cam || cam->IsVisible(slot->Host().WorldPosition()));
}

}  // namespace

// Each turn the board is read afresh and searched to its end; the first move of the win found is played by a real
// drag (or tap), once both its slots are on the screen (a conveyor brings them round).
std::string DriveSolve(const DriveActions& act) {
  std::vector<SolverMove> plan;  // last move first
  uint64_t expected = 0;
  for (int turn = 0; turn < 2000; ++turn) {
    GameRunningData* r = GameRunningData::Ins();
    if (!r) return "no board to solve here";
    for (int wait = 0; wait < 600 && !BoardSettled(*r); ++wait) {
      act.frames(1);
      r = GameRunningData::Ins();
      if (!r) return "";
    }
    if (r->IsGameFinish()) return "";
    if (r->hasFailedNow) return "the level was lost";
    if (r->isStuckShown) return "the board is stuck";
    engine::World& world = r->GetWorld();
    std::vector<engine::Ref<GridGroup>> live;
    const SolverBoard board = SolverBoard::FromRunning(*r, &live);
    // Follow the plan while the board is the one it expects; search again when it is not.
    if (plan.empty() || board.Hash() != expected) {
      // A win must fit the clock left, as the level checker asks (two seconds a move): an unbounded search can
      // settle on a wandering win of a thousand moves that no clock lasts.
      plan = SolveBoard(board, 20000, std::max(8, static_cast<int>(r->gameCurrentTimes / 2))).moves;
      std::reverse(plan.begin(), plan.end());
    }
    if (plan.empty()) return "no move left on the board";
    const SolverMove move = plan.back();
    plan.pop_back();
    SolverBoard after = board;
    after.Apply(move);
    expected = after.Hash();
    auto slotOf = [&](int shelf, int slot) -> Grid* {
      GridGroup* g = live[static_cast<size_t>(shelf)].Get();
      if (!g || slot < 0 || static_cast<size_t>(slot) >= g->grids.size()) return nullptr;
      return g->grids[static_cast<size_t>(slot)].Get();
    };
    Grid* from = slotOf(move.from, move.fromSlot);
    Grid* to = move.to >= 0 ? slotOf(move.to, move.toSlot) : nullptr;
    for (int wait = 0; wait < 900 && (!OnScreen(world, from) || (move.to >= 0 && !OnScreen(world, to))); ++wait) {
      act.frames(1);
    }
    if (!from || (move.to >= 0 && !to)) return "the board changed under the move";
    const glm::vec2 at = WindowOf(world, from->Host().WorldPosition());
    if (!to) {
      act.tap(at);
    } else {
      // The goods rides a little above the finger: aim the finger that much below the slot.
      const glm::vec2 drop = WindowOf(world, to->Host().WorldPosition() - glm::vec3(0, 40, 0));
      act.drag(at, drop);
    }
    act.frames(2);
  }
  return "the board did not end within 2000 moves";
}

namespace {

// Boards that no shipped level deals. "stuck" has one open slot, and the one move into it (the lone goods of the
// fourth shelf, whose layer behind then comes forward) fills the board with no three alike on any shelf.
// "prompt" has one open slot and no three alike among all the goods in front, so that a move within the first
// shelf (its first goods into its gap) leaves the board stuck with a slot still open: the stuck prompt.
std::string DriveFixture(const std::string& name, int level) {
  if (name != "stuck" && name != "prompt") return "no fixture " + name;
  if (level < 2) return "the fixture needs a level from 2 on";
  const std::string id = fmt::format("lv_{}", level);
  if (name == "stuck") {
    LevelTemplates::Register("Levels/" + id,
                             HandPlacedTemplate(id, {{{1, 2, 0}}, {{3, 1, 2}}, {{2, 3, 1}}, {{4, 0, 0}, {3, 4, 4}}}));
  } else {
    LevelTemplates::Register(
        "Levels/" + id,
        HandPlacedTemplate(id, {{{1, 2, 0}, {6, 5, 6}}, {{3, 4, 5}, {1, 2, 3}}, {{6, 1, 2}, {4, 5, 6}}, {{3, 4, 5}}}));
  }
  return "";
}

}  // namespace

void InstallBoardDriveHooks() {
  GetDriveHooks().fixture = DriveFixture;
  GetDriveHooks().extendState = ExtendState;
  GetDriveHooks().solve = DriveSolve;
}

}  // namespace larder

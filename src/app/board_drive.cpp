#include "app/board_drive.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "app/drive_hooks.h"
#include "data/config/level/lv_config.h"
#include "engine/camera.h"
#include "engine/world.h"
#include "gameplay/board/goods.h"
#include "gameplay/board/shelf.h"
#include "gameplay/board/slot.h"
#include "gameplay/level/board_solver.h"
#include "gameplay/level/game_logic.h"
#include "gameplay/level/game_running_data.h"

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
  auto shelves = nlohmann::ordered_json::array();
  for (auto& ref : r->gridGroups) {
    GridGroup* g = ref.Get();
    if (!g || g->IsDestroyed() || !g->Host().ActiveInHierarchy()) continue;
    nlohmann::ordered_json shelf{{"type", TypeName(g->gridType)}, {"locked", g->HasAdBlock()}};
    auto slots = nlohmann::ordered_json::array();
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
                       {"collect", front && front->isCollectItem},
                       {"goods", goods}});
    }
    shelf["slots"] = slots;
    shelves.push_back(shelf);
  }
  board["shelves"] = shelves;
  reply["board"] = board;
}

}  // namespace

std::string SolveBoard(const DriveActions& act) {
  std::vector<int> recent;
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
    auto move = NextBoardMove(*r, turn, recent);
    if (!move || !move->from) return "no move left on the board";
    const glm::vec2 from = WindowOf(world, move->from->Host().WorldPosition());
    if (!move->to) {
      act.tap(from);
    } else {
      // The goods rides a little above the finger: aim the finger that much below the slot.
      const glm::vec2 to = WindowOf(world, move->to->Host().WorldPosition() - glm::vec3(0, 40, 0));
      act.drag(from, to);
    }
    act.frames(2);
  }
  return "the board did not end within 2000 moves";
}

void InstallBoardDriveHooks() {
  GetDriveHooks().extendState = ExtendState;
  GetDriveHooks().solve = SolveBoard;
}

}  // namespace larder

#include "gameplay/level/board_solver.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/camera.h"
#include "engine/world.h"
#include "gameplay/board/goods.h"
#include "gameplay/board/shelf.h"
#include "gameplay/board/slot.h"
#include "gameplay/boosters/ui_game_item_logic.h"
#include "gameplay/level/board_effects.h"
#include "gameplay/level/game_running_data.h"

namespace larder {
namespace {

struct Seen {
  GridGroup* shelf;
  Grid* slot;
  GoodPrefab* goods;
};

// In play and in sight: the crates waiting above the screen cannot be touched yet.
bool Usable(GridGroup* g) {
  if (!g || g->IsDestroyed() || g->HasAdBlock() || !g->Host().ActiveInHierarchy()) return false;
  engine::Camera* cam = engine::Camera::Main(g->GetWorld());
  for (Grid* s : g->Slots()) {
    if (cam && !cam->IsVisible(s->Host().WorldPosition())) return false;
  }
  return true;
}

bool Target(GridGroup* g) {
  return Usable(g) && g->gridType != GridType::Single && g->gridType != GridType::Vert_1 && !g->isLocked;
}

int FrontsOfKind(GridGroup* g, int kind) {
  int n = 0;
  for (GoodPrefab* f : g->GetFirstLayerGoods()) n += f->GetGridItemId() == kind ? 1 : 0;
  return n;
}

}  // namespace

bool BoardSettled(GameRunningData& running) {
  if (UIGameItemLogic::UsingItem()) return false;
  if (BoardEffects* fx = BoardEffects::Ins(); fx && fx->IsBusy()) return false;
  for (auto& ref : running.gridGroups) {
    GridGroup* g = ref.Get();
    if (!g) continue;
    if (g->isLocked) return false;
    for (Grid* s : g->Slots()) {
      if (s->IsMoving()) return false;
    }
  }
  return true;
}

std::optional<BoardMove> NextBoardMove(GameRunningData& running, int turn, std::vector<int>& recent) {
  std::vector<Seen> fronts;
  for (auto& ref : running.gridGroups) {
    GridGroup* g = ref.Get();
    if (!Usable(g) || g->isLocked) continue;
    for (Grid* s : g->Slots()) {
      if (GoodPrefab* f = s->GetFirstGoods(); f && !f->IsDestroy()) fronts.push_back({g, s, f});
    }
  }
  for (const Seen& f : fronts) {
    if (f.goods->isCollectItem) return BoardMove{f.slot, {}};
  }
  std::map<int, int> kindCount;
  for (const Seen& f : fronts) ++kindCount[f.goods->GetGridItemId()];
  // Best first: a move that completes a triple, then one that makes a pair beside an open slot, then one that
  // empties a front row (the next layer comes forward), then any move into room.
  int bestScore = -100000;
  int bestGoods = 0;
  std::optional<BoardMove> best;
  std::vector<GridGroup*> targets;
  for (auto& ref : running.gridGroups) {
    if (Target(ref.Get()) && ref->HasEmptyGrid()) targets.push_back(ref.Get());
  }
  for (const Seen& f : fronts) {
    const int kind = f.goods->GetGridItemId();
    const int here = FrontsOfKind(f.shelf, kind);
    for (size_t ti = 0; ti < targets.size(); ++ti) {
      GridGroup* t = targets[ti];
      if (t == f.shelf) continue;
      const int there = FrontsOfKind(t, kind);
      const int open = t->GetEmptyGridCount();
      int score = 0;
      if (there == 2 && t->grids.size() == 3)
        score = 100;
      else if (there == 1 && open >= 2)
        score = 40 + kindCount[kind] * 2;
      else if (there == 1)
        score = 10;
      else if (open == 3)
        score = 5;
      else
        score = -10 + open;
      // A pair stays together unless its third is nowhere in front (it may be hidden behind the pair itself).
      if (here >= 2 && kindCount[kind] >= 3) score -= 60;
      if (std::find(recent.begin(), recent.end(), f.goods->id) != recent.end()) score -= 200;
      if (f.shelf->GetFirstLayerGoods().size() == 1) score += 25;
      if (f.shelf->gridType == GridType::Single) score += 3;
      // Spread ties over the turns, so that a stalled board does not repeat one move for ever.
      score = score * 16 + static_cast<int>((ti + static_cast<size_t>(turn)) % 16);
      if (score > bestScore) {
        bestScore = score;
        best = BoardMove{f.slot, t->GetEmptyGrid()};
        bestGoods = f.goods->id;
      }
    }
  }
  if (best) {
    recent.push_back(bestGoods);
    if (recent.size() > 4) recent.erase(recent.begin());
  }
  return best;
}

}  // namespace larder

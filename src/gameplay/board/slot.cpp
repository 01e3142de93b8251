/*
 * Keeps one slot's stack and turns the list index into layer, visibility, light and position. The
 * operations that take goods out mostly leave an empty entry behind, so the layers at the back
 * keep their index until the front is cleared and SortGoods runs. SortGoods is the central step:
 * it renumbers the goods and queues a move for each one out of place, and OnUpdate plays these
 * moves frame by frame. Listeners hear of removals through the count event.
 */
#include "gameplay/board/slot.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/anim/punch_shake.h"
#include "engine/anim/tween_runner.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/world.h"
#include "gameplay/board/goods.h"
#include "gameplay/board/shelf.h"
#include "gameplay/level/game_logic.h"
#include "gameplay/level/game_running_data.h"

namespace larder {
namespace {

// Compares squared lengths, so 1e-10 stands for a distance of 0.00001 units. It spares goods
// already in place a move and the settle that follows it.
bool SamePlace(glm::vec3 a, glm::vec3 b) {
  const glm::vec3 d = a - b;
  return glm::dot(d, d) < 1e-10f;
}

// The small settle of a goods arriving at the front.
void Settle(GoodPrefab& goods) {
  engine::Node* body = goods.Host().Find("body");
  if (!body || !goods.Host().ActiveInHierarchy()) return;
  // Ends tweens still running on the body first, so that two punches do not work on the same
  // scale.
  engine::Tweens(goods.GetWorld()).KillTweensOf(*body, true);
  engine::Punch(*body, engine::NodeChannel::Scale, {0.14f, -0.12f, 0}, 0.28f, 6, 0.6f);
}

}  // namespace

// timing is the share of the way covered, not seconds, so the duration does not depend on the
// distance: at speed 3.5 a move takes 1 / 3.5, about 0.29 s. A goods that has vanished in the
// meantime ends the move at once.
void Grid::UIMoveEffect::OnUpdate(float dt) {
  GoodPrefab* g = good.Get();
  if (!g) {
    finished = true;
    return;
  }
  if (usePathPos && !isInit) {
    movePathPos = {moveEndPos.x, moveStartPos.y, moveEndPos.z};
    isInit = true;
  }
  timing += dt * speed;
  const float t = std::clamp(timing, 0.0f, 1.0f);
  const glm::vec3 aim = usePathPos ? movePathPos : moveEndPos;
  g->Host().SetLocalPosition(moveStartPos + (aim - moveStartPos) * t);
  if (timing >= 1) {
    g->Host().SetLocalPosition(moveEndPos);
    finished = true;
    g->SetOffBoard(false);
    if (bounce) Settle(*g);
  }
}

void Grid::OnUpdate() {
  if (!isStart || effectPacks.empty()) return;
  const float dt = GetWorld().Time().DeltaTime();
  for (size_t i = 0; i < effectPacks.size();) {
    // A finished move is erased in the frame after it ended, so IsMoving stays true for that long.
    // The index stands still after an erase because the next move has slid into its place.
    if (effectPacks[i].finished) {
      effectPacks.erase(effectPacks.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    effectPacks[i].OnUpdate(dt);
    ++i;
  }
}

// The id is the shelf's id plus the place in its list, for example "_Grid_2" for the third slot,
// so the shelf's own id has to be set before.
void Grid::OnGameStart(GridGroup& group) {
  gridGroup = &group;
  int index = 0;
  for (size_t i = 0; i < group.grids.size(); ++i) {
    if (group.grids[i].Get() == this) index = static_cast<int>(i);
  }
  id = group.id + "_Grid_" + std::to_string(index);
  for (auto& g : goodsArray) {
    if (GoodPrefab* goods = g.Get()) goods->SetGrid(this);
  }
}

// Adds at the back, and a null goods is kept as an empty position. Layer and offset are not worked
// out here; goods all lie at the slot's origin until SortGoods or ForceUpdatePos spreads them.
void Grid::PackGoods(GoodPrefab* goods) {
  goodsArray.emplace_back(goods);
  if (!goods) return;
  goods->Host().SetParent(&Host(), true);
  goods->Host().SetLocalPosition({0, 0, 0});
  goods->grid = this;
}

// The entry is emptied, not erased, so the goods behind keep their layer. Null means the front
// entry, whichever goods it holds.
void Grid::TakeOutGoods(GoodPrefab* goods) {
  if (goods) {
    for (auto& e : goodsArray) {
      if (e.Get() == goods) {
        e.Reset();
        break;
      }
    }
    goods->grid.Reset();
    return;
  }
  if (!goodsArray.empty()) goodsArray[0].Reset();
}

void Grid::PutGoods(GoodPrefab* goods, float moveScale) {
  if (goods) {
    // An empty front is filled in place; otherwise the whole stack moves back by one. Both [empty,
    // B] and [B] become [A, B] when A is put in.
    if (!goodsArray.empty() && !goodsArray[0]) {
      goodsArray[0] = goods;
    } else {
      goodsArray.insert(goodsArray.begin(), engine::Ref<GoodPrefab>(goods));
    }
    goods->Host().SetParent(&Host(), true);
    goods->grid = this;
  }
  SortGoods(moveScale, false);
}

// Also leaves an empty entry. A null goods, or one that is not in this slot, ends in the warning
// and changes nothing.
void Grid::RemoveGoods(GoodPrefab* goods) {
  for (auto& e : goodsArray) {
    if (goods && e.Get() == goods) {
      e.Reset();
      goods->grid.Reset();
      return;
    }
  }
  engine::Log::Warning("RemoveGoods ===>  ??? ");
}

// Unlike the other removals this one shortens the list. An empty front entry is erased too and
// gives null, and listeners are told in either case.
GoodPrefab* Grid::RemoveFirstGoods() {
  GoodPrefab* removed = nullptr;
  if (!goodsArray.empty()) {
    removed = goodsArray.front().Get();
    goodsArray.erase(goodsArray.begin());
  }
  OnCountChangedEvent.Invoke();
  return removed;
}

void Grid::RemoveCollectGoods(GoodPrefab* goods) {
  if (!goods) return;
  // The shelf is looked up while the goods still belongs to it and is tested again before use,
  // since the calls in between may change the board.
  engine::Ref<GridGroup> group(goods->GetGridGroup());
  goods->MarkDestroy();
  if (GameLogic* logic = GameLogic::Ins()) logic->OnDestoryCollectGoods(*this, *goods);
  OnCountChangedEvent.Invoke();
  if (GameRunningData* running = GameRunningData::Ins()) running->ClearGoods();
  if (GridGroup* g = group.Get()) g->CheckFirstLayer(true);
  // Judged once the layer behind has come forward: it may have filled the last open slots.
  if (GameRunningData* running = GameRunningData::Ins()) running->CheckGameFailure();
}

// Works in two calls. [empty, B] first becomes [B], with B still at layer 1; the next call finds
// that layer 1 at the front and sorts, which moves B forward and lights it.
void Grid::ClearFirstNull() {
  if (goodsArray.empty()) return;
  if (!goodsArray[0]) {
    goodsArray.erase(goodsArray.begin());
  } else if (goodsArray[0]->layerIdx == 1) {
    SortGoods(1, false);
  }
}

// A goods that has reached index 0 but has not been sorted yet still carries its old layer and
// does not count as the front. Entry0 returns it all the same.
GoodPrefab* Grid::GetFirstGoods() const {
  if (goodsArray.empty()) return nullptr;
  GoodPrefab* g = goodsArray[0].Get();
  return g && g->layerIdx == 0 ? g : nullptr;
}

GoodPrefab* Grid::Entry0() const { return goodsArray.empty() ? nullptr : goodsArray[0].Get(); }

bool Grid::IsFirstEmpty() const { return goodsArray.empty() || !goodsArray[0]; }

void Grid::SortGoods(float moveScale, bool usePathPos) {
  // Moves under way are dropped; goods not yet in place get a new move below, starting from where
  // they are now.
  effectPacks.clear();
  GridGroup* group = GetGridGroup();
  const bool single = group && group->gridType == GridType::Single;
  // Only a Single shelf closes its gaps here, with one event for each entry removed so that its
  // counter follows. On other shelves an empty entry stays and keeps its layer: in [empty, B] B
  // remains at layer 1.
  if (single) {
    for (size_t i = 0; i < goodsArray.size();) {
      GoodPrefab* g = goodsArray[i].Get();
      if (!g || g->IsDestroy()) {
        goodsArray.erase(goodsArray.begin() + static_cast<std::ptrdiff_t>(i));
        OnCountChangedEvent.Invoke();
      } else {
        ++i;
      }
    }
  }
  const glm::vec3 step = group ? group->goodsPos2 : glm::vec3(0, -0.02f, 0);
  for (size_t i = 0; i < goodsArray.size(); ++i) {
    GoodPrefab* g = goodsArray[i].Get();
    if (!g) continue;
    g->layerIdx = static_cast<int>(i);
    g->SetGrid(this);
    g->isOpenLight = false;
    const glm::vec3 target = i == 0 ? glm::vec3(0) : step * static_cast<float>(i);
    if (i == 0) {
      g->Host().SetActive(true);
      g->isOpenLight = true;
      g->OpenLight();
    } else if (i == 1 && !single) {
      g->Host().SetActive(true);
      g->CloseLight();
    } else {
      g->Host().SetActive(false);
    }
    // A goods carried off the board stays over it until it has flown back into place.
    if (isStart && !SamePlace(g->Host().LocalPosition(), target)) {
      // Before the slot's first frame goods are placed directly, without a move. Otherwise the
      // off-board mark stays until UIMoveEffect clears it on arrival.
      MoveTo(*g, target, usePathPos, moveScale);
    } else {
      g->Host().SetLocalPosition(target);
      g->SetOffBoard(false);
    }
  }
}

void Grid::MoveTo(GoodPrefab& goods, glm::vec3 moveToPos, bool usePathPos, float moveScale) {
  UIMoveEffect move;
  move.good = &goods;
  move.moveStartPos = goods.Host().LocalPosition();
  move.moveEndPos = moveToPos;
  move.usePathPos = usePathPos;
  // moveScale 2 doubles the speed and so halves the time. bounce reads layerIdx, so the layer has
  // to be set before this call, as SortGoods does.
  const float speed = GameLogic::Ins() ? GameLogic::Ins()->gridMoveSpeed : 3.5f;
  move.speed = speed * moveScale;
  move.bounce = goods.layerIdx == 0;
  effectPacks.push_back(move);
}

// Places the stack without animation and leaves the lights as they are. Shelves other than Single
// show all layers here, while SortGoods hides the third and deeper ones.
void Grid::ForceUpdatePos() {
  GridGroup* group = GetGridGroup();
  const bool single = group && group->gridType == GridType::Single;
  const glm::vec3 step = group ? group->goodsPos2 : glm::vec3(0, -0.02f, 0);
  for (size_t i = 0; i < goodsArray.size(); ++i) {
    GoodPrefab* g = goodsArray[i].Get();
    if (!g) continue;
    g->layerIdx = static_cast<int>(i);
    g->SetGrid(this);
    if (i == 0 || !single) g->Host().SetActive(true);
    if (i > 0 && single) g->Host().SetActive(false);
    g->Host().SetLocalPosition(i == 0 ? glm::vec3(0) : step * static_cast<float>(i));
  }
}

// A front goods with a layer other than 0 has missed its sorting. It is logged everywhere but
// sorted again only on shelves with a single slot.
void Grid::CheckGridError() {
  GoodPrefab* g = Entry0();
  if (!g || g->layerIdx == 0) return;
  engine::Log::Warning("CheckGridError ===>  ??? ");
  GridGroup* group = GetGridGroup();
  if (group && group->grids.size() == 1) SortGoods(1, false);
}

bool Grid::CheckSameGoods() {
  GridGroup* group = GetGridGroup();
  return group ? group->CheckSameGoods(this) : false;
}

void Grid::CheckFirstLayer(bool sortGridGroup) {
  if (GridGroup* group = GetGridGroup()) group->CheckFirstLayer(sortGridGroup);
}

GridGroup* Grid::GetGridGroup() {
  // Looked up in the parents on first use and then kept, so a slot also works before OnGameStart
  // has linked it.
  if (!gridGroup) gridGroup = Host().GetInParents<GridGroup>();
  return gridGroup.Get();
}

}  // namespace larder

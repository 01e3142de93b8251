/*
 * Answers questions about one shelf and brings its layers of goods forward. Each slot holds a list
 * of goods with index 0 at the front, and a layer is the same index across the slots.
 * CheckFirstLayer and TryPullFirstLayer act when no live goods stand in front, then tell GameLogic
 * through OnNoItemAction; CheckSameGoods reports a match through OnSameItemAction. Most walks go
 * through Slots(), which leaves out slots that are gone, so a position in its result need not
 * equal the index in grids.
 */
#include "gameplay/board/shelf.h"

#include "data/config/level/lv_config.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip_player.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/world.h"
#include "gameplay/board/goods.h"
#include "gameplay/board/grid_group_ad.h"
#include "gameplay/board/slot.h"
#include "gameplay/level/game_logic.h"

namespace larder {

std::vector<Grid*> GridGroup::Slots() const {
  std::vector<Grid*> out;
  out.reserve(grids.size());
  for (const auto& g : grids) {
    if (Grid* s = g.Get()) out.push_back(s);
  }
  return out;
}

void GridGroup::OnGameStart() {
  // A Solid shelf with no goods is switched off before it takes an id or starts its slots, so
  // IdInt counts only shelves that really start.
  if (gridType == GridType::Solid && IsEmpty()) {
    Host().SetActive(false);
    return;
  }
  id = "GridGroup_" + std::to_string(IdInt++);
  for (Grid* g : Slots()) g->OnGameStart(*this);
}

void GridGroup::SetupGrids() {
  for (Grid* g : Slots()) g->gridGroup = this;
}

void GridGroup::AddLayer(const std::vector<GoodPrefab*>& goodPrefabs) {
  for (size_t i = 0; i < goodPrefabs.size(); ++i) {
    // Goods are paired with slots by index in grids, not in Slots(), so a missing slot loses only
    // its own goods: with slot 1 gone, goods 2 still go to slot 2.
    if (i >= grids.size() || !grids[i]) {
      engine::Log::Warning("????\?--");
      continue;
    }
    grids[i]->PackGoods(goodPrefabs[i]);
  }
}

void GridGroup::ClearAll() {
  for (Grid* g : Slots()) g->ClearAll();
}

void GridGroup::SortGoods() {
  for (Grid* g : Slots()) g->SortGoods(1, false);
}

void GridGroup::ClearFirstNull() {
  for (Grid* g : Slots()) g->ClearFirstNull();
}

void GridGroup::CheckGridError() {
  for (Grid* g : Slots()) g->CheckGridError();
}

// Has three outcomes. With no live goods in front, which includes an empty shelf or fronts already
// marked destroyed, the layer comes off and GameLogic is told. With live goods in front but all
// front nodes inactive, the slots are sorted again. Otherwise nothing changes.
void GridGroup::CheckFirstLayer(bool sortGridGroup) {
  bool anyLive = false;
  bool allHidden = true;
  bool anyFront = false;
  for (Grid* g : Slots()) {
    GoodPrefab* front = g->GetFirstGoods();
    if (!front) continue;
    anyFront = true;
    if (!front->IsDestroy()) anyLive = true;
    if (front->Host().ActiveSelf()) allHidden = false;
  }
  if (!anyLive) {
    RemoveFirstLayer(sortGridGroup);
    if (GameLogic* logic = GameLogic::Ins()) logic->OnNoItemAction(*this, sortGridGroup);
  } else if (anyFront && allHidden) {
    SortGoods();
  }
}

namespace {

// Every slot is open at the front while goods stand deeper: the layer in front holds nothing to touch.
bool FrontOpenWithGoodsBehind(const std::vector<Grid*>& slots) {
  bool goodsBehind = false;
  for (Grid* g : slots) {
    if (!g->IsFirstEmpty()) return false;
    for (size_t i = 1; i < g->goodsArray.size(); ++i) goodsBehind = goodsBehind || g->goodsArray[i];
  }
  return goodsBehind;
}

}  // namespace

std::vector<GoodPrefab*> GridGroup::RemoveFirstLayer(bool sortGridGroup) {
  std::vector<GoodPrefab*> removed;
  removed.reserve(3);
  for (Grid* g : Slots()) {
    if (GoodPrefab* goods = g->RemoveFirstGoods()) removed.push_back(goods);
  }
  if (sortGridGroup) SortGoods();
  // Layers that hold only empty positions come off until goods stand in front again; goods never stay dark
  // behind an empty front, which nothing could reach.
  const auto slots = Slots();
  // Every slot gives up its front position in the same pass, which keeps the layers aligned. With
  // slots [-, -, A], [-] and [-, B], one pass leaves [-, A], [] and [B]; B now stands in front, so
  // the loop stops and A stays one layer behind. Each pass shortens the lists, so the loop ends.
  while (FrontOpenWithGoodsBehind(slots)) {
    for (Grid* g : slots) {
      if (!g->goodsArray.empty()) g->goodsArray.erase(g->goodsArray.begin());
    }
    if (sortGridGroup) SortGoods();
  }
  // The goods handed back to the caller have already been marked.
  for (GoodPrefab* goods : removed) goods->MarkDestroy();
  return removed;
}

// Leaves the layers alone while live goods stand in front, though every slot still gets its error
// check because the loop does not stop early. Otherwise it clears and sorts the slots, takes off
// empty layers as RemoveFirstLayer does, and reports to GameLogic even if nothing moved.
void GridGroup::TryPullFirstLayer() {
  bool anyLive = false;
  for (Grid* g : Slots()) {
    g->CheckGridError();
    if (GoodPrefab* front = g->GetFirstGoods(); front && !front->IsDestroy()) anyLive = true;
  }
  if (anyLive) return;
  ClearFirstNull();
  SortGoods();
  const auto slots = Slots();
  while (FrontOpenWithGoodsBehind(slots)) {
    for (Grid* g : slots) {
      if (!g->goodsArray.empty()) g->goodsArray.erase(g->goodsArray.begin());
    }
    SortGoods();
  }
  if (GameLogic* logic = GameLogic::Ins()) logic->OnNoItemAction(*this, false);
}

void GridGroup::Destroy() {
  isLocked = false;
  // The flag is set before the callback, so listeners already see IsDestroyed() as true while the
  // node still exists and can be read. The check after the callback avoids a second destroy if the
  // listener has begun one.
  _isDestroy = true;
  if (OnDestoryAction) OnDestoryAction(*this);
  if (!IsDestroying()) GetWorld().Destroy(Host());
}

void GridGroup::PlayDisappear(std::function<void()> action) {
  // On this path the action is dropped, not run. Without a player or an animator it runs at once,
  // so callers must not take a call to mean that a clip has played.
  if (IsDestroying() || !IsActiveAndEnabled()) return;
  auto* player = Host().Get<engine::ClipPlayer>();
  if (!player || !Host().Get<engine::Animator>()) {
    if (action) action();
    return;
  }
  player->Play("Disappear", std::move(action));
}

void GridGroup::ShowHint() {
  if (hintObject) hintObject->SetActive(true);
}

void GridGroup::HideHint() {
  if (hintObject) hintObject->SetActive(false);
}

bool GridGroup::IsEmpty() const {
  for (Grid* g : Slots()) {
    for (const auto& e : g->goodsArray) {
      if (e) return false;
    }
  }
  return true;
}

// Needs exactly three existing slots, each with goods in front: kinds 4, 4, 4 match, while 4, 4
// and an open slot do not. It walks grids rather than Slots() so that a missing slot fails the
// test instead of being skipped. The -1 means that no kind has been taken yet.
bool GridGroup::IsAllSame() const {
  if (grids.size() != 3) return false;
  int kind = -1;
  for (const auto& ref : grids) {
    Grid* g = ref.Get();
    if (!g) return false;
    GoodPrefab* front = g->GetFirstGoods();
    if (!front) return false;
    if (kind < 0) kind = front->GetGridItemId();
    if (front->GetGridItemId() != kind) return false;
  }
  return true;
}

bool GridGroup::CheckSameGoods(Grid* goodsGrid) {
  if (grids.size() != 3 || !IsAllSame()) return false;
  if (GameLogic* logic = GameLogic::Ins()) logic->OnSameItemAction(*this, goodsGrid);
  return true;
}

// Two goods in front leave room and three do not, unless one of them is a change item, which
// counts as a place by itself. A Solid shelf with nothing in front takes no goods.
bool GridGroup::HasPutSlot() const {
  if (gridType == GridType::Single || gridType == GridType::Vert_1) return false;
  int fronts = 0;
  for (Grid* g : Slots()) {
    if (GoodPrefab* front = g->GetFirstGoods()) {
      if (front->isChangeItem) return true;
      ++fronts;
    }
  }
  if (gridType == GridType::Solid && fronts == 0) return false;
  return fronts < 3;
}

bool GridGroup::IsAllowFillEmpty() const {
  return gridType != GridType::Single && gridType != GridType::Vert_1 && grids.size() != 1;
}

bool GridGroup::HasAdBlock() const { return ad && ad->Host().ActiveSelf(); }

// Numbers Solid shelves row by row, three to a row: mapPos (2, 1) gives 5. The numbers are
// distinct only while x stays within 0 to 2.
int GridGroup::GetSort() const { return gridType == GridType::Solid ? mapPos.x + 3 * mapPos.y : 0; }

std::vector<GoodPrefab*> GridGroup::GetFirstLayerGoods() const {
  std::vector<GoodPrefab*> out;
  for (Grid* g : Slots()) {
    if (GoodPrefab* front = g->GetFirstGoods()) out.push_back(front);
  }
  return out;
}

std::vector<GoodPrefab*> GridGroup::GetAllLayerGoods() const {
  std::vector<GoodPrefab*> out;
  for (Grid* g : Slots()) {
    for (const auto& e : g->goodsArray) {
      if (GoodPrefab* goods = e.Get()) out.push_back(goods);
    }
  }
  return out;
}

std::vector<GoodPrefab*> GridGroup::GetAllLayerGoods(int layerIndex) const {
  std::vector<GoodPrefab*> out;
  for (Grid* g : Slots()) {
    if (layerIndex < 0 || static_cast<size_t>(layerIndex) >= g->goodsArray.size()) continue;
    GoodPrefab* goods = g->goodsArray[static_cast<size_t>(layerIndex)].Get();
    // The goods' own layerIdx must agree with their place in the list, so goods whose index has
    // not caught up after a shift are left out.
    if (goods && goods->layerIdx == layerIndex) out.push_back(goods);
  }
  return out;
}

int GridGroup::GetSameGoodPrefabCount(const GoodPrefab& goods) const {
  int n = 0;
  for (Grid* g : Slots()) {
    // The goods passed in count themselves when they stand at the front of this shelf.
    if (GoodPrefab* e = g->Entry0(); e && e->GetGridItemId() == goods.GetGridItemId()) ++n;
  }
  return n;
}

int GridGroup::GetChangeGoodPrefabCount() const {
  int n = 0;
  for (Grid* g : Slots()) {
    if (GoodPrefab* e = g->Entry0(); e && e->isMarkChanged) ++n;
  }
  return n;
}

std::vector<Grid*> GridGroup::GetEmptyGrids() const {
  std::vector<Grid*> out;
  for (Grid* g : Slots()) {
    if (g->IsFirstEmpty()) out.push_back(g);
  }
  return out;
}

int GridGroup::GetEmptyGridCount() const { return static_cast<int>(GetEmptyGrids().size()); }

bool GridGroup::HasEmptyGrid() const { return GetEmptyGrid() != nullptr; }

Grid* GridGroup::GetEmptyGrid() const {
  for (Grid* g : Slots()) {
    if (g->IsFirstEmpty()) return g;
  }
  return nullptr;
}

// With the flag set, a collect item in front counts as an empty slot: one open slot, one collect
// item and one ordinary goods give 2, and 1 without the flag.
int GridGroup::GetEmptyGrids(bool checkCollectItem) const {
  int n = 0;
  for (Grid* g : Slots()) {
    if (g->IsFirstEmpty()) {
      ++n;
      continue;
    }
    if (GoodPrefab* e = g->Entry0(); checkCollectItem && e && e->isCollectItem) ++n;
  }
  return n;
}

bool GridGroup::HasCollectItem() const {
  for (Grid* g : Slots()) {
    if (GoodPrefab* e = g->Entry0(); e && e->isCollectItem) return true;
  }
  return false;
}

Grid* GridGroup::GetCloseEmptyGrid(glm::vec3 worldPos) const {
  Grid* best = nullptr;
  float bestDistance = 0;
  for (Grid* g : GetEmptyGrids()) {
    const float d = glm::distance(g->Host().WorldPosition(), worldPos);
    // The strict comparison lets the earlier slot win a tie; with no empty slot the result stays
    // null.
    if (!best || d < bestDistance) {
      best = g;
      bestDistance = d;
    }
  }
  return best;
}

glm::vec3 GridGroup::GetMinPos() const {
  const glm::vec3 p = Host().WorldPosition();
  // The shelf extends right and down from its origin. At (10, 50) with size (30, 20) and scale 1,
  // the minimum is (10, 30) and the maximum (40, 50).
  return {p.x, p.y - size.y * Host().WorldScale().y, p.z};
}

glm::vec3 GridGroup::GetMaxPos() const {
  const glm::vec3 p = Host().WorldPosition();
  return {p.x + size.x * Host().WorldScale().x, p.y, p.z};
}

}  // namespace larder

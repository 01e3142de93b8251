/*
 * Keeps the books on goods and empty places while a level is laid out. A pack is a bag in which a
 * null entry is an empty place, and its two counters must move with the bag, because IsFull and
 * the fill loops go by them and never count entries. The fill methods take goods from the back of
 * the caller's list, so the order of calls decides which shelves are served first. FillToGridGroup
 * comes last and hands the entries to the shelf.
 */
#include "gameplay/build/layer_packs.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/stable_sort.h"
#include "framework/extensions/list_extensions.h"
#include "gameplay/board/goods.h"
#include "gameplay/board/shelf.h"

namespace larder {

int GridLayerPack::Capacity() const { return gridGroup ? static_cast<int>(gridGroup->grids.size()) : 0; }

void GridLayerPack::AddGoodPrefab(GoodPrefab* good) {
  goodPrefabs.push_back(good);
  ++goodsCount;
  if (!good) {
    engine::Log::Warning(">>>???");
    return;
  }
  good->testGroup = gridGroup;
  good->SetGridLayerPack(this);
  good->ClearGridData();
}

void GridLayerPack::AddEmpty() {
  goodPrefabs.push_back(nullptr);
  ++emptyCount;
}

void GridLayerPack::RemoveEmpty() {
  auto it = std::find(goodPrefabs.begin(), goodPrefabs.end(), nullptr);
  if (it == goodPrefabs.end()) return;
  goodPrefabs.erase(it);
  --emptyCount;
}

// The goods keeps its pointer to this pack, and no empty is added; a caller that wants the entry
// count unchanged adds one itself.
void GridLayerPack::RemoveGoods(GoodPrefab* good) {
  auto it = std::find(goodPrefabs.begin(), goodPrefabs.end(), good);
  if (it == goodPrefabs.end() || !good) return;
  goodPrefabs.erase(it);
  --goodsCount;
}

// One goods leaves and one comes in, so the counters stay as they are. The removed goods still
// points here until another pack takes it.
bool GridLayerPack::ChangeGoods(GoodPrefab* removeGoods, GoodPrefab* newGoodPrefab) {
  auto it = std::find(goodPrefabs.begin(), goodPrefabs.end(), removeGoods);
  if (!removeGoods || it == goodPrefabs.end()) {
    engine::Log::Warning("ChangeGoods >>>>??? : ");
    return false;
  }
  goodPrefabs.erase(it);
  goodPrefabs.push_back(newGoodPrefab);
  if (newGoodPrefab) newGoodPrefab->SetGridLayerPack(this);
  return true;
}

GoodPrefab* GridLayerPack::GetRandomGoods(bool checkLocked, engine::Random& rng) const {
  std::vector<GoodPrefab*> pool;
  for (GoodPrefab* g : goodPrefabs) {
    if (g && (!checkLocked || !g->isLocked)) pool.push_back(g);
  }
  return ListExtensions::Random(pool, rng);
}

int GridLayerPack::GetGoodsCountByItemId(const GoodPrefab* good) const {
  if (!good) return 0;
  int n = 0;
  for (GoodPrefab* g : goodPrefabs) {
    if (g && g->GetGridItemId() == good->GetGridItemId()) ++n;
  }
  return n;
}

void GridLayerPack::GetGoodPrefabs(std::vector<GoodPrefab*>& outList) {
  for (GoodPrefab* g : goodPrefabs) {
    if (!g) continue;
    g->SetGridLayerPack(this);
    outList.push_back(g);
  }
}

bool GridLayerPack::CheckChangeGoods(const GoodPrefab* /*removeGoods*/, const GoodPrefab* newGoodPrefab) const {
  if (!newGoodPrefab) return false;
  for (GoodPrefab* g : goodPrefabs) {
    if (g && g->GetGridItemId() != newGoodPrefab->GetGridItemId()) return true;
  }
  return false;
}

// A single empty place makes this false, while a bag without entries gives true; IsAllSame3 rules
// that case out through goodsCount.
bool GridLayerPack::IsAllSame() const {
  int kind = -1;
  for (GoodPrefab* g : goodPrefabs) {
    if (!g) return false;
    if (kind < 0) kind = g->GetGridItemId();
    if (g->GetGridItemId() != kind) return false;
  }
  return true;
}

bool GridLayerPack::IsAllSame3() const { return Capacity() == 3 && goodsCount == 3 && IsAllSame(); }

int GridLayerPack::GetFillSort() const { return Capacity() == 3 ? 0 : 1; }

// Empty places are shuffled along with the goods, so the gaps land in random slots too.
void GridLayerPack::FillToGridGroup(engine::Random& rng) {
  ListExtensions::Shuffle(goodPrefabs, rng, 1);
  if (goodPrefabs.size() >= 4) engine::Log::Warning("FillToGridGroup ????\?--");
  if (gridGroup) gridGroup->AddLayer(goodPrefabs);
}

void GridLayerPack::Clear() {
  goodsCount = 0;
  emptyCount = 0;
  goodPrefabs.clear();
}

GridGroupLayerPack::GridGroupLayerPack(const std::vector<GridGroup*>& gridGroups) {
  for (size_t i = 0; i < gridGroups.size(); ++i) {
    auto pack = std::make_shared<GridLayerPack>(gridGroups[i]);
    // The index in the given shelf list. FillGrids may reorder the packs later, but pid keeps
    // naming the same shelf in every layer built from one list.
    pack->pid = static_cast<int>(i);
    layerPacks.push_back(pack);
  }
}

int GridGroupLayerPack::FillSingleGrids(std::vector<GoodPrefab*>& allGoods) {
  // Single shelves get goods in layers 0 to 6 only.
  if (layerId > 6) return 0;
  int taken = 0;
  for (auto& pack : layerPacks) {
    if (allGoods.empty()) break;
    if (pack->gridGroup->gridType != GridType::Single || pack->IsFull()) continue;
    pack->AddGoodPrefab(allGoods.back());
    allGoods.pop_back();
    ++taken;
  }
  return taken;
}

// Each of the ep rounds adds at most one empty, to a random pack that has room and no more than
// one empty so far. A pack thus ends with two at most: with ep 5 and two open three-slot shelves,
// four are placed and the fifth round finds no taker.
int GridGroupLayerPack::FillEmpty(int ep, engine::Random& rng) {
  for (int i = 0; i < ep; ++i) {
    std::vector<GridLayerPack*> copy;
    copy.reserve(layerPacks.size());
    for (auto& p : layerPacks) copy.push_back(p.get());
    ListExtensions::Shuffle(copy, rng, 2);
    for (GridLayerPack* p : copy) {
      if (p->gridGroup->IsAllowFillEmpty() && !p->IsFull() && p->emptyCount <= 1) {
        p->AddEmpty();
        break;
      }
    }
  }
  return 0;
}

// Three-slot packs go first, and the sort reorders layerPacks for good. Each pack is filled before
// the next one starts, so three goods of one kind at the back of the list can land together as a
// ready triple, which the layout's exchange breaks up later.
int GridGroupLayerPack::FillGrids(std::vector<GoodPrefab*>& goodList) {
  engine::StableSort(layerPacks, [](const auto& a, const auto& b) { return a->GetFillSort() < b->GetFillSort(); });
  for (auto& pack : layerPacks) {
    if (pack->gridGroup->gridType == GridType::Single) continue;
    while (!pack->IsFull() && !goodList.empty()) {
      pack->AddGoodPrefab(goodList.back());
      goodList.pop_back();
    }
  }
  return 0;
}

// Forced filling turns empties back into goods, one per pack and pass, so the load spreads before
// any pack gives up a second place. A pack with one goods and two empties can end with three
// goods.
int GridGroupLayerPack::FillGrids(std::vector<GoodPrefab*>& goodList, bool forceFill) {
  if (!forceFill) return FillGrids(goodList);
  for (int pass = 0; pass < 2; ++pass) {
    for (auto& pack : layerPacks) {
      if (goodList.empty()) return 0;
      if (pack->emptyCount >= 1 && pack->goodsCount <= 2) {
        pack->RemoveEmpty();
        pack->AddGoodPrefab(goodList.back());
        goodList.pop_back();
      }
    }
  }
  return 0;
}

void GridGroupLayerPack::Clear() {
  for (auto& p : layerPacks) p->Clear();
}

std::vector<GridLayerPack*> GridGroupLayerPack::GetChangeGrids() const {
  std::vector<GridLayerPack*> out;
  for (auto& p : layerPacks) {
    if (p->gridGroup->gridType != GridType::Single) out.push_back(p.get());
  }
  return out;
}

int GridGroupLayerPack::GetGoodsCount() const {
  int n = 0;
  for (GridLayerPack* p : GetChangeGrids()) n += p->goodsCount;
  return n;
}

// Refreshes each goods' pack pointer on the way, so a caller can get from a picked goods back to
// its pack.
std::vector<GoodPrefab*> GridGroupLayerPack::GetChangeGoods() const {
  std::vector<GoodPrefab*> out;
  for (GridLayerPack* p : GetChangeGrids()) {
    for (GoodPrefab* g : p->goodPrefabs) {
      if (!g || g->isCollectItem) continue;
      g->SetGridLayerPack(p);
      out.push_back(g);
    }
  }
  return out;
}

void GridGroupLayerPack::ClearLocks() {
  for (auto& p : layerPacks) {
    for (GoodPrefab* g : p->goodPrefabs) {
      if (g) g->isLocked = false;
    }
  }
}

void GridGroupLayerPack::FillToGridGroup(engine::Random& rng) {
  for (auto& p : layerPacks) p->FillToGridGroup(rng);
}

int GridGroupLayerPack::TotalGoods() const {
  int n = 0;
  for (auto& p : layerPacks) n += p->goodsCount;
  return n;
}

}  // namespace larder

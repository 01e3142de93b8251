/*
 * Deals the unlocked goods over layers of the unlocked shelves, then breaks up shelf layers that
 * hold three goods of one kind. UpdateGoods is the whole path: it clears shelves and goods, builds
 * the layer packs on one of two routes, stores them in the loading record and only then runs the
 * exchange and its check, which read the packs from there. A drop-down level gets blocks of
 * shelves side by side, another level gets layers one behind another. The packs stay a plan;
 * nothing here writes them into the shelves.
 */
#include "gameplay/build/goods_layout_logic.h"

#include <algorithm>

#include "data/config/level/lv_config.h"
#include "engine/log.h"
#include "engine/world.h"
#include "framework/extensions/list_extensions.h"
#include "gameplay/board/goods.h"
#include "gameplay/board/level_config.h"
#include "gameplay/board/shelf.h"
#include "gameplay/build/layer_packs.h"

namespace larder {

bool GameLoadingData::IsDropDown() const { return lvGrid && lvGrid->rows <= 0; }

void GameLoadingData::ClearCaches() {
  items.clear();
  layerPacks.clear();
  goodPrefabs.clear();
  gridGroups.clear();
  collectGoods.clear();
}

// Numbers and links the layers by their present position, so it has to run again after layers are
// added, removed or reordered.
void GameLoadingData::UpdateGridGroupLayerPackIdx() {
  for (size_t i = 0; i < layerPacks.size(); ++i) {
    layerPacks[i]->layerId = static_cast<int>(i);
    if (i + 1 < layerPacks.size()) layerPacks[i]->nextLayerPack = layerPacks[i + 1].get();
  }
}

int DropSurplusTriples(GameLoadingData& gameData, std::vector<GoodPrefab*>& goods, size_t capacity) {
  int dropped = 0;
  // Each round removes at least the goods at the front, so the loop ends. With capacity 12 and 14
  // goods, one round of three leaves 11.
  while (goods.size() > capacity && !goods.empty()) {
    const int kind = goods.front()->GetGridItemId();
    int taken = 0;
    for (size_t i = 0; i < goods.size() && taken < 3;) {
      GoodPrefab* g = goods[i];
      if (g->GetGridItemId() != kind) {
        ++i;
        continue;
      }
      goods.erase(goods.begin() + static_cast<std::ptrdiff_t>(i));
      std::erase(gameData.goodPrefabs, g);
      std::erase(gameData.collectGoods, g);
      g->Destroy();
      ++taken;
      ++dropped;
    }
  }
  if (dropped > 0) engine::Log::Warning("level {}: {} goods do not fit and were left out", gameData.lv, dropped);
  return dropped;
}

void GoodsLayoutLogic::OnLogicInit(GameLoadingData& gameData) {
  if (gameData.levelConfig && gameData.levelConfig->isCustom) return;
  UpdateGoods(gameData);
}

void GoodsLayoutLogic::UpdateGoods(GameLoadingData& gameData) {
  engine::Random& rng = GetWorld().Rng();
  std::vector<GridGroup*> shelves;
  for (GridGroup* g : gameData.gridGroups) {
    // Locked shelves and locked goods sit out the layout: they are neither cleared nor dealt
    // again.
    if (!g || g->isLocked || g->IsDestroyed()) continue;
    g->ClearAll();
    shelves.push_back(g);
  }
  std::vector<GoodPrefab*> goods;
  for (GoodPrefab* g : gameData.goodPrefabs) {
    if (!g || g->isLocked) continue;
    g->ClearAll();
    goods.push_back(g);
  }
  if (shelves.empty()) {
    engine::Log::Warning("???");
    return;
  }
  for (GridGroup* g : shelves) g->SetupGrids();
  std::vector<std::shared_ptr<GridGroupLayerPack>> layers;
  if (gameData.IsDropDown()) {
    size_t capacity = 0;
    for (GridGroup* g : shelves) capacity += g->grids.size();
    DropSurplusTriples(gameData, goods, capacity);
    // Twelve shelves form a block and the last may be shorter: 30 shelves give 12, 12 and 6. Each
    // entry of layers is then a group of different shelves, not a deeper layer.
    for (size_t i = 0; i < shelves.size(); i += 12) {
      std::vector<GridGroup*> block(shelves.begin() + static_cast<std::ptrdiff_t>(i),
                                    shelves.begin() + static_cast<std::ptrdiff_t>(std::min(i + 12, shelves.size())));
      layers.push_back(std::make_shared<GridGroupLayerPack>(block));
    }
    const int ep = gameData.lvConfig ? gameData.lvConfig->ep : 0;
    for (auto& block : layers) {
      // Empties go in first, because FillGrids takes every slot it finds free.
      block->FillEmpty(ep, rng);
      block->FillGrids(goods);
    }
    if (!goods.empty()) {
      for (auto& block : layers) block->FillGrids(goods, true);
    }
    engine::Log::Warning("allGoods : {}", goods.size());
  } else {
    ListExtensions::Shuffle(shelves, rng, 1);
    const int ep = gameData.lvConfig ? gameData.lvConfig->ep : 0;
    std::vector<GoodPrefab*> copy = goods;
    // A rehearsal on a copy finds how many layers the goods need. The layer number is set before
    // filling because FillSingleGrids reads it.
    for (int layer = 0; !copy.empty(); ++layer) {
      auto pack = std::make_shared<GridGroupLayerPack>(shelves);
      pack->layerId = layer;
      layers.push_back(pack);
      const size_t before = copy.size();
      pack->FillSingleGrids(copy);
      pack->FillEmpty(ep, rng);
      pack->FillGrids(copy);
      if (copy.size() == before) {
        // No shelf takes a goods at this depth: the level cannot hold its goods.
        gameData.badLevel = "the shelves cannot hold all goods; " + std::to_string(copy.size()) + " do not fit";
        layers.pop_back();
        break;
      }
    }
    // The real deal reuses the rehearsed packs but serves the single shelves of all layers first,
    // before any other shelf gets goods.
    for (auto& l : layers) l->Clear();
    for (auto& l : layers) l->FillSingleGrids(goods);
    for (auto& l : layers) {
      if (goods.empty()) break;
      l->FillEmpty(ep, rng);
      l->FillGrids(goods);
    }
    if (!goods.empty()) {
      // Whatever did not fit leaves the level by whole kinds, so nothing stays in no slot.
      std::vector<GoodPrefab*> rest = goods;
      for (GoodPrefab* g : rest) {
        // An earlier round may have destroyed this goods along with its kind; the pointer must not
        // be read then.
        if (std::find(goods.begin(), goods.end(), g) == goods.end()) continue;
        const int kind = g->GetGridItemId();
        for (GoodPrefab* other : gameData.goodPrefabs) {
          if (other && other->GetGridItemId() == kind && other->GetGridLayerPack()) {
            // RemoveGoods leaves the goods' own pack pointer in place, so the next line still
            // reaches the pack, and the added empty keeps its entry count.
            other->GetGridLayerPack()->RemoveGoods(other);
            other->GetGridLayerPack()->AddEmpty();
          }
        }
        std::vector<GoodPrefab*> kindGoods;
        for (GoodPrefab* other : gameData.goodPrefabs) {
          if (other && other->GetGridItemId() == kind && !other->isLocked) kindGoods.push_back(other);
        }
        for (GoodPrefab* other : kindGoods) {
          std::erase(goods, other);
          std::erase(gameData.goodPrefabs, other);
          other->Destroy();
        }
      }
    }
  }
  gameData.layerPacks = layers;
  loop = 0;
  DoSimpleExchange(gameData);
  CheckGameData(gameData);
}

void GoodsLayoutLogic::DoSimpleExchange(GameLoadingData& gameData) {
  for (auto& layer : gameData.layerPacks) {
    for (int pass = 0; pass < kMaxBreakingPasses && DoSimpleExchange(*layer); ++pass) {
    }
  }
}

// Hands one goods along a chain of ready triples. With AAA, BBB, CCC the first becomes A, A and an
// empty, the second B, B, A, the third C, C, B, and the last C looks for a pack with an empty
// place. Returns true only if a handover made a new triple, as when neighbours in the chain hold
// the same kind.
bool GoodsLayoutLogic::DoSimpleExchange(GridGroupLayerPack& gridGroupLayer) {
  engine::Random& rng = GetWorld().Rng();
  std::vector<GridLayerPack*> triples;
  for (auto& p : gridGroupLayer.layerPacks) {
    if (p->IsAllSame3()) triples.push_back(p.get());
  }
  ListExtensions::Shuffle(triples, rng, 2);
  GoodPrefab* carried = nullptr;
  bool madeTriple = false;
  for (GridLayerPack* t : triples) {
    std::vector<GoodPrefab*> present;
    for (GoodPrefab* g : t->goodPrefabs) {
      if (g) present.push_back(g);
    }
    GoodPrefab* g = ListExtensions::Random(present, rng);
    t->RemoveGoods(g);
    if (carried) {
      t->AddGoodPrefab(carried);
      if (t->IsAllSame3()) {
        engine::Log::Warning("错误的 ?\?---------------------->1");
        madeTriple = true;
      }
    } else {
      t->AddEmpty();
    }
    carried = g;
  }
  if (!carried) return madeTriple;
  std::vector<GridLayerPack*> withEmpty;
  for (auto& p : gridGroupLayer.layerPacks) {
    if (p->HasEmpty()) withEmpty.push_back(p.get());
  }
  ListExtensions::Shuffle(withEmpty, rng, 2);
  GridLayerPack* home = nullptr;
  for (GridLayerPack* p : withEmpty) {
    // One of its kind already there makes a pair, which is fine; two would close a triple again.
    if (p->GetSameGoodCount(carried) <= 1) {
      home = p;
      break;
    }
  }
  // No layer takes it without a third of its kind: any layer with room keeps it on the board all the same.
  if (!home && !withEmpty.empty()) home = withEmpty.front();
  if (home) {
    home->AddGoodPrefab(carried);
    home->RemoveEmpty();
    if (home->IsAllSame3()) engine::Log::Warning("错误的 ?\?---------------------->2");
    return madeTriple;
  }
  for (auto& p : gridGroupLayer.layerPacks) {
    if (!p->IsFull() && p->gridGroup->gridType != GridType::Single) {
      p->AddGoodPrefab(carried);
      return madeTriple;
    }
  }
  // Nowhere else: into the empty place the first triple was given, which is where the round began.
  triples.front()->RemoveEmpty();
  triples.front()->AddGoodPrefab(carried);
  return madeTriple;
}

// Stops at the first layer that still has a triple, runs one more exchange over all layers and
// returns without looking again, which bounds the work.
void GoodsLayoutLogic::CheckGameData(GameLoadingData& gameData) {
  for (auto& layer : gameData.layerPacks) {
    const bool hasTriple =
        std::any_of(layer->layerPacks.begin(), layer->layerPacks.end(), [](const auto& p) { return p->IsAllSame3(); });
    if (!hasTriple) continue;
    engine::Log::Warning("--- 错误的随机数据 : {}     Loop {}", layer->layerId, loop);
    ++loop;
    DoSimpleExchange(gameData);
    return;
  }
}

}  // namespace larder

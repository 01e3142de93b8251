/*
 * Reshuffles the goods of a level that isn't custom before play starts. The work is done on the
 * layer packs: first swaps between layers, then swaps within a layer, then a pass that breaks up
 * packs holding three of one kind. Only then are the unlocked goods and shelves cleared and
 * refilled from the packs. The level row sets how many swaps are tried, and the random draws use
 * the world's generator.
 */
#include "gameplay/build/game_difficulty_logic.h"

#include <algorithm>

#include "data/config/level/lv_config.h"
#include "engine/log.h"
#include "engine/world.h"
#include "framework/extensions/list_extensions.h"
#include "framework/extensions/random_list.h"
#include "gameplay/board/goods.h"
#include "gameplay/board/level_config.h"
#include "gameplay/board/shelf.h"
#include "gameplay/build/layer_packs.h"

namespace larder {

// The first instance stays; a later one destroys its own host and returns without taking over
// ins_.
void ABTest::OnCreate() {
  if (ins_ && ins_.Get() != this) {
    GetWorld().Destroy(Host());
    return;
  }
  ins_ = this;
}

void GameDifficultyLogic::OnLogicInit(GameLoadingData& gameData) {
  if (gameData.levelConfig && gameData.levelConfig->isCustom) return;
  UpdateGoods(gameData);
}

// The triple check has to come after both exchanges, since either can change what a pack holds,
// and the refill comes last so that the shelves receive the final packs.
void GameDifficultyLogic::UpdateGoods(GameLoadingData& gameData) {
  DoDeepLayerExchange(gameData);
  DoSameLayerExchange(gameData);
  CheckLayerDatas(gameData);
  for (GoodPrefab* g : gameData.goodPrefabs) {
    if (g && !g->isLocked) g->ClearAll();
  }
  for (GridGroup* g : gameData.gridGroups) {
    if (g && (!g->isLocked || g->IsDestroyed())) g->ClearAll();
  }
  engine::Random& rng = GetWorld().Rng();
  for (auto& layer : gameData.layerPacks) layer->FillToGridGroup(rng);
  for (GridGroup* g : gameData.gridGroups) {
    if (g) g->PrepareForGameStart();
  }
}

// Swaps goods of each layer with goods of a deeper one, at a depth drawn from the row's weighted
// list. A goods moves at most once, which moveLayers tracks across all layers. Nothing happens
// when the count is zero or negative or the list is missing.
void GameDifficultyLogic::DoDeepLayerExchange(GameLoadingData& gameData) {
  LvConfig* row = gameData.lvConfig;
  if (!row) return;
  int n = row->Lcpt();
  if (n <= 0) return;
  n = std::min(n, 100);
  if (row->lcmx.empty() || !row->HasRandomLcmx()) return;
  engine::Random& rng = GetWorld().Rng();
  auto fill = [&](bool adjusted) {
    RandomList<int> bag;
    for (const auto& w : row->GetRandomLcmx(adjusted)) bag.Add(w.layer, w.weight);
    return bag;
  };
  // One bag serves all layers and loses an entry with each draw; when it runs out it is refilled
  // from the unadjusted list.
  RandomList<int> bag = fill(true);
  gameData.UpdateGridGroupLayerPackIdx();
  auto& layers = gameData.layerPacks;
  // Stops before the last layer, which has no deeper one to swap with.
  for (size_t li = 0; li + 1 < layers.size(); ++li) {
    GridGroupLayerPack& layer = *layers[li];
    int exchanges = n;
    ABTest* ab = ABTest::Ins();
    if (ab && !ab->IsATest()) {
      // Outside the A test, n is a percentage of the layer's goods: 25 with 8 goods gives 2 tries.
      // With 10 and 5 goods the result truncates to 0, and then the B test uses n itself, 10
      // tries. In the A test, or without an ABTest, n is the plain number of tries.
      const int p = static_cast<int>(static_cast<float>(n) / 100.0f * static_cast<float>(layer.GetGoodsCount()));
      exchanges = ab->IsBTest() ? (p == 0 ? n : p) : p;
    }
    std::vector<GoodPrefab*> sources = layer.GetChangeGoods();
    ListExtensions::Shuffle(sources, rng, 2);
    for (int e = 0; e < exchanges; ++e) {
      auto it = std::find_if(sources.begin(), sources.end(), [](GoodPrefab* g) { return g->moveLayers == 0; });
      if (it == sources.end()) continue;
      GoodPrefab* g = *it;
      sources.erase(it);
      g->ClearGridData();
      if (!bag.HasDatas()) bag = fill(false);
      int depth = bag.RandomAndRemove(rng);
      // A zero depth gets one redraw; a second zero uses up this try without a swap.
      if (depth == 0) depth = bag.RandomAndRemove(rng);
      if (depth == 0) continue;
      size_t target = li + 1;
      // Held to the last layer: with four layers, a depth of 3 from index 2 gives 3 instead of 5.
      if (depth >= 2) target = std::min(li + static_cast<size_t>(depth), layers.size() - 1);
      std::vector<GoodPrefab*> candidates = layers[target]->GetChangeGoods();
      ListExtensions::Shuffle(candidates, rng, 1);
      GridLayerPack* gPack = g->GetGridLayerPack();
      GoodPrefab* h = nullptr;
      for (GoodPrefab* c : candidates) {
        if (c->moveLayers != 0 || c->isCollectItem) continue;
        GridLayerPack* hPack = c->GetGridLayerPack();
        // Both packs must accept the trade, each asked with its own goods first and the incoming
        // one second.
        if (gPack && hPack && gPack->CheckChangeGoods(g, c) && hPack->CheckChangeGoods(c, g)) {
          h = c;
          break;
        }
      }
      if (!h || !gPack) continue;
      GridLayerPack* hPack = h->GetGridLayerPack();
      if (!gPack->ChangeGoods(g, h)) {
        engine::Log::Warning(">>>??\?-1");
      } else if (!hPack->ChangeGoods(h, g)) {
        engine::Log::Warning(">>>??\?-2");
      }
      ++g->moveLayers;
      ++h->moveLayers;
    }
  }
}

// Tries random swaps between two grids of one layer, as many as the row's percentage of the
// layer's goods. A pair that can't trade still uses up a try.
void GameDifficultyLogic::DoSameLayerExchange(GameLoadingData& gameData) {
  LvConfig* row = gameData.lvConfig;
  if (!row) return;
  int p = row->Ldpt();
  if (p <= 0) return;
  p = std::min(p, 100);
  engine::Random& rng = GetWorld().Rng();
  for (auto& layerPtr : gameData.layerPacks) {
    GridGroupLayerPack& layer = *layerPtr;
    layer.ClearLocks();
    std::vector<GridLayerPack*> grids = layer.GetChangeGrids();
    const int count = static_cast<int>(static_cast<float>(p) / 100.0f * static_cast<float>(layer.GetGoodsCount()));
    std::vector<GridLayerPack*> draw;
    for (int i = 0; i < count; ++i) {
      // Grids are drawn in pairs without repeats until at most one is left, then all return: five
      // grids give two pairs before the refill. A layer with fewer than two grids ends the loop.
      if (draw.size() <= 1) draw = grids;
      if (draw.size() < 2) break;
      GridLayerPack* a = ListExtensions::RandomAndRemove(draw, rng);
      GridLayerPack* b = ListExtensions::RandomAndRemove(draw, rng);
      if (a->goodsCount == 0 || b->goodsCount == 0) continue;
      GoodPrefab* ga = a->GetRandomGoods(false, rng);
      GoodPrefab* gb = b->GetRandomGoods(false, rng);
      if (!ga || !gb) {
        engine::Log::Warning("___ : layer {} ????? ", i);
        continue;
      }
      // Each side may hold the incoming kind at most once, so a swap brings it to two at most and
      // can't complete a triple.
      if (a->GetGoodsCountByItemId(gb) <= 1 && b->GetGoodsCountByItemId(ga) <= 1) {
        a->ChangeGoods(ga, gb);
        b->ChangeGoods(gb, ga);
      }
    }
  }
}

// Gives each pack of three equal goods one exchange with a partner in its layer: the first pack
// with an empty place, or else a random other pack.
void GameDifficultyLogic::CheckLayerDatas(GameLoadingData& gameData) {
  engine::Random& rng = GetWorld().Rng();
  for (auto& layerPtr : gameData.layerPacks) {
    GridGroupLayerPack& layer = *layerPtr;
    std::vector<GridLayerPack*> triples;
    for (auto& p : layer.layerPacks) {
      if (p->IsAllSame3()) triples.push_back(p.get());
    }
    for (GridLayerPack* t : triples) {
      GridLayerPack* partner = nullptr;
      for (auto& p : layer.layerPacks) {
        if (p->HasEmpty()) {
          partner = p.get();
          break;
        }
      }
      if (!partner) {
        std::vector<GridLayerPack*> others;
        for (auto& p : layer.layerPacks) {
          if (p.get() != t) others.push_back(p.get());
        }
        if (others.empty()) {
          engine::Log::Warning("----- ????");
          continue;
        }
        partner = ListExtensions::Random(others, rng);
      }
      RandomExchange(*partner, *t);
    }
  }
}

// Trades the first pair, in shuffled order, that both packs accept, and returns false when no pair
// fits or either pack has no goods.
bool GameDifficultyLogic::RandomExchange(GridLayerPack& layerPack1, GridLayerPack& layerPack2) {
  engine::Random& rng = GetWorld().Rng();
  std::vector<GoodPrefab*> first, second;
  layerPack1.GetGoodPrefabs(first);
  ListExtensions::Shuffle(first, rng, 2);
  layerPack2.GetGoodPrefabs(second);
  ListExtensions::Shuffle(second, rng, 2);
  for (GoodPrefab* r : first) {
    for (GoodPrefab* n : second) {
      if (!layerPack1.CheckChangeGoods(r, n) || !layerPack2.CheckChangeGoods(n, r)) continue;
      if (!layerPack1.ChangeGoods(r, n)) {
        engine::Log::Warning(">>>??? -1");
      } else if (!layerPack2.ChangeGoods(n, r)) {
        engine::Log::Warning(">>>??? -2");
      }
      return true;
    }
  }
  return false;
}

}  // namespace larder

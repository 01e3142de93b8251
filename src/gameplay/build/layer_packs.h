// The build-time layers of a board: a GridLayerPack is one layer of one shelf (a small bag of goods and empty
// places, at most one entry per slot), a GridGroupLayerPack one layer over a set of shelves. The goods layout
// fills them, the difficulty shuffles exchange goods between them, and each finally becomes one layer of its
// shelf. They live for one build (or one rearrange) and are owned by its loading record.
#pragma once

#include <memory>
#include <vector>

#include "engine/random.h"

namespace larder {

class GoodPrefab;
class GridGroup;

class GridLayerPack {
 public:
  explicit GridLayerPack(GridGroup* group) : gridGroup(group) {}

  int pid = 0;
  GridGroup* gridGroup = nullptr;
  std::vector<GoodPrefab*> goodPrefabs;
  int goodsCount = 0;
  int emptyCount = 0;

  int Capacity() const;
  bool IsFull() const { return goodsCount + emptyCount >= Capacity(); }
  void AddGoodPrefab(GoodPrefab* good);
  void AddEmpty();
  void RemoveEmpty();
  void RemoveGoods(GoodPrefab* good);
  bool ChangeGoods(GoodPrefab* removeGoods, GoodPrefab* newGoodPrefab);
  GoodPrefab* GetRandomGoods(bool checkLocked, engine::Random& rng) const;
  int GetGoodsCountByItemId(const GoodPrefab* good) const;
  int GetSameGoodCount(const GoodPrefab* good) const { return GetGoodsCountByItemId(good); }
  void GetGoodPrefabs(std::vector<GoodPrefab*>& outList);
  bool CheckChangeGoods(const GoodPrefab* removeGoods, const GoodPrefab* newGoodPrefab) const;
  bool IsAllSame() const;
  bool IsAllSame3() const;
  int GetFillSort() const;
  void FillToGridGroup(engine::Random& rng);
  void Clear();
  bool HasEmpty() const { return emptyCount > 0; }
};

class GridGroupLayerPack {
 public:
  explicit GridGroupLayerPack(const std::vector<GridGroup*>& gridGroups);

  int layerId = 0;
  std::vector<std::shared_ptr<GridLayerPack>> layerPacks;
  GridGroupLayerPack* nextLayerPack = nullptr;

  int FillSingleGrids(std::vector<GoodPrefab*>& allGoods);
  int FillEmpty(int ep, engine::Random& rng);
  int FillGrids(std::vector<GoodPrefab*>& goodList);
  int FillGrids(std::vector<GoodPrefab*>& goodList, bool forceFill);
  void Clear();
  std::vector<GridLayerPack*> GetChangeGrids() const;
  int GetGoodsCount() const;
  std::vector<GoodPrefab*> GetChangeGoods() const;
  void ClearLocks();
  void FillToGridGroup(engine::Random& rng);
  // The goods of every pack, empty places left out.
  int TotalGoods() const;
};

}  // namespace larder

// The record the level build steps hand from one to the next while one level is built (and while the rearrange
// booster lays the board out again): the rows, the placed level object, the shelves, the goods and their layers,
// the locks. Plain data owned by whoever runs the build; the running state copies what it needs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"

namespace larder {
struct LvConfig;
struct LvGrid;
struct GridItem;
}  // namespace larder

namespace larder {

class GoodPrefab;
class GridGroup;
class GridGroupAd;
class GridGroupLayerPack;
class LevelConfig;

struct GameLoadingData {
  std::string lv;
  LvConfig* lvConfig = nullptr;
  LvGrid* lvGrid = nullptr;
  engine::Ref<LevelConfig> levelConfig;
  std::vector<GridItem*> items;
  GridItem* collects = nullptr;
  std::vector<GridGroup*> gridGroups;
  std::vector<GoodPrefab*> goodPrefabs;
  std::vector<GoodPrefab*> collectGoods;
  std::vector<std::shared_ptr<GridGroupLayerPack>> layerPacks;
  std::vector<GridGroupAd*> ads;
  bool isFreshItem = false;
  // Set by a step that could not lay the level out; the level is then reported as bad.
  std::string badLevel;

  bool IsDropDown() const;
  void ClearCaches();
  void UpdateGridGroupLayerPackIdx();
};

// One step of the level build; the controller runs the steps under it in hierarchy order.
class BaseGameLogic : public engine::Component {
 public:
  virtual void OnLogicInit(GameLoadingData& gameData) = 0;
  virtual void OnLogicStart() {}
};

}  // namespace larder

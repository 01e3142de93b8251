// The build step that decides which goods go into which layer of which shelf: it lays the goods over layer packs
// front to back, sprinkles empty places into the layers and breaks every shelf layer that would start as a ready
// triple. The rearrange booster runs it again on the goods still on the board. A component under the level
// controller; Ins is the live one.
#pragma once

#include <vector>

#include "gameplay/build/game_loading_data.h"

namespace larder {

class GridGroupLayerPack;

class GoodsLayoutLogic : public BaseGameLogic {
 public:
  static GoodsLayoutLogic* Ins() { return ins_.Get(); }
  // Passes over one layer before the breaking gives up on it: two same-kind triples can keep swapping.
  static constexpr int kMaxBreakingPasses = 8;

  int loop = 0;

  void OnLogicInit(GameLoadingData& gameData) override;
  void UpdateGoods(GameLoadingData& gameData);
  void DoSimpleExchange(GameLoadingData& gameData);
  bool DoSimpleExchange(GridGroupLayerPack& gridGroupLayer);
  void CheckGameData(GameLoadingData& gameData);

 protected:
  void OnCreate() override { ins_ = this; }

 private:
  static inline engine::Ref<GoodsLayoutLogic> ins_;
};

// Takes goods off the level by whole triples (of the kind at the list's front, which the layout reaches last)
// until no more than `capacity` remain; every kind left can still be cleared. Returns how many went.
int DropSurplusTriples(GameLoadingData& gameData, std::vector<GoodPrefab*>& goods, size_t capacity);

}  // namespace larder

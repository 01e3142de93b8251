// The build step that makes a level harder: goods trade places with goods in deeper layers and between shelves
// of one layer, any ready triple left gives one goods away, and then the layer packs are written into the
// shelves. ABTest holds the player's A/B group, which decides how the deep exchange reads its strength.
// Components under the level controller (ABTest survives scene changes).
#pragma once

#include "gameplay/build/game_loading_data.h"

namespace larder {

class GridLayerPack;

class ABTest : public engine::Component {
 public:
  static ABTest* Ins() { return ins_.Get(); }
  int code = 0;
  bool IsATest() const { return code == 0; }
  bool IsBTest() const { return code == 1; }

 protected:
  void OnCreate() override;

 private:
  static inline engine::Ref<ABTest> ins_;
};

class GameDifficultyLogic : public BaseGameLogic {
 public:
  void OnLogicInit(GameLoadingData& gameData) override;
  void UpdateGoods(GameLoadingData& gameData);
  void DoDeepLayerExchange(GameLoadingData& gameData);
  void DoSameLayerExchange(GameLoadingData& gameData);
  void CheckLayerDatas(GameLoadingData& gameData);
  bool RandomExchange(GridLayerPack& layerPack1, GridLayerPack& layerPack2);
};

}  // namespace larder

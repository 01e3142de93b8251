// The first two build steps of a level: GridGroupLayoutLogic places the level object from its template and
// collects its shelves; LevelResLoadLogic chooses the goods kinds of the level and creates its goods, in the fixed
// order the layout consumes them. GameADGridGroupLogic, the last step, locks shelves and places the camera.
// Components under the level controller.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "gameplay/build/game_loading_data.h"

namespace engine {
class Camera;
}

namespace larder {

class GridGroupLayoutLogic : public BaseGameLogic {
 public:
  engine::Ref<engine::Node> levelFolder;
  void OnLogicInit(GameLoadingData& gameData) override;
};

class LevelResLoadLogic : public BaseGameLogic {
 public:
  struct SimilarPack {
    std::string id;
    GridItem* a = nullptr;
    GridItem* b = nullptr;
    void UpdateId();
  };

  std::vector<GridItem*> originGridItems;
  std::vector<GridItem*> items;

  void OnLogicInit(GameLoadingData& gameData) override;
  std::vector<GridItem*> GetGridItems(GameLoadingData& gameData);
  static std::vector<std::pair<int, std::vector<GridItem*>>> GetSimilarList(const std::vector<GridItem*>& pool);
  static std::vector<SimilarPack> GetSimilarPacks(const std::vector<GridItem*>& group);
  GoodPrefab* CreateGoodPrefab();
};

class GameADGridGroupLogic : public BaseGameLogic {
 public:
  glm::vec3 camOffset{0};
  engine::Ref<engine::Camera> virtualCamera;
  void OnLogicInit(GameLoadingData& gameData) override;
  void InitADGridGroup(GameLoadingData& gameData);
  void InitCameraData(GameLoadingData& gameData);
};

}  // namespace larder

// The two moving layouts of a level object: GridDropLayout lets the shelves of a column move forward into the
// place of a destroyed one (drop-down boards), GridMoveLayout moves its shelves steadily one way and wraps each
// around when it leaves the bounds (conveyor boards). Components on nodes of the level object; they take their
// shelves at their first frame and keep them for the level.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/ref.h"
#include "framework/extensions/common_extensions.h"

namespace larder {

class GridGroup;
class GridDropLayout;

class GridDropLayout : public engine::Component {
 public:
  struct MovePack {
    engine::Ref<GridGroup> grid;
    glm::vec3 startPos{0};
    glm::vec3 endPos{0};
    float timming = 0;
    // True once finished.
    bool TryMove(float moveSpeed, float dt);
  };
  struct GridLine {
    int x = 0;
    std::vector<engine::Ref<GridGroup>> lines;
    std::vector<glm::vec3> pos;
    void Prepare();
    void RemoveGrid(GridGroup& group, GridDropLayout& dropLayout);
  };

  std::vector<GridLine> lines;
  float moveSpeed = 5;
  std::vector<MovePack> movePacks;

  void UpdateLines();
  void OnGridDestory(GridGroup& gridGroup);
  MovePack& CreateMovePack(GridGroup& grid, glm::vec3 startPos, glm::vec3 endPos);

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

enum class MoveDirection { None = 0, LeftToRight = 1, RightToLeft = 2, TopToBottom = 5, BottomToTop = 6 };

class GridMoveLayout : public engine::Component {
 public:
  MoveDirection moveDirection = MoveDirection::None;
  float offsetHori = 0;
  Bounds bounds;
  float moveSpeed = 1;
  std::vector<engine::Ref<GridGroup>> _gridGroups;
  glm::vec3 resetPos{0};

  void ComputeBoundaries();
  void CheckAndMove(MoveDirection direction, float dt);
  static glm::vec3 DirectionOf(MoveDirection direction);

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace larder

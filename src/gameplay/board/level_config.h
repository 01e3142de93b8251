// The root of a placed level object: its authored camera pose and lens sizes and whether its goods are placed by
// hand (LevelConfig), and the list of shelves to make from the shelf templates (LevelData). Both sit on the level
// template's root node, which the level build copies into the level scene.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/ref.h"
#include "gameplay/board/board_area.h"
#include "gameplay/board/board_types.h"

namespace larder {

class LevelConfig : public engine::Component {
 public:
  std::string id;
  bool isCustom = false;
  glm::vec3 camPos{0, 0, -500};
  glm::vec3 camRot{0, 0, 0};
  // Half heights seen for layouts 1920 and 2340 units high; ours map one world unit to one design unit.
  float oSize1920 = 960;
  float oSize2340 = 1170;
  // The board the lens was fitted to (world units), so that it can be fitted again to a narrower band; empty on a
  // level authored with a lens alone.
  BoardArea::Box board;
};

class LevelData : public engine::Component {
 public:
  struct GridGroupPos {
    GridType gt = GridType::Normal;
    glm::ivec2 mp{0, 0};
    glm::vec3 lp{0};
    engine::Ref<engine::Node> tp;
  };
  std::vector<GridGroupPos> groupPos;

  // Makes every listed shelf from its type's template; a type without one is logged and skipped.
  void LoadGridGroup();
};

}  // namespace larder

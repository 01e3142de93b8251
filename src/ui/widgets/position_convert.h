// Conversions between the world seen by the main camera, the screen (design units from the bottom-left) and the
// UI (canvas units from the centre, on the canvases that draw straight to the screen). Plain functions.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/node.h"
#include "engine/world.h"

namespace larder {

class PositionConvert {
 public:
  PositionConvert() = delete;
  static glm::vec2 WorldPointToScreenPoint(engine::World& world, glm::vec3 worldPoint);
  static glm::vec3 ScreenPointToWorldPoint(engine::World& world, glm::vec3 point);
  static glm::vec2 UIPointToScreenPoint(glm::vec3 point);
  static glm::vec3 UIPointToWorldPoint(engine::World& world, glm::vec3 uiworldPoint, float planeZ);
  // The point on the plane of `rt` under a screen point.
  static glm::vec3 ScreenPointToUIPoint(const engine::Node& rt, glm::vec2 screenPoint);
};

}  // namespace larder

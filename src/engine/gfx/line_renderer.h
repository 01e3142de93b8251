// A line through points in the 3D pass: a ribbon turned towards the eye whose width and colour run from its
// start to its end. Points are in the node's space, or in world space with `worldSpace`.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/canvas/graphic.h"
#include "engine/gfx/mesh_paint.h"

namespace engine {

class LineRenderer : public Graphic {
 public:
  LineRenderer() { raycastTarget = false; }

  std::vector<glm::vec3> positions;
  bool worldSpace = true;
  LinePaint paint;

  void SetPositions(std::vector<glm::vec3> points) { positions = std::move(points); }
  void Draw(DrawContext& context) override;
  bool DrawsInDepthPass() const override { return true; }
};

}  // namespace engine

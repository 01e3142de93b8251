/*
 * Hands the renderer a polyline in world space, taking node-space points through the host node
 * first; fewer than two points draw nothing.
 */
#include "engine/gfx/line_renderer.h"

#include "engine/canvas/draw_context.h"
#include "engine/node.h"

namespace engine {

void LineRenderer::Draw(DrawContext& context) {
  if (positions.size() < 2) return;
  if (worldSpace) {
    context.GetRenderer().DrawLine(positions, paint);
    return;
  }
  std::vector<glm::vec3> world;
  world.reserve(positions.size());
  for (const auto& p : positions) world.push_back(Host().TransformPoint(p));
  context.GetRenderer().DrawLine(world, paint);
}

}  // namespace engine

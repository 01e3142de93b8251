/*
 * Shifts points by half the screen size, so canvas (0, 0) is the screen's centre, and passes depth
 * through as z.
 */
#include "engine/gfx/world_point.h"

namespace engine {

glm::vec3 CanvasPointToWorld(const Camera& camera, glm::vec2 canvasPoint, float depth) {
  const glm::vec2 screen = canvasPoint + Camera::ScreenSize() * 0.5f;
  return camera.ScreenToWorldPoint({screen, depth});
}

glm::vec3 WorldToCanvasPoint(const Camera& camera, glm::vec3 world) {
  const glm::vec3 screen = camera.WorldToScreenPoint(world);
  return {glm::vec2(screen) - Camera::ScreenSize() * 0.5f, screen.z};
}

}  // namespace engine

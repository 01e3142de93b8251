/*
 * UI points reach the world by way of the screen, and both conversions that need the main camera
 * give a zero vector when there is none, which callers cannot tell from a real result at the
 * origin.
 */
#include "ui/widgets/position_convert.h"

#include "engine/camera.h"
#include "engine/canvas/canvas.h"

namespace larder {

glm::vec2 PositionConvert::WorldPointToScreenPoint(engine::World& world, glm::vec3 worldPoint) {
  engine::Camera* camera = engine::Camera::Main(world);
  return camera ? glm::vec2(camera->WorldToScreenPoint(worldPoint)) : glm::vec2(0);
}

glm::vec3 PositionConvert::ScreenPointToWorldPoint(engine::World& world, glm::vec3 point) {
  engine::Camera* camera = engine::Camera::Main(world);
  return camera ? camera->ScreenToWorldPoint(point) : glm::vec3(0);
}

glm::vec2 PositionConvert::UIPointToScreenPoint(glm::vec3 point) {
  // The z of the point is dropped here; UIPointToWorldPoint puts planeZ in its place.
  return engine::Camera::CanvasToScreen(glm::vec2(point));
}

glm::vec3 PositionConvert::UIPointToWorldPoint(engine::World& world, glm::vec3 uiworldPoint, float planeZ) {
  const glm::vec2 screen = UIPointToScreenPoint(uiworldPoint);
  return ScreenPointToWorldPoint(world, {screen, planeZ});
}

glm::vec3 PositionConvert::ScreenPointToUIPoint(const engine::Node& rt, glm::vec2 screenPoint) {
  // Only the z comes from `rt`; its x and y do not shift the result.
  return {engine::Camera::ScreenToCanvas(screenPoint), rt.WorldPosition().z};
}

}  // namespace larder

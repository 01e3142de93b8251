#include "engine/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/node.h"
#include "engine/world.h"

namespace engine {

glm::mat4 Camera::View() const {
  // Looks along +z (smaller z is nearer), y up: the inverse of the camera's world placement, mirrored in z so the
  // right-handed projection below sees forward as -z.
  const glm::mat4 mirror = glm::scale(glm::mat4(1), glm::vec3(1, 1, -1));
  return mirror * glm::inverse(Host().WorldMatrix());
}

glm::mat4 Camera::Projection() const {
  const float aspect = screenSize_.x / screenSize_.y;
  if (orthographic) {
    const float h = orthographicSize, w = orthographicSize * aspect;
    return glm::ortho(-w, w, -h, h, nearClip, farClip);
  }
  return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
  const glm::vec4 view = View() * glm::vec4(world, 1);
  const glm::vec4 clip = Projection() * view;
  const glm::vec3 ndc = glm::vec3(clip) / (clip.w == 0 ? 1.0f : clip.w);
  return {(ndc.x * 0.5f + 0.5f) * screenSize_.x, (ndc.y * 0.5f + 0.5f) * screenSize_.y, -view.z};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
  const glm::vec2 ndc{screen.x / screenSize_.x * 2 - 1, screen.y / screenSize_.y * 2 - 1};
  const glm::mat4 invProj = glm::inverse(Projection());
  if (orthographic) {
    const glm::vec4 v = invProj * glm::vec4(ndc, 0, 1);
    const glm::vec4 viewPoint{v.x / v.w, v.y / v.w, -screen.z, 1};
    return glm::vec3(glm::inverse(View()) * viewPoint);
  }
  glm::vec4 v = invProj * glm::vec4(ndc, 1, 1);
  glm::vec3 dir = glm::normalize(glm::vec3(v) / v.w);
  const glm::vec3 viewPoint = dir * (screen.z / -dir.z);
  return glm::vec3(glm::inverse(View()) * glm::vec4(viewPoint, 1));
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
  const glm::vec3 a = ScreenToWorldPoint({screen, nearClip});
  const glm::vec3 b = ScreenToWorldPoint({screen, nearClip + 1});
  return {a, glm::normalize(b - a)};
}

bool Camera::IsVisible(glm::vec3 world) const {
  const glm::vec4 clip = ViewProjection() * glm::vec4(world, 1);
  if (clip.w <= 0) return false;
  const glm::vec3 ndc = glm::vec3(clip) / clip.w;
  return ndc.x >= -1 && ndc.x <= 1 && ndc.y >= -1 && ndc.y <= 1 && ndc.z >= -1 && ndc.z <= 1;
}

Camera* Camera::Main(World& world) {
  Camera* best = nullptr;
  for (Camera* c : world.FindObjectsOfType<Camera>()) {
    if (c->IsActiveAndEnabled() && (!best || c->depth < best->depth)) best = c;
  }
  return best;
}

}  // namespace engine

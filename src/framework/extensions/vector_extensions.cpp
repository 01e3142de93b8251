/*
 * Does the angle and distance arithmetic for 2D turns and scene components. Angles come in as
 * degrees and become radians just for the trigonometry; the component functions all build on
 * Vector, which points from b to a.
 */
#include "framework/extensions/vector_extensions.h"

#include <cmath>

#include <glm/gtx/euler_angles.hpp>

#include "engine/node.h"

namespace larder {
namespace {

float Wrap360(float degrees) {
  float r = std::fmod(degrees, 360.0f);
  // fmod keeps the sign, so -30 stays -30 and becomes 330 here. A tiny negative value can round up
  // to exactly 360, which the next line turns into 0.
  if (r < 0) r += 360.0f;
  return r >= 360.0f ? 0.0f : r;
}

}  // namespace

glm::vec2 VectorExtensions::Rotate(glm::vec2 v, float angle) {
  const float r = glm::radians(angle);
  return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

glm::vec3 VectorExtensions::Rotate(glm::vec3 v, float angle) { return {Rotate(glm::vec2(v), angle), v.z}; }

glm::vec3 VectorExtensions::Rotate2(glm::vec2 v, float angle) {
  const glm::vec3 r = glm::radians(glm::vec3(v, angle));
  const glm::mat4 m = glm::eulerAngleYXZ(r.y, r.x, r.z);
  float y = 0, x = 0, z = 0;
  glm::extractEulerAngleYXZ(m, y, x, z);
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

// The x axis gives 0 and (0, 1) gives 90, before add; the result is not wrapped.
float VectorExtensions::GetRotationZ(glm::vec2 v, float add) { return glm::degrees(std::atan2(v.y, v.x)) + add; }

glm::quat VectorExtensions::ToQuaternion2D(glm::vec2 v, float add) {
  return glm::angleAxis(glm::radians(GetRotationZ(v, add)), glm::vec3(0, 0, 1));
}

float VectorExtensions::Distance(const engine::Component& a, const engine::Component& b) {
  return glm::length(Vector(a, b));
}

glm::vec3 VectorExtensions::Vector(const engine::Component& a, const engine::Component& b) {
  return a.Host().WorldPosition() - b.Host().WorldPosition();
}

glm::vec3 VectorExtensions::Normalized(const engine::Component& a, const engine::Component& b) {
  const glm::vec3 d = Vector(a, b);
  const float length = glm::length(d);
  // The threshold avoids dividing by a length near zero.
  return length > 0.00001f ? d / length : glm::vec3(0);
}

}  // namespace larder

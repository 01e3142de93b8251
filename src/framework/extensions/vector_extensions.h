// 2D turns and distances between scene components. Angles are degrees; a positive turn about z takes the x axis
// toward the y axis.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/component.h"

namespace larder {

class VectorExtensions {
 public:
  VectorExtensions() = delete;

  static glm::vec2 Rotate(glm::vec2 v, float angle);
  static glm::vec3 Rotate(glm::vec3 v, float angle);
  // The Euler angles, each in 0..360, of the rotation made from the Euler angles (v.x, v.y, angle) in the
  // engine's convention (z, then x, then y).
  static glm::vec3 Rotate2(glm::vec2 v, float angle);
  static float GetRotationZ(glm::vec2 v, float add = 0);
  static glm::quat ToQuaternion2D(glm::vec2 v, float add = 0);
  static glm::quat ToQuaternion2D(glm::vec3 v) { return ToQuaternion2D(glm::vec2(v), 0); }

  static float Distance(const engine::Component& a, const engine::Component& b);
  static glm::vec3 Vector(const engine::Component& a, const engine::Component& b);
  // Zero when the two stand (almost) at one place.
  static glm::vec3 Normalized(const engine::Component& a, const engine::Component& b);
};

}  // namespace larder

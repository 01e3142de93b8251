// The solid shapes of the physics world. A collider under a RigidBody (on its node or below it) is part of that
// body; one with no body above it stands still, like a wall or the floor. Ray casts hit colliders and name the
// node the collider sits on. A collider's shape is read when it is enabled: change it, then disable and enable.
#pragma once

#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/component.h"

namespace engine {

class Mesh;

class Collider : public Component {
 public:
  // For colliders that stand still; a body's own values hold for its colliders.
  float friction = 0.6f;
  float restitution = 0.0f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

class BoxCollider3D final : public Collider {
 public:
  glm::vec3 center{0};
  glm::vec3 size{1, 1, 1};
};

// The convex hull of a cloud of points in the node's space, such as a mesh's vertices.
class HullCollider final : public Collider {
 public:
  HullCollider() = default;
  explicit HullCollider(std::span<const glm::vec3> points) : points(points.begin(), points.end()) {}
  explicit HullCollider(const Mesh& mesh);
  std::vector<glm::vec3> points;
};

}  // namespace engine

// The world's rigid-body simulation: it steps at a fixed rate from game time after the routines, moves the
// nodes of waking bodies, and answers ray casts against the colliders of chosen layers. Colliders and bodies
// join and leave it by themselves as they are enabled, disabled and destroyed. Given the same scene and the same
// frames it repeats exactly; a world left empty (a scene change) starts afresh. Found or added with Of().
#pragma once

#include <memory>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/camera.h"
#include "engine/world.h"

namespace engine {

class Collider;
class RigidBody;

struct PhysicsHit {
  Collider* collider = nullptr;
  Node* node = nullptr;      // the collider's node
  Node* bodyNode = nullptr;  // the node of the body it belongs to (the collider's own when it stands still)
  glm::vec3 point{0};
  glm::vec3 normal{0};
  float distance = 0;
};

class PhysicsWorld final : public FrameSystem {
 public:
  static PhysicsWorld& Of(World& world);
  static PhysicsWorld* Find(World& world) { return world.GetSystem<PhysicsWorld>(); }
  PhysicsWorld();
  ~PhysicsWorld() override;

  float fixedStep = 1.0f / 60.0f;
  int maxStepsPerFrame = 4;
  void SetGravity(glm::vec3 gravity);

  void Update(World& world) override;
  // Steps the simulation once by `fixedStep`, whatever the clock says (tests).
  void Step();

  // The nearest collider on one of the mask's layers along the ray, within `maxDistance`.
  std::optional<PhysicsHit> Raycast(const Ray& ray, float maxDistance, uint32_t layerMask);

  size_t AwakeBodyCount() const;

  // The simulation itself, seen only by the physics sources.
  struct Impl;

 private:
  friend class Collider;
  friend class RigidBody;
  void MarkDirty(Collider& collider);
  void MarkDirty(RigidBody& body);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine

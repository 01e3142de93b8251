// A moving body of the physics world: its node follows the simulation, and the colliders on and below its node
// give its shape. Velocities, impulses and sleep act at once (the body is built on first use).
#pragma once

#include <glm/vec3.hpp>

#include "engine/component.h"

class btRigidBody;  // NOLINT(readability-identifier-naming): the physics library's own name

namespace engine {

class RigidBody final : public Component {
 public:
  // Read when the body is built.
  float mass = 1;
  float friction = 0.6f;
  float rollingFriction = 0.02f;
  float restitution = 0.1f;
  float linearDamping = 0.05f;
  float angularDamping = 0.3f;
  // Spin beyond this (radians a second) is cut back after every step, so a blow sends things tumbling, not
  // whirling.
  float maxAngularVelocity = 7;

  glm::vec3 LinearVelocity() const;
  glm::vec3 AngularVelocity() const;
  // A change of velocity given at a world point: off the centre it also sets the body turning.
  void AddVelocityChangeAtPoint(glm::vec3 change, glm::vec3 worldPoint);
  // A blow of a strength (mass times velocity) at the centre of mass, or at a world point.
  void AddImpulse(glm::vec3 impulse);
  void AddImpulseAtPoint(glm::vec3 impulse, glm::vec3 worldPoint);
  // Resting bodies sleep and cost nothing until something touches or wakes them.
  bool IsSleeping() const;
  // Moves the body to where its node now stands, at rest.
  void SyncFromNode();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The simulated body, brought up to date first; null while it has no shape or is switched off.
  btRigidBody* Built() const;
};

}  // namespace engine

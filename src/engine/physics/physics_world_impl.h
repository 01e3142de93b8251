// The Bullet side of PhysicsWorld, shared by the physics sources of the engine alone: nothing outside
// src/engine/physics includes it, so no other folder sees Bullet.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace engine {

struct PhysicsWorld::Impl {
  struct Body {
    Ref<RigidBody> component;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<Ref<Collider>> colliders;  // by child index of the compound
  };
  struct Static {
    Ref<Collider> collider;
    std::unique_ptr<btCollisionObject> object;
    std::unique_ptr<btCollisionShape> shape;
  };

  Impl();
  ~Impl();
  void Reset();
  // Brings the simulation in line with the components: bodies and colliders that came, went or changed.
  void Sync();
  void Rebuild(RigidBody& component);
  void RemoveBody(size_t index);
  void RemoveStaticOf(const Collider& collider);
  void AddStatic(Collider& collider);
  Body* Find(const RigidBody& component);
  Collider* ColliderOf(const btCollisionObject* object, int childIndex) const;
  void WriteBack();
  void ClampSpin();

  std::unique_ptr<btDefaultCollisionConfiguration> configuration;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<btDbvtBroadphase> broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btDiscreteDynamicsWorld> world;
  btVector3 gravity{0, -9.81f, 0};

  // In the order they joined, which is the order Bullet sees them in: that keeps runs repeatable.
  std::vector<Body> bodies;
  std::vector<Static> statics;
  std::vector<Ref<RigidBody>> dirtyBodies;
  std::vector<Ref<Collider>> dirtyColliders;
  bool dirty = false;
  bool everUsed = false;
  double accumulator = 0;
};

}  // namespace engine

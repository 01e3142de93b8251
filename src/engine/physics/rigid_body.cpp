/*
 * Lets game code read and push a simulated body through its component. Calls go through Built,
 * which syncs the physics world and looks the body up again, because a rebuild replaces the Bullet
 * object and a kept pointer would dangle. With no body, queries return zero or false and changes
 * do nothing.
 */
#include "engine/physics/rigid_body.h"

#include <glm/geometric.hpp>

#include "engine/node.h"
#include "engine/physics/physics_world_impl.h"

namespace engine {
namespace {

btVector3 ToBt(glm::vec3 v) { return {v.x, v.y, v.z}; }
glm::vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

}  // namespace

btRigidBody* RigidBody::Built() const {
  // Find, unlike Of, does not create a physics world just to answer a query.
  PhysicsWorld* physics = PhysicsWorld::Find(GetWorld());
  if (!physics) return nullptr;
  physics->impl_->Sync();
  auto* body = physics->impl_->Find(*this);
  return body ? body->body.get() : nullptr;
}

glm::vec3 RigidBody::LinearVelocity() const {
  const btRigidBody* b = Built();
  return b ? FromBt(b->getLinearVelocity()) : glm::vec3(0);
}

glm::vec3 RigidBody::AngularVelocity() const {
  const btRigidBody* b = Built();
  return b ? FromBt(b->getAngularVelocity()) : glm::vec3(0);
}

void RigidBody::AddVelocityChangeAtPoint(glm::vec3 change, glm::vec3 worldPoint) {
  const btRigidBody* b = Built();
  if (!b) return;
  // Impulse is mass times velocity change: an inverse mass of 0.5 and a change of 3 give 6.
  AddImpulseAtPoint(change * (b->getInvMass() > 0 ? 1 / b->getInvMass() : 0), worldPoint);
}

void RigidBody::AddImpulse(glm::vec3 impulse) {
  if (const btRigidBody* b = Built()) AddImpulseAtPoint(impulse, FromBt(b->getCenterOfMassPosition()));
}

void RigidBody::AddImpulseAtPoint(glm::vec3 impulse, glm::vec3 worldPoint) {
  btRigidBody* b = Built();
  if (!b) return;
  // Bullet takes the point relative to the centre of mass, in world axes.
  b->applyImpulse(ToBt(impulse), ToBt(worldPoint) - b->getCenterOfMassPosition());
  const btVector3 w = b->getAngularVelocity();
  // Clamping here keeps a reading taken before the next step within the limit too.
  if (maxAngularVelocity > 0 && w.length() > maxAngularVelocity) {
    b->setAngularVelocity(w * (maxAngularVelocity / w.length()));
  }
  // Applying an impulse does not wake a sleeping body by itself.
  b->activate(true);
}

bool RigidBody::IsSleeping() const {
  const btRigidBody* b = Built();
  return b && !b->isActive();
}

void RigidBody::SyncFromNode() {
  btRigidBody* b = Built();
  if (!b) return;
  const glm::mat4& m = Host().WorldMatrix();
  glm::mat3 r(1);
  // Scale is divided out, since quat_cast needs a pure rotation.
  for (int i = 0; i < 3; ++i) r[i] = glm::normalize(glm::vec3(m[i]));
  const glm::quat q = glm::quat_cast(r);
  const btTransform t(btQuaternion(q.x, q.y, q.z, q.w), ToBt(glm::vec3(m[3])));
  b->setWorldTransform(t);
  b->setInterpolationWorldTransform(t);
  b->setLinearVelocity(btVector3(0, 0, 0));
  b->setAngularVelocity(btVector3(0, 0, 0));
  b->activate(true);
}

void RigidBody::OnEnable() { PhysicsWorld::Of(GetWorld()).MarkDirty(*this); }
void RigidBody::OnDisable() { PhysicsWorld::Of(GetWorld()).MarkDirty(*this); }
void RigidBody::OnDestroy() { PhysicsWorld::Of(GetWorld()).MarkDirty(*this); }

}  // namespace engine

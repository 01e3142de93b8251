/*
 * Keeps a Bullet simulation in step with the collider and body components of a world. Enabling,
 * disabling or destroying a component leaves a dirty mark, and Sync later turns the marks into
 * Bullet objects: a compound body for colliders under a live RigidBody, a still object for the
 * others. Sync has to run before stepping or casting, because it also drops entries whose
 * component has gone, and the spin clamp and write-back follow their references without checking
 * them. Bullet holds raw pointers to shapes and objects owned here, so removal from its world
 * comes before freeing.
 */
#include "engine/physics/physics_world.h"

#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/log.h"
#include "engine/node.h"
#include "engine/physics/physics_world_impl.h"

namespace engine {
namespace {

btVector3 ToBt(glm::vec3 v) { return {v.x, v.y, v.z}; }
glm::vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

bool Live(const Component* c) {
  return c && c->IsActiveAndEnabled() && !c->IsDestroying() && !c->Host().IsDestroying();
}

// A world matrix without its scale: where a body or a still collider stands.
glm::mat4 RigidPart(const glm::mat4& m) {
  glm::mat4 out(1);
  for (int i = 0; i < 3; ++i) {
    const float len = glm::length(glm::vec3(m[i]));
    // A column (0, 2, 0) becomes (0, 1, 0); one of almost no length becomes zero, which avoids
    // dividing by it.
    out[i] = len > 1e-8f ? m[i] / len : glm::vec4(0);
    out[i][3] = 0;
  }
  out[3] = m[3];
  return out;
}

btTransform ToBt(const glm::mat4& rigid) {
  const glm::quat q = glm::quat_cast(glm::mat3(rigid));
  // Bullet's quaternion takes x, y, z, w, while glm's constructor takes w first, so the order
  // changes at each crossing.
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBt(glm::vec3(rigid[3])));
}

RigidBody* OwnerOf(const Collider& collider) {
  for (Node* n = &collider.Host(); n; n = n->Parent()) {
    // The nearest live body wins, starting at the collider's own node. A switched-off body is
    // passed over, so the collider can belong to one higher up.
    if (auto* body = n->Get<RigidBody>(); Live(body)) return body;
  }
  return nullptr;
}

// The collider's shape in the space of `frame`, and where in that space it stands.
std::unique_ptr<btCollisionShape> MakeShape(const Collider& collider, const glm::mat4& frame, btTransform& placed) {
  // The frame carries no scale, so the node's scale stays in this matrix and is built into the
  // shape's dimensions.
  const glm::mat4 relative = glm::inverse(frame) * collider.Host().WorldMatrix();
  placed.setIdentity();
  if (const auto* box = dynamic_cast<const BoxCollider3D*>(&collider)) {
    const glm::vec3 scale{glm::length(glm::vec3(relative[0])), glm::length(glm::vec3(relative[1])),
                          glm::length(glm::vec3(relative[2]))};
    placed = ToBt(RigidPart(relative));
    // The centre goes through the full matrix, scale included, and replaces the node origin that
    // the line above put there.
    placed.setOrigin(ToBt(glm::vec3(relative * glm::vec4(box->center, 1))));
    // Bullet wants half extents: size 1 at scale 2 gives 1. The floor keeps a flat box from having
    // no thickness.
    return std::make_unique<btBoxShape>(ToBt(glm::max(box->size * scale * 0.5f, glm::vec3(1e-3f))));
  }
  if (const auto* hull = dynamic_cast<const HullCollider*>(&collider)) {
    // Fewer than four points cannot enclose a volume. The null result makes AddStatic log an error
    // and Rebuild leave the collider out.
    if (hull->points.size() < 4) return nullptr;
    btConvexHullShape full;
    full.setMargin(0);
    // The points are moved into the frame here, so the placement stays identity. Passing false
    // puts off the bounds update, which the recalcLocalAabb call after the loop then does once.
    for (const auto& p : hull->points) full.addPoint(ToBt(glm::vec3(relative * glm::vec4(p, 1))), false);
    full.recalcLocalAabb();
    // A few dozen points answer collisions as well as hundreds, and far faster.
    btShapeHull reduced(&full);
    reduced.buildHull(0);
    auto shape = std::make_unique<btConvexHullShape>();
    for (int i = 0; i < reduced.numVertices(); ++i) shape->addPoint(reduced.getVertexPointer()[i], false);
    shape->recalcLocalAabb();
    shape->setMargin(0.01f);
    return shape;
  }
  return nullptr;
}

// Picks the closest hit among the colliders whose node lies on one of the mask's layers.
struct MaskedClosestRay final : btCollisionWorld::RayResultCallback {
  MaskedClosestRay(const PhysicsWorld::Impl& impl, uint32_t mask) : impl(impl), mask(mask) {}
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // For a compound shape Bullet reports the child's index in m_triangleIndex; a hit without
    // shape info gets -1.
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = impl.ColliderOf(r.m_collisionObject, child);
    // Returning the fraction unchanged leaves the ray at its present length, so a collider on an
    // unwanted layer does not hide one behind it.
    if (!c || !((mask >> static_cast<uint32_t>(c->Host().Layer())) & 1u)) return m_closestHitFraction;
    if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    hit = c;
    normal = normalInWorldSpace ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }
  const PhysicsWorld::Impl& impl;
  uint32_t mask;
  Collider* hit = nullptr;
  btVector3 normal{0, 0, 0};
};

}  // namespace

PhysicsWorld::Impl::Impl() { Reset(); }

PhysicsWorld::Impl::~Impl() {
  while (!bodies.empty()) RemoveBody(bodies.size() - 1);
  for (auto& s : statics) world->removeCollisionObject(s.object.get());
  statics.clear();
}

void PhysicsWorld::Impl::Reset() {
  // The world goes first because it points to the solver, broadphase and dispatcher, and the
  // dispatcher goes before the configuration it was built from. Bodies and statics must already be
  // gone, as they are not touched here.
  world.reset();
  solver.reset();
  broadphase.reset();
  dispatcher.reset();
  configuration = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher = std::make_unique<btCollisionDispatcher>(configuration.get());
  broadphase = std::make_unique<btDbvtBroadphase>();
  solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  world =
      std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(), configuration.get());
  // Gravity lives outside the Bullet world, so a chosen value survives the reset.
  world->setGravity(gravity);
  accumulator = 0;
  everUsed = false;
}

PhysicsWorld::Impl::Body* PhysicsWorld::Impl::Find(const RigidBody& component) {
  for (auto& b : bodies) {
    if (b.component.Get() == &component) return &b;
  }
  return nullptr;
}

Collider* PhysicsWorld::Impl::ColliderOf(const btCollisionObject* object, int childIndex) const {
  for (const auto& s : statics) {
    if (s.object.get() == object) return s.collider.Get();
  }
  for (const auto& b : bodies) {
    if (b.body.get() != object) continue;
    // Without a child index the answer is clear only when the body has a single collider.
    if (childIndex < 0 && b.colliders.size() == 1) return b.colliders[0].Get();
    if (childIndex >= 0 && static_cast<size_t>(childIndex) < b.colliders.size()) {
      return b.colliders[static_cast<size_t>(childIndex)].Get();
    }
    return nullptr;
  }
  return nullptr;
}

void PhysicsWorld::Impl::RemoveBody(size_t index) {
  Body& b = bodies[index];
  if (b.body) world->removeRigidBody(b.body.get());
  // Erasing keeps the joining order but shifts later entries down, so callers loop from the back
  // or stop after one removal.
  bodies.erase(bodies.begin() + static_cast<ptrdiff_t>(index));
}

void PhysicsWorld::Impl::RemoveStaticOf(const Collider& collider) {
  for (size_t i = statics.size(); i-- > 0;) {
    if (statics[i].collider.Get() == &collider) {
      world->removeCollisionObject(statics[i].object.get());
      statics.erase(statics.begin() + static_cast<ptrdiff_t>(i));
    }
  }
}

void PhysicsWorld::Impl::AddStatic(Collider& collider) {
  // Taking out the earlier entry first lets a changed collider be added again without standing in
  // the world twice.
  RemoveStaticOf(collider);
  const glm::mat4 frame = RigidPart(collider.Host().WorldMatrix());
  btTransform placed;
  auto shape = MakeShape(collider, frame, placed);
  if (!shape) {
    Log::Error("collider on {} has no shape", collider.Host().Path());
    return;
  }
  Static s;
  s.collider = &collider;
  // The Bullet object keeps a bare pointer to the shape, so both are stored together. Moving the
  // entry moves the owning pointers, not the objects they point to.
  s.shape = std::move(shape);
  s.object = std::make_unique<btCollisionObject>();
  s.object->setCollisionShape(s.shape.get());
  s.object->setWorldTransform(ToBt(frame) * placed);
  s.object->setFriction(collider.friction);
  s.object->setRestitution(collider.restitution);
  s.object->setRollingFriction(0.02f);
  world->addCollisionObject(s.object.get());
  statics.push_back(std::move(s));
  everUsed = true;
}

void PhysicsWorld::Impl::Rebuild(RigidBody& component) {
  btVector3 linear(0, 0, 0), angular(0, 0, 0);
  bool keepMotion = false;
  for (size_t i = 0; i < bodies.size(); ++i) {
    if (bodies[i].component.Get() == &component) {
      // A body whose colliders change while it moves would otherwise stop dead, so its velocities
      // are carried over to the new one.
      linear = bodies[i].body->getLinearVelocity();
      angular = bodies[i].body->getAngularVelocity();
      keepMotion = true;
      RemoveBody(i);
      break;
    }
  }
  const glm::mat4 frame = RigidPart(component.Host().WorldMatrix());
  Body b;
  b.component = &component;
  b.compound = std::make_unique<btCompoundShape>();
  std::function<void(Node&)> gather = [&](Node& n) {
    if (!n.ActiveInHierarchy() || n.IsDestroying()) return;
    if (&n != &component.Host()) {
      // A live body further down claims its own branch, so gathering stops there and no collider
      // ends up in two bodies.
      if (auto* nested = n.Get<RigidBody>(); Live(nested)) return;
    }
    for (const auto& c : n.Components()) {
      auto* collider = dynamic_cast<Collider*>(c.get());
      if (!Live(collider)) continue;
      btTransform placed;
      auto shape = MakeShape(*collider, frame, placed);
      if (!shape) continue;
      // The collider may have stood still until now; its old static object would overlap the new
      // body.
      RemoveStaticOf(*collider);
      b.compound->addChildShape(placed, shape.get());
      b.shapes.push_back(std::move(shape));
      // Child shape, owned shape and collider are added together, which keeps the compound's child
      // index equal to the index in colliders. ColliderOf relies on this to name what a ray hit.
      b.colliders.emplace_back(collider);
    }
    for (const auto& child : n.Children()) gather(*child);
  };
  gather(component.Host());
  // With no shape there is no Bullet body, and a body removed above stays removed.
  if (b.shapes.empty()) return;
  // Bullet treats zero mass as immovable, so a small floor keeps the body dynamic.
  const float mass = std::max(component.mass, 1e-3f);
  btVector3 inertia(0, 0, 0);
  b.compound->calculateLocalInertia(mass, inertia);
  // No motion state is given, so WriteBack reads the body's transform directly. The compound is
  // not recentred either: the centre of mass is the node's origin.
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, b.compound.get(), inertia);
  info.m_startWorldTransform = ToBt(frame);
  info.m_friction = component.friction;
  info.m_rollingFriction = component.rollingFriction;
  info.m_spinningFriction = component.rollingFriction;
  info.m_restitution = component.restitution;
  info.m_linearDamping = component.linearDamping;
  info.m_angularDamping = component.angularDamping;
  b.body = std::make_unique<btRigidBody>(info);
  btVector3 aabbMin, aabbMax;
  b.compound->getAabb(btTransform::getIdentity(), aabbMin, aabbMax);
  const float smallest =
      FromBt(aabbMax - aabbMin).x < 0
          ? 0
          : std::min({aabbMax.x() - aabbMin.x(), aabbMax.y() - aabbMin.y(), aabbMax.z() - aabbMin.z()});
  // Fast, small bodies are swept so they cannot pass through a wall between two steps.
  b.body->setCcdMotionThreshold(smallest * 0.5f);
  // A smallest side of 0.2 gives a motion threshold of 0.1 and a swept radius of 0.06.
  b.body->setCcdSweptSphereRadius(smallest * 0.3f);
  if (keepMotion) {
    b.body->setLinearVelocity(linear);
    b.body->setAngularVelocity(angular);
  }
  world->addRigidBody(b.body.get());
  bodies.push_back(std::move(b));
  everUsed = true;
}

void PhysicsWorld::Impl::Sync() {
  // Dropping entries that are no longer live comes first, and from the back, so that erasing does
  // not skip a neighbour.
  for (size_t i = bodies.size(); i-- > 0;) {
    RigidBody* comp = bodies[i].component.Get();
    if (!Live(comp)) {
      RemoveBody(i);
      continue;
    }
    for (const auto& c : bodies[i].colliders) {
      if (!Live(c.Get())) {
        // The compound cannot keep a collider that has gone, so its body is queued for the rebuild
        // below.
        dirtyBodies.emplace_back(comp);
        break;
      }
    }
  }
  for (size_t i = statics.size(); i-- > 0;) {
    Collider* c = statics[i].collider.Get();
    // A still collider that now has a live body above it must leave too; that body's rebuild takes
    // it in.
    if (!Live(c) || OwnerOf(*c)) {
      world->removeCollisionObject(statics[i].object.get());
      statics.erase(statics.begin() + static_cast<ptrdiff_t>(i));
    }
  }
  // The list is moved out and then cleared, because a moved-from vector has no promised contents.
  auto colliders = std::move(dirtyColliders);
  dirtyColliders.clear();
  for (auto& ref : colliders) {
    Collider* c = ref.Get();
    if (!Live(c)) continue;
    if (RigidBody* owner = OwnerOf(*c)) {
      // This runs before the body list is taken below, so owners found here are rebuilt in the
      // same sync.
      dirtyBodies.emplace_back(owner);
    } else {
      AddStatic(*c);
    }
  }
  auto rebuild = std::move(dirtyBodies);
  dirtyBodies.clear();
  std::vector<const RigidBody*> done;
  for (auto& ref : rebuild) {
    RigidBody* body = ref.Get();
    // One body can be marked many times: enabling three colliders under a live body marks it six
    // times, here and in MarkDirty, yet it is rebuilt once.
    if (!Live(body) || std::find(done.begin(), done.end(), body) != done.end()) continue;
    done.push_back(body);
    Rebuild(*body);
  }
  dirty = false;
  // An emptied world gets fresh Bullet objects, so leftover solver state cannot affect the next
  // scene. everUsed keeps an idle world from being reset at every sync.
  if (everUsed && bodies.empty() && statics.empty()) Reset();
}

void PhysicsWorld::Impl::ClampSpin() {
  for (auto& b : bodies) {
    const float limit = b.component->maxAngularVelocity;
    const btVector3 w = b.body->getAngularVelocity();
    // Spin of 14 under a limit of 7 is scaled by 0.5, keeping its axis. A limit of zero or less
    // turns the clamp off.
    if (limit > 0 && w.length2() > limit * limit) b.body->setAngularVelocity(w * (limit / w.length()));
  }
}

void PhysicsWorld::Impl::WriteBack() {
  for (auto& b : bodies) {
    // Sleeping bodies leave their nodes alone.
    if (!b.body->isActive()) continue;
    Node& node = b.component->Host();
    const btTransform& t = b.body->getWorldTransform();
    const btQuaternion r = t.getRotation();
    const glm::quat world(r.w(), r.x(), r.y(), r.z());
    glm::quat parent(1, 0, 0, 0);
    if (node.Parent()) parent = glm::quat_cast(glm::mat3(RigidPart(node.Parent()->WorldMatrix())));
    // Undoing the parent's rotation gives the local one: a body at 120 degrees under a parent at
    // 90, about the same axis, gets 30. The parent's scale was stripped first, as a quaternion
    // cannot hold it.
    node.SetLocalRotation(glm::normalize(glm::inverse(parent) * world));
    node.SetWorldPosition(FromBt(t.getOrigin()));
  }
}

PhysicsWorld& PhysicsWorld::Of(World& world) {
  if (auto* found = Find(world)) return *found;
  auto made = std::make_shared<PhysicsWorld>();
  PhysicsWorld& ref = *made;
  world.AddSystem(made);
  return ref;
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(glm::vec3 gravity) {
  // The stored copy is what Reset applies to a new Bullet world; the next line changes the present
  // one.
  impl_->gravity = ToBt(gravity);
  impl_->world->setGravity(impl_->gravity);
}

void PhysicsWorld::MarkDirty(Collider& collider) {
  impl_->dirtyColliders.emplace_back(&collider);
  // The owner is noted now because Sync passes over a collider that is no longer live without
  // looking for its body.
  if (RigidBody* owner = OwnerOf(collider)) impl_->dirtyBodies.emplace_back(owner);
  impl_->dirty = true;
}

void PhysicsWorld::MarkDirty(RigidBody& body) {
  impl_->dirtyBodies.emplace_back(&body);
  impl_->dirty = true;
}

void PhysicsWorld::Step() {
  impl_->Sync();
  // Zero substeps makes Bullet advance by exactly the given time, without its own clock or
  // interpolation.
  impl_->world->stepSimulation(fixedStep, 0, fixedStep);
  impl_->ClampSpin();
  impl_->WriteBack();
}

void PhysicsWorld::Update(World& world) {
  Impl& m = *impl_;
  // A world with no physics content returns before adding time, so no backlog builds up for the
  // first body.
  if (m.bodies.empty() && m.statics.empty() && !m.dirty && m.dirtyColliders.empty() && m.dirtyBodies.empty()) return;
  m.accumulator += world.Time().DeltaTime();
  int steps = 0;
  // At 1/60 s a 0.05 s frame runs three steps; the small tolerance keeps rounding from losing the
  // third. A 0.2 s frame stops at four steps, and the time left over is cut to one step.
  while (m.accumulator + 1e-7 >= fixedStep && steps < maxStepsPerFrame) {
    m.Sync();
    m.world->stepSimulation(fixedStep, 0, fixedStep);
    m.ClampSpin();
    m.accumulator -= fixedStep;
    ++steps;
  }
  // A long stall is not made up for: the heap slows down instead of leaping.
  if (steps == maxStepsPerFrame) m.accumulator = std::min<double>(m.accumulator, fixedStep);
  // Nodes are written once, after the last step, since positions in between are not shown.
  if (steps > 0) m.WriteBack();
}

std::optional<PhysicsHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask) {
  Impl& m = *impl_;
  // Syncing first lets the cast see colliders enabled since the last step.
  m.Sync();
  // A unit direction makes maxDistance a world length, so the hit fraction scales straight to
  // distance: 0.25 of 10 is 2.5. The ray's direction must not be zero.
  const glm::vec3 dir = glm::normalize(ray.direction);
  const btVector3 from = ToBt(ray.origin), to = ToBt(ray.origin + dir * maxDistance);
  MaskedClosestRay callback(m, layerMask);
  m.world->rayTest(from, to, callback);
  if (!callback.hit) return std::nullopt;
  PhysicsHit hit;
  hit.collider = callback.hit;
  hit.node = &callback.hit->Host();
  RigidBody* owner = OwnerOf(*callback.hit);
  hit.bodyNode = owner ? &owner->Host() : hit.node;
  hit.point = FromBt(from.lerp(to, callback.m_closestHitFraction));
  // A zero normal stays zero, as normalising it would give NaN.
  hit.normal = glm::length(FromBt(callback.normal)) > 0 ? glm::normalize(FromBt(callback.normal)) : glm::vec3(0);
  hit.distance = callback.m_closestHitFraction * maxDistance;
  return hit;
}

size_t PhysicsWorld::AwakeBodyCount() const {
  // No sync happens here, so the count reflects the bodies as last built.
  return static_cast<size_t>(
      std::count_if(impl_->bodies.begin(), impl_->bodies.end(), [](const auto& b) { return b.body->isActive(); }));
}

}  // namespace engine

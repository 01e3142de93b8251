/*
 * Turns a collider's enable, disable and destroy into dirty marks, which the physics world acts on
 * at its next sync.
 */
#include "engine/physics/collider.h"

#include "engine/gfx/mesh.h"
#include "engine/physics/physics_world.h"

namespace engine {

HullCollider::HullCollider(const Mesh& mesh) : points(mesh.Vertices()) {}

void Collider::OnEnable() { PhysicsWorld::Of(GetWorld()).MarkDirty(*this); }
void Collider::OnDisable() { PhysicsWorld::Of(GetWorld()).MarkDirty(*this); }
void Collider::OnDestroy() { PhysicsWorld::Of(GetWorld()).MarkDirty(*this); }

}  // namespace engine

/*
 * Prepares a heap object for tapping and switches it between lying on the heap and being carried
 * off. SetUpDefault wires body, outline, collider and the BindObj link that ClickCtrl follows from
 * a ray hit. RemoveRigidBody and RecoverRigidBody are a pair: the first takes the object out of
 * the physics, the second puts it back.
 */
#include "mode3d/board/click_obj.h"

#include "engine/log.h"
#include "engine/node.h"
#include "engine/world.h"
#include "mode3d/board/layers.h"

namespace mode3d {

void ClickObj::OnCreate() {
  if (auto* b = Host().Get<engine::RigidBody>()) body_ = b;
}

void ClickObj::OnStart() {
  if (outline) outline->outline = false;
  // A state set before the start is kept; only an unset one becomes waiting on the heap.
  if (eleState == EleState::None) eleState = EleState::Col_Wait;
}

void ClickObj::DoSelect() {
  Host().SetLocalScale(clickscale);
  if (outline) outline->outline = true;
}

void ClickObj::CancelSelect() {
  Host().SetLocalScale(normalscale);
  if (outline) outline->outline = false;
}

void ClickObj::RemoveRigidBody() {
  if (auto* b = body_.Get()) GetWorld().Destroy(*b);
  body_.Reset();
  // The collider is switched off, not destroyed, so that RecoverRigidBody can simply enable it
  // again.
  if (collider) collider->SetEnabled(false);
}

// A body already on the node is adopted with its own mass; the mass field applies only to a newly
// made one.
void ClickObj::TakeOrAddBody() {
  if (auto* existing = Host().Get<engine::RigidBody>()) {
    body_ = existing;
    return;
  }
  auto& made = Host().Add<engine::RigidBody>();
  made.mass = mass;
  body_ = made;
}

void ClickObj::RecoverRigidBody() {
  if (!body_) TakeOrAddBody();
  if (collider) collider->SetEnabled(true);
}

// Does nothing once the body is removed. Draws of 2 and 12, for example, give a velocity change of
// (2, 12, 0).
void ClickObj::AddWindForce() {
  auto* b = body_.Get();
  if (!b) return;
  engine::Random& rng = GetWorld().Rng();
  const float x = static_cast<float>(rng.Range(-3, 3));
  const float y = static_cast<float>(rng.Range(10, 15));
  b->AddVelocityChangeAtPoint({x, y, 0}, {0, 1, 0});
}

void ClickObj::ChangeLayerMask(int layer) { engine::SetLayerOfActive(Host(), layer); }

void ClickObj::SetUpDefault() {
  if (!model) model = Host().FindDeep(kModelName);
  if (!bottom) bottom = Host().FindDeep(kBottomName);
  if (bottom) bottom->SetLocalScale(1);
  TakeOrAddBody();
  engine::Node* m = model.Get();
  if (!m) {
    engine::Log::Error("{} has no {} to take taps", Host().Path(), kModelName);
    return;
  }
  auto* renderer = m->Get<engine::MeshRenderer>();
  if (renderer) {
    renderer->outlineColor = {1, 0.9576523f, 0.3254717f, 1};
    renderer->outlineWidth = 6;
    outline = renderer;
  }
  if (auto* box = m->Get<engine::BoxCollider3D>()) GetWorld().Destroy(*box);
  // An existing hull or link is reused, so a repeated call adds no second one.
  if (auto* hull = m->Get<engine::HullCollider>()) {
    collider = hull;
  } else if (renderer && renderer->mesh) {
    collider = m->Add<engine::HullCollider>(*renderer->mesh);
  }
  auto* link = m->Get<BindObj>();
  if (!link) link = &m->Add<BindObj>();
  link->owner = this;
}

void ClickObj::RemoveInvalidCom() {
  if (auto* box = Host().Get<engine::BoxCollider3D>()) GetWorld().Destroy(*box);
  if (auto* renderer = Host().Get<engine::MeshRenderer>()) GetWorld().Destroy(*renderer);
  if (engine::Node* m = model.Get()) {
    if (auto* b = m->Get<engine::RigidBody>()) GetWorld().Destroy(*b);
  }
}

}  // namespace mode3d

// The base of everything on the heap that a tap can take: elements, keys and props. It owns the object's
// body while it lies on the heap, the look of being pressed (a little larger, outlined) and the layer that
// decides whether the tap ray sees it. Lives on the object's node; the mesh and its collider sit on the child
// "model", the object's base is marked by the child "bottom".
#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/component.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ref.h"

namespace mode3d {

class EleLogic;

enum class EleState { None = 0, Col_Wait = 1, Col_Removing = 2, InQue_Wait = 3, InQue_Removing = 4 };

class ClickObj : public engine::Component {
 public:
  engine::Ref<engine::Node> model;
  engine::Ref<engine::Node> bottom;
  engine::Ref<engine::HullCollider> collider;
  engine::Ref<engine::MeshRenderer> outline;
  engine::Ref<EleLogic> board;
  EleState eleState = EleState::None;
  glm::vec3 clickscale{1.05f};
  glm::vec3 normalscale{1};
  float mass = 1;

  // What a completed tap does.
  virtual void DOClick() = 0;
  // A flag of the object's own beside the tap input's switch; taps do not consult it.
  void SetClickEnable(bool enable) { clickEnable_ = enable; }
  bool IsClickEnable() const { return clickEnable_; }
  // The id it is known by: the element kind, the prop's or the key's id.
  virtual const std::string& Id() const = 0;

  void DoSelect();
  void CancelSelect();
  engine::RigidBody* Body() const { return body_.Get(); }
  void RemoveRigidBody();
  void RecoverRigidBody();
  // The fan's blow: an upward, sideways change of velocity given at a point above the heap's middle.
  void AddWindForce();
  void ChangeLayerMask(int layer);
  bool Tappable() const { return eleState == EleState::Col_Wait; }

  static constexpr const char* kModelName = "model";
  static constexpr const char* kBottomName = "bottom";
  // Makes a node with a "model" (its mesh) and a "bottom" into a tappable object: finds the two when unset,
  // gives the object a body, the model its outline, a convex collider of its mesh in place of any box, and
  // the link back to this object.
  void SetUpDefault();
  // Takes off what only the model should carry: a box collider and a mesh renderer on the object itself, a
  // body on the model.
  void RemoveInvalidCom();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void TakeOrAddBody();
  engine::Ref<engine::RigidBody> body_;
  bool clickEnable_ = true;
};

// Sits on the model, beside its collider: the way from what a ray hit back to the object it belongs to.
class BindObj final : public engine::Component {
 public:
  engine::Ref<ClickObj> owner;
};

}  // namespace mode3d

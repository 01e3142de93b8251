/*
 * Tracks the object under a held pointer in selected_, moving the pressed look along as the
 * pointer slides, and hands the last one selected its DOClick on release.
 */
#include "mode3d/board/click_ctrl.h"

#include "engine/canvas/ui_events.h"
#include "engine/node.h"
#include "engine/physics/physics_world.h"
#include "engine/world.h"
#include "mode3d/board/click_obj.h"

namespace mode3d {

ClickObj* ClickCtrl::ObjectAt(glm::vec2 canvasPoint) const {
  engine::World& world = GetWorld();
  if (!camera || engine::UiEvents::RaycastAt(world, canvasPoint)) return nullptr;
  // Canvas points count from the centre, screen points from a corner: on a 1080 by 1920 screen,
  // (0, 0) becomes (540, 960).
  const glm::vec2 screen = canvasPoint + engine::Camera::ScreenSize() * 0.5f;
  const auto hit = engine::PhysicsWorld::Of(world).Raycast(camera->ScreenPointToRay(screen), kRayLength, layerMask);
  if (!hit) return nullptr;
  auto* link = hit->node->Get<BindObj>();
  return link ? link->owner.Get() : nullptr;
}

void ClickCtrl::Cancel() {
  if (auto* s = selected_.Get()) s->CancelSelect();
  selected_.Reset();
}

void ClickCtrl::OnUpdate() {
  if (!clickEnable_) return;
  const engine::Input& input = GetWorld().GetInput();
  if (input.PointerHeld()) {
    ClickObj* under = ObjectAt(input.PointerDesign());
    if (under != selected_.Get()) {
      Cancel();
      selected_ = under;
      if (under) under->DoSelect();
    }
  }
  if (input.PointerReleased() && selected_) {
    // Cancel empties selected_, so the object is remembered first; it is back at normal scale
    // before its click runs.
    engine::Ref<ClickObj> tapped = selected_;
    Cancel();
    tapped->DOClick();
  }
}

}  // namespace mode3d

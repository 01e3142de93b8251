#include "mode3d/hud/hud_button.h"

#include "engine/node.h"

namespace mode3d {

void HudButton::OnPointerClick(engine::PointerEvent&) {
  // A copy: the action may rebuild the HUD, this button with it.
  auto action = onClick;
  if (action) action();
}

void HudButton::OnPointerDown(engine::PointerEvent&) { Host().SetLocalScale(0.94f); }
void HudButton::OnPointerUp(engine::PointerEvent&) { Host().SetLocalScale(1.0f); }

}  // namespace mode3d

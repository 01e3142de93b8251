// A pressable spot of the mode's HUD: it dips while held and calls its action on a click. Stands in for the
// UI kit's buttons until the HUD is restyled with them.
#pragma once

#include <functional>

#include "engine/canvas/pointer.h"
#include "engine/component.h"

namespace mode3d {

class HudButton final : public engine::Component,
                        public engine::PointerClickHandler,
                        public engine::PointerDownHandler,
                        public engine::PointerUpHandler {
 public:
  std::function<void()> onClick;
  void OnPointerClick(engine::PointerEvent& e) override;
  void OnPointerDown(engine::PointerEvent& e) override;
  void OnPointerUp(engine::PointerEvent& e) override;
};

}  // namespace mode3d

// How the window maps onto the game's design space as the pointer and the canvases see it: the letterbox of the
// drawing layer, with the origin moved to the centre of the design area (y up). Pure arithmetic, so the drive and
// tests use it without a display.
#pragma once

#include <glm/vec2.hpp>

#include "engine/gfx/letterbox.h"

namespace engine {

struct ScreenMapping {
  Letterbox box = Letterbox::Fit({540, 960});
  glm::vec2 windowSize{540, 960};

  static ScreenMapping ForWindow(glm::vec2 windowPixels);
  glm::vec2 DesignSize() const { return box.DesignSize(); }
  // Window pixels (top-left origin, y down) to canvas units (centre origin, y up) and back.
  glm::vec2 WindowToDesign(glm::vec2 window) const;
  glm::vec2 DesignToWindow(glm::vec2 design) const;
};

}  // namespace engine

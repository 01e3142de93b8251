// How the window maps onto the game's design space: 1080 units wide, 1920 to 2340 high as the window's aspect
// allows, origin at the centre, y up. A window outside that range is letterboxed. Pure arithmetic, so the drive
// and tests use it without a display.
#pragma once

#include <glm/vec2.hpp>

namespace engine {

struct ScreenMapping {
  static constexpr float kDesignWidth = 1080;
  static constexpr float kMinDesignHeight = 1920;
  static constexpr float kMaxDesignHeight = 2340;

  glm::vec2 windowSize{540, 960};  // window pixels
  glm::vec2 designSize{1080, 1920};
  float scale = 0.5f;         // window pixels per design unit
  glm::vec2 offset{0, 0};     // window pixels from the top left to the design area's top left

  static ScreenMapping ForWindow(glm::vec2 windowPixels);

  // Window pixels (top-left origin, y down) to design units (centre origin, y up) and back.
  glm::vec2 WindowToDesign(glm::vec2 window) const;
  glm::vec2 DesignToWindow(glm::vec2 design) const;
  bool InsideDesign(glm::vec2 window) const;
};

}  // namespace engine

/*
 * Converts between window pixels and centred canvas units through the letterbox, adding or
 * removing half the design size; fractions of a pixel are cut before fitting.
 */
#include "engine/screen.h"

namespace engine {

ScreenMapping ScreenMapping::ForWindow(glm::vec2 windowPixels) {
  ScreenMapping m;
  m.windowSize = windowPixels;
  m.box = Letterbox::Fit({static_cast<int>(windowPixels.x), static_cast<int>(windowPixels.y)});
  return m;
}

glm::vec2 ScreenMapping::WindowToDesign(glm::vec2 window) const {
  return box.PixelsToDesign(window) - box.DesignSize() * 0.5f;
}

glm::vec2 ScreenMapping::DesignToWindow(glm::vec2 design) const {
  return box.DesignToPixels(design + box.DesignSize() * 0.5f);
}

}  // namespace engine

#include "engine/screen.h"

#include <algorithm>

namespace engine {

ScreenMapping ScreenMapping::ForWindow(glm::vec2 windowPixels) {
  ScreenMapping m;
  m.windowSize = glm::max(windowPixels, glm::vec2(1, 1));
  const float aspectHeight = kDesignWidth * m.windowSize.y / m.windowSize.x;
  m.designSize = {kDesignWidth, std::clamp(aspectHeight, kMinDesignHeight, kMaxDesignHeight)};
  m.scale = std::min(m.windowSize.x / m.designSize.x, m.windowSize.y / m.designSize.y);
  m.offset = (m.windowSize - m.designSize * m.scale) * 0.5f;
  return m;
}

glm::vec2 ScreenMapping::WindowToDesign(glm::vec2 window) const {
  const glm::vec2 local = (window - offset) / scale;  // design units from the top left, y down
  return {local.x - designSize.x * 0.5f, designSize.y * 0.5f - local.y};
}

glm::vec2 ScreenMapping::DesignToWindow(glm::vec2 design) const {
  const glm::vec2 local{design.x + designSize.x * 0.5f, designSize.y * 0.5f - design.y};
  return offset + local * scale;
}

bool ScreenMapping::InsideDesign(glm::vec2 window) const {
  const glm::vec2 local = (window - offset) / scale;
  return local.x >= 0 && local.y >= 0 && local.x <= designSize.x && local.y <= designSize.y;
}

}  // namespace engine

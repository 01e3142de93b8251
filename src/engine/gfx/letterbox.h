// Fits the design space into a window: 1080 units wide, 1920 to 2340 high following the window's aspect,
// with bars beyond that range. Pure arithmetic, so input mapping and tests need no window.
#pragma once
#include <glm/vec2.hpp>

#include "engine/gfx/rect.h"

namespace engine {

class Letterbox {
 public:
  static constexpr float kDesignWidth = 1080.0f;
  static constexpr float kMinDesignHeight = 1920.0f;
  static constexpr float kMaxDesignHeight = 2340.0f;

  Letterbox() = default;
  // `size` in pixels of whatever space the result is meant for (window points or drawable pixels).
  static Letterbox Fit(glm::ivec2 size);

  // Design units; the height follows the aspect within its range.
  glm::vec2 DesignSize() const { return designSize_; }
  // The area the design space covers, in pixels from the top left; the rest is bars.
  Rect Viewport() const { return viewport_; }
  // Pixels per design unit.
  float Scale() const { return scale_; }

  // Pixels from the top left <-> design units from the bottom left (y up). Points in the bars map outside
  // 0..DesignSize, which callers treat as a miss.
  glm::vec2 PixelsToDesign(glm::vec2 pixels) const;
  glm::vec2 DesignToPixels(glm::vec2 design) const;

 private:
  glm::vec2 designSize_{kDesignWidth, kMinDesignHeight};
  Rect viewport_{};
  float scale_ = 0.0f;
};

}  // namespace engine

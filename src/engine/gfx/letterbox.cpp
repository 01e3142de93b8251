/*
 * Turns a window size into the scale and centred viewport of the design space, which both mapping
 * functions then use to convert points either way.
 */
#include "engine/gfx/letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox Letterbox::Fit(glm::ivec2 size) {
  Letterbox box;
  if (size.x <= 0 || size.y <= 0) return box;
  float w = static_cast<float>(size.x), h = static_cast<float>(size.y);
  // A 1920x1080 window asks for 607.5 units, which clamps to 1920; the scale becomes 0.5625 and
  // the viewport 608x1080 at x 656.
  float designHeight = std::clamp(kDesignWidth * h / w, kMinDesignHeight, kMaxDesignHeight);
  box.designSize_ = {kDesignWidth, designHeight};
  box.scale_ = std::min(w / kDesignWidth, h / designHeight);
  // Whole pixels keep the bars crisp and the scissor exact.
  float vw = std::round(kDesignWidth * box.scale_), vh = std::round(designHeight * box.scale_);
  box.viewport_ = {std::floor((w - vw) * 0.5f), std::floor((h - vh) * 0.5f), vw, vh};
  return box;
}

glm::vec2 Letterbox::PixelsToDesign(glm::vec2 pixels) const {
  // A box without a size has an empty viewport, and the divisions below would have zero under
  // them.
  if (scale_ <= 0.0f) return {0.0f, 0.0f};
  float x = (pixels.x - viewport_.x) * designSize_.x / viewport_.w;
  float yDown = (pixels.y - viewport_.y) * designSize_.y / viewport_.h;
  return {x, designSize_.y - yDown};
}

glm::vec2 Letterbox::DesignToPixels(glm::vec2 design) const {
  if (scale_ <= 0.0f) return {0.0f, 0.0f};
  return {viewport_.x + design.x * viewport_.w / designSize_.x,
          viewport_.y + (designSize_.y - design.y) * viewport_.h / designSize_.y};
}

}  // namespace engine

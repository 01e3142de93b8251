// One of our own drawn shapes (panels, buttons, badges, shelves, backdrops) filling its node's rectangle.
#pragma once

#include "engine/canvas/graphic.h"
#include "engine/gfx/shape_style.h"

namespace engine {

class Shape : public Graphic {
 public:
  Shape() = default;
  explicit Shape(const ShapeStyle& s) : style(s) {}
  ShapeStyle style;
  void Draw(DrawContext& context) override;
};

}  // namespace engine

// How the renderer draws one of our own shapes (panels, buttons, badges, shelves, backdrops): a rounded box with a
// vertical gradient and optional outline, lip, drop shadow, inner highlight or stripes. The kit owns the values.
#pragma once
#include <glm/vec2.hpp>

#include "engine/gfx/color.h"

namespace engine {

struct CornerRadii {
  float topLeft = 0.0f;
  float topRight = 0.0f;
  float bottomRight = 0.0f;
  float bottomLeft = 0.0f;

  static constexpr CornerRadii All(float r) { return {r, r, r, r}; }
};

enum class ShapeKind : uint8_t {
  RoundedRect,
  Pill,    // radius is half the shorter side
  Circle,  // the largest circle centred in the rectangle
};

// A darker band under the body; the rectangle given to DrawShape includes it, the body sits on top.
struct ShapeLip {
  float height = 0.0f;
  Color color{0, 0, 0, 0};
};

// Drawn first, behind everything; offset in local units with y up, so a drop shadow has a negative y.
struct ShapeShadow {
  Color color{0, 0, 0, 0};
  glm::vec2 offset{0.0f, -8.0f};
  float softness = 12.0f;
  float spread = 0.0f;
};

// A band over the upper part of the body, `color` at its top fading to `bottomAlpha` of it, for the glossy look of
// buttons.
struct ShapeHighlight {
  Color color{1, 1, 1, 0};
  float inset = 6.0f;
  float heightFraction = 0.45f;
  float bottomAlpha = 0.0f;
};

// Diagonal or straight bands of `color` laid over the fill, for striped wallpaper.
struct ShapeStripes {
  Color color{0, 0, 0, 0};
  float period = 80.0f;       // local units from one band to the next
  float duty = 0.5f;          // share of the period the band covers
  float angleDegrees = 0.0f;  // 0: vertical bands
};

struct ShapeStyle {
  ShapeKind kind = ShapeKind::RoundedRect;
  Color top{1, 1, 1, 1};
  Color bottom{1, 1, 1, 1};
  CornerRadii radii{};
  float outlineWidth = 0.0f;  // drawn inside the edge, so the outer size stays the rectangle
  Color outlineColor{0, 0, 0, 1};
  ShapeLip lip{};
  ShapeShadow shadow{};
  ShapeHighlight highlight{};
  ShapeStripes stripes{};

  static constexpr ShapeStyle Flat(Color c, float radius = 0.0f) {
    ShapeStyle s;
    s.top = s.bottom = c;
    s.radii = CornerRadii::All(radius);
    return s;
  }
  static constexpr ShapeStyle Gradient(Color top, Color bottom, float radius = 0.0f) {
    ShapeStyle s;
    s.top = top;
    s.bottom = bottom;
    s.radii = CornerRadii::All(radius);
    return s;
  }
};

}  // namespace engine

// How DrawSprite maps a sprite onto its rectangle: nine-slice borders, partial fills, flips and aspect.
#pragma once
#include <cstdint>

namespace engine {

enum class SpriteFill : uint8_t { None, Horizontal, Vertical, Radial360 };

// Where a fill grows from: for horizontal Left/Right, for vertical Bottom/Top, for radial the side the sweep starts at.
enum class FillOrigin : uint8_t { Left, Right, Bottom, Top };

struct SpriteBorders {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;

  constexpr bool Any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

struct SpriteOptions {
  // Nine-slice borders in sprite pixels; corners keep their size times `borderScale` in local units.
  SpriteBorders slice{};
  float borderScale = 1.0f;
  SpriteFill fill = SpriteFill::None;
  float fillAmount = 1.0f;
  FillOrigin fillOrigin = FillOrigin::Left;
  bool fillClockwise = true;
  bool flipX = false;
  bool flipY = false;
  // Shrinks the rectangle to the sprite's aspect, centred.
  bool preserveAspect = false;
};

}  // namespace engine

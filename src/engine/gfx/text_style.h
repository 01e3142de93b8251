// What a piece of text asks of the layout: face, size, box, alignment, wrapping, shrinking and reveal.
// Sizes are in the caller's units (design units for UI); one unit is one pixel at scale 1.
#pragma once
#include "engine/gfx/color.h"
#include "engine/gfx/font_library.h"

namespace engine {

enum class TextHAlign : uint8_t { Left, Center, Right };
enum class TextVAlign : uint8_t { Top, Middle, Bottom };

struct TextStyle {
  FontWeight weight = FontWeight::Regular;
  float size = 40.0f;
  // Zero leaves that side unbounded; alignment then uses the measured size.
  float maxWidth = 0.0f;
  float maxHeight = 0.0f;
  TextHAlign hAlign = TextHAlign::Center;
  TextVAlign vAlign = TextVAlign::Middle;
  // Word wrap for Latin, any character boundary for Chinese, Japanese and Korean.
  bool wrap = true;
  // A multiple of the face's line skip.
  float lineSpacing = 1.0f;
  // Lowers the size until the text fits the box, not below `minSize`.
  bool shrinkToFit = false;
  float minSize = 30.0f;
  // A text that still does not fit (after shrinking) loses characters from its end for a trailing "...".
  bool ellipsis = false;
  Color color{1, 1, 1, 1};
  bool richText = true;
  // Letter-by-letter reveal: glyphs from this character on are laid out but hidden. Negative shows all.
  int visibleCharacters = -1;
};

}  // namespace engine

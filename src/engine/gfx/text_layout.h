// Laid-out text: glyphs placed in a box whose origin is its top left, x right and y down, in the style's units.
// TextLayouter makes it from a string and a TextStyle without any GL context; the renderer draws it as it is.
#pragma once
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/gfx/color.h"
#include "engine/gfx/font_library.h"
#include "engine/gfx/rect.h"
#include "engine/gfx/rich_text.h"
#include "engine/gfx/text_style.h"

namespace engine {

struct LaidGlyph {
  glm::vec2 pen{};  // on the baseline
  Rect bounds{};    // the ink box at the layout size; (x, y) is its top left
  float advance = 0.0f;
  char32_t cp = 0;
  FontId font = -1;
  Color color{};
  int charIndex = 0;  // among the characters of the text, tags excluded
  int line = 0;
  bool visible = true;
};

// A strikethrough bar over the characters firstChar..lastChar of one line.
struct TextStrike {
  Rect rect{};
  Color color{};
  int firstChar = 0;
  int lastChar = 0;
};

struct TextLayout {
  std::vector<LaidGlyph> glyphs;  // spaces and line breaks take no glyph
  std::vector<TextStrike> strikes;
  int lineCount = 0;
  int characterCount = 0;
  glm::vec2 measuredSize{};       // the text's preferred size at `fontSize`
  glm::vec2 boxSize{};            // the area it is aligned in: the style's bounds where given, else measuredSize
  float fontSize = 0.0f;          // the size chosen, lower than asked after shrink-to-fit
  bool fits = true;               // false when even the smallest size overflows the box
  std::vector<char32_t> missing;  // code points no font has
};

class TextLayouter {
 public:
  explicit TextLayouter(FontLibrary& fonts) : fonts_(fonts) {}

  TextLayout Layout(std::string_view text, const TextStyle& style);

 private:
  TextLayout Ellipsize(const std::vector<RichChar>& chars, const TextStyle& style, int size);
  FontLibrary& fonts_;
};

}  // namespace engine

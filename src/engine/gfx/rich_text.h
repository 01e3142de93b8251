// Turns UTF-8 text with our few tags (<color=...>, <b>, <s> and their closings) into styled code points for the
// text layout. A tag it does not know, or a closing tag with nothing open, stays in the text as written.
#pragma once
#include <string_view>
#include <vector>

#include "engine/gfx/color.h"

namespace engine {

struct RichChar {
  char32_t cp = 0;
  Color color{};
  bool bold = false;
  bool strike = false;
};

// Invalid UTF-8 becomes U+FFFD, one per bad byte. With `tags` false everything is literal.
std::vector<RichChar> ParseRichText(std::string_view utf8, Color base, bool tags);

}  // namespace engine

/*
 * The text is walked once, byte position by byte position, and each decoded code point is stored
 * with the style in force at that moment. At a '<' the text up to the next '>' is offered to the
 * tag handler, which either changes the running style, and the tag is swallowed, or refuses, and
 * the '<' is decoded as ordinary text. Bold and strike are open counts and colours are a stack, so
 * tags of different kinds may close in any order.
 */
#include "engine/gfx/rich_text.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at `i`, advancing it; overlong forms, surrogates and truncation are invalid.
char32_t DecodeUtf8(std::string_view s, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b0 = byte(i);
  if (b0 < 0x80) return ++i, b0;
  int extra = -1;
  if (b0 >= 0xC2 && b0 <= 0xDF) extra = 1;
  if (b0 >= 0xE0 && b0 <= 0xEF) extra = 2;
  if (b0 >= 0xF0 && b0 <= 0xF4) extra = 3;
  // The last continuation byte must lie inside the text: a two-byte lead at the final index has i
  // + 1 == size and is replaced.
  if (extra < 0 || i + extra >= s.size()) return ++i, kReplacement;
  // Keeps the payload bits of the lead byte. For E2 82 AC the mask is 0x0F, leaving 2, and the
  // loop builds 0x82 and then 0x20AC, the euro sign.
  char32_t cp = b0 & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    unsigned char b = byte(i + k);
    if ((b & 0xC0) != 0x80) return ++i, kReplacement;
    cp = cp << 6 | (b & 0x3F);
  }
  constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return ++i, kReplacement;
  i += extra + 1;
  return cp;
}

struct TagState {
  std::vector<Color> colors;
  int bold = 0;
  int strike = 0;
};

// Applies `tag` (the text between '<' and '>') and reports whether it was one of ours.
bool ApplyTag(std::string_view tag, TagState& state) {
  if (tag == "b") return ++state.bold, true;
  if (tag == "s") return ++state.strike, true;
  if (tag == "/b") return state.bold > 0 ? (--state.bold, true) : false;
  if (tag == "/s") return state.strike > 0 ? (--state.strike, true) : false;
  // The base colour at the bottom is never popped, so the parser can rely on back().
  if (tag == "/color") return state.colors.size() > 1 ? (state.colors.pop_back(), true) : false;
  constexpr std::string_view kColor = "color=";
  if (tag.substr(0, kColor.size()) != kColor) return false;
  std::string_view value = tag.substr(kColor.size());
  // The length check keeps a lone quote from counting as both ends.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  auto color = value.starts_with('#') ? Color::FromHex(value) : Color::FromName(value);
  if (!color) return false;
  state.colors.push_back(*color);
  return true;
}

}  // namespace

std::vector<RichChar> ParseRichText(std::string_view utf8, Color base, bool tags) {
  std::vector<RichChar> out;
  out.reserve(utf8.size());
  TagState state;
  state.colors.push_back(base);
  size_t i = 0;
  while (i < utf8.size()) {
    if (tags && utf8[i] == '<') {
      size_t close = utf8.find('>', i + 1);
      // A refusal consumes only the '<', so a tag further on still works: in "< <b>" the first try
      // is " <b", the second is "b".
      if (close != std::string_view::npos && ApplyTag(utf8.substr(i + 1, close - i - 1), state)) {
        i = close + 1;
        continue;
      }
    }
    char32_t cp = DecodeUtf8(utf8, i);
    out.push_back({cp, state.colors.back(), state.bold > 0, state.strike > 0});
  }
  return out;
}

}  // namespace engine

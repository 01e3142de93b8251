/*
 * Turns colour text into Color values, either from hex digits or from a fixed table of names. Text
 * it does not know gives nullopt, so the caller chooses the fallback.
 */
#include "engine/gfx/color.h"

#include <array>
#include <utility>

namespace engine {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
  if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  // Alpha starts at 1, so the seven-character form is opaque.
  std::array<float, 4> channels{0, 0, 0, 1};
  for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
    int hi = HexDigit(text[i]);
    int lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // Two digits make one channel: "80" is 8 * 16 + 0 = 128, about 0.502.
    channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<Color> Color::FromName(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, uint32_t>, 14> kNames{{
      {"white", 0xFFFFFF},
      {"black", 0x000000},
      {"red", 0xFF3B30},
      {"green", 0x4DB528},
      {"blue", 0x2A92EE},
      {"yellow", 0xFFD21F},
      {"orange", 0xFF9416},
      {"purple", 0x8455E8},
      {"pink", 0xFF6FAE},
      {"brown", 0x8B5A2B},
      {"grey", 0x8C8C8C},
      {"gray", 0x8C8C8C},
      {"cyan", 0x3FD8E8},
      {"ink", 0x4A2A17},
  }};
  // The match is exact and case-sensitive: "Red" is not found.
  for (const auto& [key, rgb] : kNames) {
    if (key == name) return Rgb(rgb);
  }
  return std::nullopt;
}

}  // namespace engine

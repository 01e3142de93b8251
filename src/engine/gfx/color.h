// A straight (not premultiplied) RGBA colour in 0..1; the renderer premultiplies it when it writes vertices.
// Alpha doubles as the fade of a whole subtree: callers multiply tints down the tree.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  // 0xRRGGBB with a separate alpha, the way the palette is written.
  static constexpr Color Rgb(uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
  }
  // "#RRGGBB" or "#RRGGBBAA"; anything else is nullopt.
  static std::optional<Color> FromHex(std::string_view text);
  // A few plain names ("red", "white", ...) used by rich-text tags.
  static std::optional<Color> FromName(std::string_view name);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
};

}  // namespace engine

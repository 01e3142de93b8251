// An axis-aligned rectangle in some local space, (x, y) being its minimum corner; with y up that is the bottom left.
#pragma once

#include <algorithm>

#include <glm/vec2.hpp>

namespace engine {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float w = 0.0f;
  float h = 0.0f;

  constexpr float Right() const { return x + w; }
  constexpr float Top() const { return y + h; }
  constexpr glm::vec2 Min() const { return {x, y}; }
  constexpr glm::vec2 Max() const { return {x + w, y + h}; }
  constexpr glm::vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  constexpr bool Empty() const { return w <= 0.0f || h <= 0.0f; }
  // Edges count as inside, so a point on the border of two touching rectangles hits both.
  constexpr bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + w && p.y <= y + h; }
  constexpr Rect Inset(float dx, float dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
  constexpr Rect Intersect(const Rect& o) const {
    const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const float x1 = std::min(Right(), o.Right()), y1 = std::min(Top(), o.Top());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine

/*
 * Tests a world point against a node by taking the point into the node's local space, so a turned
 * or scaled node is still checked as an upright rectangle.
 */
#include "engine/canvas/graphic.h"

#include "engine/node.h"

namespace engine {

namespace {
bool InsideRect(const Node& node, glm::vec2 worldPoint, glm::vec4 padding) {
  const glm::vec3 local = node.InverseTransformPoint({worldPoint, 0});
  Rect r = node.LocalRect();
  r.x -= padding.x;
  r.y -= padding.y;
  // Moving x left already used padding.x, so the width takes both sides: 100 wide with 10 each
  // side runs from -10 to 110.
  r.w += padding.x + padding.z;
  r.h += padding.y + padding.w;
  return r.Contains(glm::vec2(local));
}
}  // namespace

bool Graphic::HitTest(glm::vec2 worldPoint) const { return InsideRect(Host(), worldPoint, raycastPadding); }

bool RectMask::Contains(glm::vec2 worldPoint) const { return InsideRect(Host(), worldPoint, glm::vec4(0)); }

}  // namespace engine

/*
 * Samples a raised quadratic Bezier at even steps of its parameter.
 */
#include "mode3d/rules/arc_path.h"

namespace mode3d {

glm::vec3 GetBezierPoint(float t, glm::vec3 start, glm::vec3 control, glm::vec3 end) {
  const float u = 1 - t;
  return u * u * start + 2 * t * u * control + t * t * end;
}

std::vector<glm::vec3> ArcPath(glm::vec3 from, glm::vec3 to, int segments, float lift) {
  std::vector<glm::vec3> points{from};
  // At t = 0.5 the control point weighs one half, so a lift of 2 raises the curve's middle by 1.
  const glm::vec3 control = (from + to) * 0.5f + glm::vec3(0, lift, 0);
  for (int i = 1; i <= segments; ++i) {
    points.push_back(GetBezierPoint(static_cast<float>(i) / static_cast<float>(segments), from, control, to));
  }
  return points;
}

}  // namespace mode3d

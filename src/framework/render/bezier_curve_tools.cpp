/*
 * Turns scene markers into four control points and evaluates the cubic through their Bernstein
 * weights.
 */
#include "framework/render/bezier_curve_tools.h"

#include "engine/node.h"

namespace larder {

glm::vec3 CubicBezier::Evaluate(float t) const {
  const float u = 1 - t;
  // At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8; t is not clamped.
  return u * u * u * points[0] + 3 * u * u * t * points[1] + 3 * u * t * t * points[2] + t * t * t * points[3];
}

CubicBezier BezierCurveTools::GetBezierCurve() const {
  std::array<const BezierCurvePos*, 4> roles{};
  for (const auto& marker : pointList) {
    if (marker) roles[static_cast<size_t>(marker->posType)] = marker.Get();
  }
  // Dereferences without a check, so call it only for a role known to be filled.
  const auto at = [&](BezierCurvePosType role) { return roles[static_cast<size_t>(role)]->Host().WorldPosition(); };
  const auto* start = roles[static_cast<size_t>(BezierCurvePosType::Start)];
  const auto* end = roles[static_cast<size_t>(BezierCurvePosType::End)];
  if (!start || !end) return {};
  const glm::vec3 p0 = at(BezierCurvePosType::Start);
  const glm::vec3 p3 = at(BezierCurvePosType::End);
  const bool t1 = roles[static_cast<size_t>(BezierCurvePosType::Tangent1)] != nullptr;
  const bool t2 = roles[static_cast<size_t>(BezierCurvePosType::Tangent2)] != nullptr;
  if (t1 && t2) return {{p0, at(BezierCurvePosType::Tangent1), at(BezierCurvePosType::Tangent2), p3}};
  if (t1) {
    const glm::vec3 c = at(BezierCurvePosType::Tangent1);
    // Degree elevation keeps the quadratic's shape: 0, 3, 6 on one axis becomes 0, 2, 4, 6.
    return {{p0, p0 / 3.0f + 2.0f * c / 3.0f, 2.0f * c / 3.0f + p3 / 3.0f, p3}};
  }
  // Also taken with Tangent2 alone. Progress is uneven: from 0 to 1, t = 0.25 gives 0.4375 and t =
  // 0.5 gives 0.5.
  return {{p0, p3, p0, p3}};
}

}  // namespace larder

// A cubic Bézier curve laid out in the scene with marker objects: a Start and an End marker, and up to two
// tangent markers. The island activity walks its markers along one. Markers and tools belong to the scene.
#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/component.h"

namespace larder {

// One cubic segment of four control points.
struct CubicBezier {
  std::array<glm::vec3, 4> points{};
  glm::vec3 Evaluate(float t) const;
};

enum class BezierCurvePosType { Start = 0, End = 1, Tangent1 = 2, Tangent2 = 3 };

class BezierCurvePos : public engine::Component {
 public:
  BezierCurvePosType posType = BezierCurvePosType::Start;
};

class BezierCurveTools : public engine::Component {
 public:
  std::vector<engine::Ref<BezierCurvePos>> pointList;

  // Cubic with both tangents, the quadratic in cubic form with Tangent1 alone, otherwise the straight curve
  // Start, End, Start, End; all zero without a Start or an End. A later marker of a role replaces an earlier one.
  CubicBezier GetBezierCurve() const;
};

}  // namespace larder

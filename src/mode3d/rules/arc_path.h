// The arcs that elements fly along: a quadratic Bezier from one point to another whose middle is raised.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace mode3d {

glm::vec3 GetBezierPoint(float t, glm::vec3 start, glm::vec3 control, glm::vec3 end);
// `segments` + 1 points from `from` to `to`, the control point raised by `lift` over their middle; only
// `from` for no segments.
std::vector<glm::vec3> ArcPath(glm::vec3 from, glm::vec3 to, int segments, float lift);

}  // namespace mode3d

// Path tweens: a node's local (or anchored) position moved along a Catmull-Rom spline through points or along a
// cubic Bezier, at even speed, optionally turned to face the way it goes. Bound to the node.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/tween_runner.h"
#include "engine/node.h"

namespace engine {

enum class PathOrient : uint8_t {
  None,
  // The node's +x axis follows the path in its xy plane (a turn about z), for flat and UI nodes.
  Flat,
  // The node's forward (-z) axis follows the path, y up.
  Look3D,
};

struct PathOptions {
  PathOrient orient = PathOrient::None;
  // How far ahead (fraction of the path) the node looks when oriented.
  float lookAhead = 0.01f;
  // The path starts from where the node is when the delay has passed.
  bool fromCurrent = true;
  // Move the UI anchored position (x, y) instead of the local position.
  bool anchored = false;
};

Tween TweenPath(Node& node, std::vector<glm::vec3> points, float duration, PathOptions options = {});
// start, control1, control2, end; with fromCurrent, `start` is replaced by the node's position.
Tween TweenBezier(Node& node, glm::vec3 start, glm::vec3 control1, glm::vec3 control2, glm::vec3 end, float duration,
                  PathOptions options = {});

}  // namespace engine

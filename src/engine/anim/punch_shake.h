// Punches and shakes of a node's local position, scale or euler rotation: they wobble about the value the node
// has when they begin and end exactly on it. A punch swings towards `punch` and back, `vibrato` half-swings in
// all, the swings back scaled by `elasticity` (0: never past the start, 1: as far the other way). A shake jumps
// between random offsets within `strength`, about `vibrato` a second, drawn from the game's generator when the
// shake is made. Bound to the node. A second wobble begun over a running one would take the displaced value as
// its rest, so complete the first (Kill(true)) before starting another on the same channel.
#pragma once

#include <glm/vec3.hpp>

#include "engine/anim/tween_runner.h"
#include "engine/node.h"
#include "engine/random.h"

namespace engine {

enum class NodeChannel : uint8_t { Position, Scale, Euler };

Tween Punch(Node& node, NodeChannel channel, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
// With `fadeOut` the offsets shrink to nothing towards the end.
Tween Shake(Node& node, NodeChannel channel, glm::vec3 strength, float duration, Random& random, int vibrato = 10,
            bool fadeOut = true);

}  // namespace engine

// Tweens of the common node properties. Each is bound to its node: it dies silently when the node is destroyed,
// and TweenRunner::KillTweensOf(node) stops it. Values start from the node's own when the delay has passed.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/tween_runner.h"
#include "engine/node.h"

namespace engine {

class AlphaGroup;

Tween TweenPosition(Node& node, glm::vec3 to, float duration);
Tween TweenAnchored(Node& node, glm::vec2 to, float duration);
Tween TweenScale(Node& node, glm::vec3 to, float duration);
Tween TweenScale(Node& node, float to, float duration);
// Euler angles in degrees, interpolated as numbers, so 0 to 720 turns twice. The start is read back from the
// node's rotation (within -180..180); set From or SetRelative for exact turns.
Tween TweenEuler(Node& node, glm::vec3 degrees, float duration);
Tween TweenRotation(Node& node, glm::quat to, float duration);
// The node's AlphaGroup (added when missing).
Tween TweenAlpha(Node& node, float to, float duration);
// Any alpha, through callbacks; bound to `owner`, typically the component that draws.
Tween TweenAlpha(Component& owner, std::function<float()> get, std::function<void(float)> set, float to,
                 float duration);

}  // namespace engine

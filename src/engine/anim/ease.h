// The easing functions of tweens and keyframe segments: each maps progress 0..1 to an eased 0..1 (Back and
// Elastic overshoot on the way). Plain functions, owned by nobody.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class Ease : uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InQuart,
  OutQuart,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
  OutElastic,
  InOutElastic,
};

// Exactly 0 at t = 0 and 1 at t = 1 for every ease; t is clamped to 0..1.
float EaseValue(Ease ease, float t);
// The ease of a name such as "OutBack" (as written in clip files).
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

}  // namespace engine

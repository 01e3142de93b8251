// A keyframed curve of one float over time: the track of a clip, or a custom ease for a tween (over 0..1).
// Each segment takes its shape from the key that opens it: an ease between the two values, a Hermite spline
// with the keys' tangents, or a step that holds the first value. Values are plain data, copied freely.
#pragma once

#include <vector>

#include "engine/anim/ease.h"

namespace engine {

enum class KeyShape : uint8_t { Ease, Hermite, Step };

struct Keyframe {
  float time = 0;
  float value = 0;
  KeyShape shape = KeyShape::Ease;
  Ease ease = Ease::Linear;
  // Slopes in value per second; the out tangent shapes the segment after this key, the in tangent the one before.
  float inTangent = 0;
  float outTangent = 0;
};

class Curve {
 public:
  Curve() = default;

  // Keys are kept in time order; a key at the time of an existing one replaces it.
  Curve& Add(Keyframe key);
  Curve& Add(float time, float value, Ease ease = Ease::Linear);
  Curve& AddHermite(float time, float value, float inTangent, float outTangent);
  Curve& AddStep(float time, float value);

  // Holds the first value before the first key and the last after the last; 0 without keys.
  float Evaluate(float time) const;

  bool Empty() const { return keys_.empty(); }
  const std::vector<Keyframe>& Keys() const { return keys_; }
  float StartTime() const { return keys_.empty() ? 0 : keys_.front().time; }
  float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine

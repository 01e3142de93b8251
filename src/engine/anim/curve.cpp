/*
 * Keeps keys sorted as they are added, so that evaluation can find a segment by binary search. The
 * shorthand adders build a Keyframe and pass it to the one Add that keeps the order.
 */
#include "engine/anim/curve.h"

#include <algorithm>

namespace engine {

Curve& Curve::Add(Keyframe key) {
  auto it =
      std::lower_bound(keys_.begin(), keys_.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
  // The comparison is exact: times that differ by a hair stay two keys.
  if (it != keys_.end() && it->time == key.time) {
    *it = key;
  } else {
    keys_.insert(it, key);
  }
  return *this;
}

Curve& Curve::Add(float time, float value, Ease ease) {
  return Add(Keyframe{.time = time, .value = value, .shape = KeyShape::Ease, .ease = ease});
}

Curve& Curve::AddHermite(float time, float value, float inTangent, float outTangent) {
  return Add(Keyframe{
      .time = time, .value = value, .shape = KeyShape::Hermite, .inTangent = inTangent, .outTangent = outTangent});
}

Curve& Curve::AddStep(float time, float value) {
  return Add(Keyframe{.time = time, .value = value, .shape = KeyShape::Step});
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // A number that gets here lies strictly between the first and last times, so both neighbours
  // exist. On a key's own time that key becomes `a`, so a step shows its new value at once.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  const float span = b.time - a.time;
  const float u = span > 0 ? (time - a.time) / span : 1;
  switch (a.shape) {
    case KeyShape::Step:
      return a.value;
    case KeyShape::Ease:
      return a.value + (b.value - a.value) * EaseValue(a.ease, u);
    case KeyShape::Hermite: {
      const float u2 = u * u, u3 = u2 * u;
      const float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
      // Tangents are per second but u runs 0..1, hence the factor span: over 0.5 s a slope of 4
      // enters as 2.
      return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
    }
  }
  return a.value;
}

}  // namespace engine

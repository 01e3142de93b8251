/*
 * Turns progress into eased progress with one formula per ease, and translates eases to and from
 * their names. The name table is indexed by the enum's numeric value in both directions.
 */
#include "engine/anim/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;

// Four pieces of one parabola, shifted and lifted so that neighbours meet at 1. At t = 1/2.75 the
// first gives 1, and the second gives 0.25 + 0.75 = 1 as well.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Must keep the order of Ease; a new ease needs its name at the same position.
constexpr std::array<std::string_view, 17> kNames{
    "Linear",  "InSine",   "OutSine", "InOutSine", "InQuad",    "OutQuad",   "InOutQuad",  "InCubic",     "OutCubic",
    "InQuart", "OutQuart", "InBack",  "OutBack",   "InOutBack", "OutBounce", "OutElastic", "InOutElastic"};

}  // namespace

float EaseValue(Ease ease, float t) {
  // The ends are answered before the formulas because some only come near them: OutElastic would
  // give about 1.0005 at t = 1.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float u = 1 - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - u * u;
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * u * u;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - u * u * u;
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart:
      return 1 - u * u * u * u;
    case Ease::InBack:
      return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack:
      return 1 - ((kBack + 1) * u * u * u - kBack * u * u);
    case Ease::InOutBack: {
      constexpr float c = kBack * 1.525f;
      if (t < 0.5f) return (4 * t * t * ((c + 1) * 2 * t - c)) / 2;
      // v runs from -1 to 0 over the second half; both halves give 0.5 in the middle.
      const float v = 2 * t - 2;
      return (v * v * ((c + 1) * v + c) + 2) / 2;
    }
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::OutElastic:
      return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1;
    case Ease::InOutElastic: {
      constexpr float c = 2 * kPi / 4.5f;
      // The offset makes the sine -1 at t = 0.5, so both branches meet at 0.5.
      const float s = std::sin((20 * t - 11.125f) * c);
      return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * s) / 2 : std::pow(2.0f, -20 * t + 10) * s / 2 + 1;
    }
  }
  return t;
}

std::optional<Ease> EaseFromName(std::string_view name) {
  // The match is exact, including case.
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<Ease>(i);
  }
  return std::nullopt;
}

std::string_view EaseName(Ease ease) {
  const auto i = static_cast<size_t>(ease);
  // A value outside the table is named Linear, in line with EaseValue, which returns t for it.
  return i < kNames.size() ? kNames[i] : std::string_view("Linear");
}

}  // namespace engine

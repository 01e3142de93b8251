// A per-node opacity that applies to the node and everything under it: the draw pass multiplies what it draws
// by EffectiveAlpha(). Clips animate it through the "alpha" channel; a node without one gets one on first use.
#pragma once

#include "engine/anim/animatable.h"
#include "engine/component.h"

namespace engine {

class AlphaGroup final : public Component, public Animatable {
 public:
  explicit AlphaGroup(float alpha = 1) : alpha_(Clamp(alpha)) {}

  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = Clamp(alpha); }
  // This group's alpha times that of every group above it.
  float EffectiveAlpha() const;
  // The product of the groups on `node` and its ancestors; 1 where there are none.
  static float AlphaOf(const Node& node);

  std::optional<float> AnimatedFloat(std::string_view name) const override;
  void SetAnimatedFloat(std::string_view name, float value) override;

 private:
  static float Clamp(float a) { return a < 0 ? 0 : (a > 1 ? 1 : a); }
  float alpha_;
};

}  // namespace engine

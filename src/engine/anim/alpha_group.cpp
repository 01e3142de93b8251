/*
 * Multiplies opacities up the node tree on each call, caching nothing: 0.5 on a node and 0.4 on
 * its parent give 0.2.
 */
#include "engine/anim/alpha_group.h"

#include "engine/node.h"

namespace engine {

float AlphaGroup::EffectiveAlpha() const { return AlphaOf(Host()); }

float AlphaGroup::AlphaOf(const Node& node) {
  float alpha = 1;
  for (const Node* n = &node; n; n = n->Parent()) {
    if (const auto* group = n->Get<AlphaGroup>()) alpha *= group->alpha_;
  }
  return alpha;
}

std::optional<float> AlphaGroup::AnimatedFloat(std::string_view name) const {
  if (name == "alpha") return alpha_;
  return std::nullopt;
}

void AlphaGroup::SetAnimatedFloat(std::string_view name, float value) {
  // Goes through SetAlpha, so animated values outside 0 to 1 are clamped.
  if (name == "alpha") SetAlpha(value);
}

}  // namespace engine

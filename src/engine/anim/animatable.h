// Implemented by components whose values clips may animate by name: a drawn image's tint, a fill amount, a
// counter. The animator binds a track to the first component of the target node that answers for the name.
#pragma once

#include <optional>
#include <string_view>

#include <glm/vec4.hpp>

namespace engine {

class Animatable {
 public:
  virtual ~Animatable() = default;
  // The current value of a named float property, or nothing when this component has no such property.
  virtual std::optional<float> AnimatedFloat(std::string_view /*name*/) const { return std::nullopt; }
  virtual void SetAnimatedFloat(std::string_view /*name*/, float /*value*/) {}
  // The colour tint, for components that have one.
  virtual std::optional<glm::vec4> AnimatedTint() const { return std::nullopt; }
  virtual void SetAnimatedTint(const glm::vec4& /*tint*/) {}
};

}  // namespace engine

// A sprite on a canvas or in the world, by name: nine-slice, fills and aspect come from SpriteOptions.
#pragma once

#include <string>

#include "engine/canvas/graphic.h"
#include "engine/gfx/sprite_options.h"

namespace engine {

class Image : public Graphic {
 public:
  Image() = default;
  explicit Image(std::string sprite) : sprite_(std::move(sprite)) {}

  const std::string& Sprite() const { return sprite_; }
  void SetSprite(std::string name) {
    if (name != sprite_) resolved_ = false;
    sprite_ = std::move(name);
  }
  SpriteOptions options;
  // The sprite's own pixel size, when something drew it already; used to size to native.
  glm::vec2 nativeSize{0, 0};

  void Draw(DrawContext& context) override;
  // "fill" animates the fill amount.
  std::optional<float> AnimatedFloat(std::string_view name) const override;
  void SetAnimatedFloat(std::string_view name, float value) override;

 private:
  std::string sprite_;
  bool resolved_ = false;
  int spriteIndex_ = -1;
};

}  // namespace engine

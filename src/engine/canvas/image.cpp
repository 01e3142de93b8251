/*
 * Draws a sprite by looking its name up once and then using the stored index, until SetSprite
 * gives a different name.
 */
#include "engine/canvas/image.h"

#include "engine/canvas/draw_context.h"
#include "engine/node.h"

namespace engine {

void Image::Draw(DrawContext& context) {
  if (sprite_.empty()) return;
  Renderer& r = context.GetRenderer();
  if (!resolved_) {
    const SpriteId id = r.FindSprite(sprite_);
    spriteIndex_ = id.index;
    resolved_ = true;
    const glm::ivec2 size = r.SpriteSize(id);
    nativeSize = {size.x, size.y};
  }
  // A negative index draws nothing. The name counts as resolved by then, so the lookup is not
  // repeated every frame.
  if (spriteIndex_ < 0) return;
  r.DrawSprite(SpriteId{spriteIndex_}, Host().WorldMatrix(), Host().LocalRect(), context.Tint(color), options);
}

std::optional<float> Image::AnimatedFloat(std::string_view name) const {
  if (name == "fill") return options.fillAmount;
  return std::nullopt;
}

void Image::SetAnimatedFloat(std::string_view name, float value) {
  if (name == "fill") options.fillAmount = value;
}

}  // namespace engine

#include "framework/assets/sprite_mgr.h"

#include "engine/log.h"
#include "engine/node.h"
#include "framework/ports.h"

namespace larder {

const std::string* SpriteMgr::GetSpriteByName(std::string_view name) const {
  for (const auto& sprite : resSprites) {
    if (sprite == name) return &sprite;
  }
  return nullptr;
}

void SpriteMgr::RefreshImageByName(engine::Image& img, std::string_view spritename, bool lockSize) const {
  if (const std::string* sprite = GetSpriteByName(spritename)) {
    img.SetSprite(*sprite);
  } else {
    engine::Log::Warning("{} not find img.node = {}", spritename, img.Host().Name());
  }
  if (lockSize) return;
  // Read from the sprite's file: the size drawing learns is late, and the old sprite's until the next draw.
  if (const auto size = FrameworkPorts::Of(img.GetWorld()).SpriteSize(img.Sprite())) img.Host().SetSize(*size);
}

}  // namespace larder

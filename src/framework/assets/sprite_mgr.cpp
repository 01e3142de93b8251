#include "framework/assets/sprite_mgr.h"

#include "engine/log.h"
#include "engine/node.h"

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
  // The native size is known once the sprite has been drawn; before that the size stays.
  if (!lockSize && img.nativeSize.x > 0 && img.nativeSize.y > 0) img.Host().SetSize(img.nativeSize);
}

}  // namespace larder

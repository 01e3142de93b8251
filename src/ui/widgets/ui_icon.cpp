/*
 * Puts a listed sprite on the host's image and fits the node to it unless its size is locked.
 */
#include "ui/widgets/ui_icon.h"

#include "engine/canvas/image.h"
#include "engine/log.h"
#include "engine/node.h"

namespace larder {

void UIIcon::SetSpriteIdx(int idx) {
  auto* image = Host().Get<engine::Image>();
  if (!image || idx < 0 || idx >= static_cast<int>(resSprites.size())) return;
  spriteidx = idx;
  const std::string& sprite = resSprites[static_cast<size_t>(idx)];
  image->SetSprite(sprite);
  // A native size with a zero side leaves the node's size alone.
  if (!lockSize && image->nativeSize.x > 0 && image->nativeSize.y > 0) Host().SetSize(image->nativeSize);
  engine::Log::Info("sprite name = {}", sprite);
}

}  // namespace larder

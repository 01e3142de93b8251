/*
 * Asks for the sprite's size before touching the image, since a missing size is also how an
 * unknown path shows itself.
 */
#include "framework/assets/load_mgr.h"

#include <string>

#include "engine/log.h"
#include "engine/node.h"
#include "framework/ports.h"

namespace larder {

void LoadMgr::LoadTexture(engine::Image& obj, std::string_view path, bool refreshsize) {
  const auto size = FrameworkPorts::Of(GetWorld()).SpriteSize(path);
  if (!size) {
    engine::Log::Warning("LoadTexture {} not Find", path);
    return;
  }
  obj.SetSprite(std::string(path));
  if (refreshsize) obj.Host().SetSize(*size);
}

}  // namespace larder

// Puts one of the game's sprites, named by its path among them, on an image. Found or made on demand in the
// current scene, and gone with it.
#pragma once

#include <string_view>

#include "engine/canvas/image.h"
#include "framework/core/singleton_temp_mono.h"

namespace larder {

class LoadMgr : public SingletonTempMono<LoadMgr> {
 public:
  // Warns and changes nothing for a path that names no sprite; with refreshsize the image takes the sprite's
  // own size.
  void LoadTexture(engine::Image& obj, std::string_view path, bool refreshsize);
  // Pictures from addresses are not loaded: this does nothing.
  void LoadTextureUrl(engine::Image& /*obj*/, std::string_view /*url*/) {}
};

}  // namespace larder

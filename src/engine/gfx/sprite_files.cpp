#include "engine/gfx/sprite_files.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

namespace engine {

std::optional<glm::ivec2> SpriteFileSize(const std::string& assetsDir, std::string_view name) {
  for (const char* ext : {".webp", ".png"}) {
    const std::string path = fmt::format("{}/sprites/{}{}", assetsDir, name, ext);
    if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
      const glm::ivec2 size{loaded->w, loaded->h};
      SDL_FreeSurface(loaded);
      return size;
    }
  }
  return std::nullopt;
}

}  // namespace engine

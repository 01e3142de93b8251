// A list of sprites, such as a rival's avatar pictures, with a look-up by name. Placed with the scene.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace larder {

class SpriteTools : public engine::Component {
 public:
  std::vector<std::string> sprites;

  // The first sprite of that exact name, or null.
  const std::string* GetSprite(std::string_view spriteName) const {
    for (const auto& sprite : sprites) {
      if (sprite == spriteName) return &sprite;
    }
    return nullptr;
  }
};

}  // namespace larder

// An image that shows one sprite of a list by index, sized to the sprite unless told to keep its size.
// Belongs to the image's node.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

namespace larder {

class UIIcon : public engine::Component {
 public:
  int spriteidx = 0;
  std::vector<std::string> resSprites;
  bool lockSize = false;

  // An index outside the list changes nothing.
  void SetSpriteIdx(int idx);
};

}  // namespace larder

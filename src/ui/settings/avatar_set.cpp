/*
 * Holds the avatar names in one function-local static, built on first use, and tests membership by
 * a linear, case-sensitive comparison.
 */
#include "ui/settings/avatar_set.h"

#include <algorithm>

namespace larder {

const std::vector<std::string>& AvatarSprites() {
  // The order matters: callers show the first entry, "fox", until a stored avatar is applied.
  static const std::vector<std::string> sprites{"fox",   "cat",  "pig",   "dog",   "rabbit", "bear",
                                                "panda", "frog", "tiger", "koala", "lion",   "owl"};
  return sprites;
}

bool AvatarSetPort::HasSprite(std::string_view spriteName) {
  const auto& set = AvatarSprites();
  return std::find(set.begin(), set.end(), spriteName) != set.end();
}

}  // namespace larder

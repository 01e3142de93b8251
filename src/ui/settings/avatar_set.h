// The player's avatar pictures: one named set of sprites, shared by the profile and the generated rivals, so a
// stored avatar name always names one of them. AvatarSetPort answers the records' question of whether a name is
// one of the set.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/ports.h"

namespace larder {

const std::vector<std::string>& AvatarSprites();

class AvatarSetPort final : public AvatarPort {
 public:
  bool HasSprite(std::string_view spriteName) override;
};

}  // namespace larder

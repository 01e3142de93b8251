// The looks both shop page sets share: a section's wooden ribbon and a tile's card, which lays its parts out
// in a row and grows with them.
#pragma once

#include <string>

#include "engine/node.h"

namespace larder {

inline constexpr float kTileWidth = 880;

engine::Node& ShopRibbon(engine::Node& parent, const std::string& title);
engine::Node& ShopCard(engine::Node& parent, const std::string& name);

}  // namespace larder

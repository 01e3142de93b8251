// The shelf templates of the level scene, one per shelf type the levels use: the wooden Normal shelf with three
// slots (and a lock overlay that stays hidden until a level locks it), the Single dispenser with its counter and
// bar, and the Solid crate that disappears once emptied. Each builds its nodes under the node it is given.
#pragma once

#include <glm/vec2.hpp>

#include "engine/node.h"

namespace larder {

struct ShelfSizes {
  static constexpr glm::vec2 kNormal{340, 214};
  static constexpr glm::vec2 kSolid{340, 186};
  static constexpr float kGap = 10;
};

void BuildNormalShelf(engine::Node& root);
void BuildSingleShelf(engine::Node& root);
void BuildSolidShelf(engine::Node& root);

}  // namespace larder

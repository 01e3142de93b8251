// The particle bursts over the board: the merge of a collapsing triple and the burst of a prop. Each is a
// node of its own under `parent` that removes itself when its last particle is gone.
#pragma once

#include <glm/vec3.hpp>

#include "engine/node.h"

namespace mode3d {

void PlayMergeBurst(engine::Node& parent, glm::vec3 world);
void PlayPropBurst(engine::Node& parent, glm::vec3 world);

}  // namespace mode3d

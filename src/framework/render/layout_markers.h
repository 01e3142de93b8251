// Components with no behaviour of their own that scenes place to mark a 2D grid, a 3D grid and a mesh holder
// for the authoring of layouts. The scene owns them.
#pragma once

#include "engine/component.h"

namespace larder {

class Grid2DLayout : public engine::Component {};
class Grid3DLayout : public engine::Component {};
class MeshTools : public engine::Component {};

}  // namespace larder

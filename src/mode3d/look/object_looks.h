// The looks of the mode's objects, each one mesh built from generated shapes (an apple is a red sphere with a
// stem and a leaf), centred on the middle of its bounds, with the sprite the HUD shows for it. Built once on
// first use and shared for the life of the process.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/mesh.h"

namespace mode3d {

struct ObjectLook {
  std::string name;
  std::string sprite;
  std::shared_ptr<const engine::Mesh> mesh;
  // How far the mesh reaches below its middle (negative).
  float bottom = 0;
};

// Null for a name with no look.
const ObjectLook* FindLook(std::string_view name);

}  // namespace mode3d

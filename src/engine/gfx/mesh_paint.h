// How the renderer paints a mesh or a line in the 3D pass: the tint, whether light falls on it, its outline;
// and the one light of the pass, a sun with a sky and ground fill. Plain values, owned by whoever draws.
#pragma once

#include <glm/vec3.hpp>

#include "engine/gfx/color.h"

namespace engine {

struct MeshPaint {
  Color tint{1, 1, 1, 1};
  bool lit = true;
  bool outline = false;
  Color outlineColor{1, 0.96f, 0.33f, 1};
  float outlineWidth = 6;  // design units on screen
};

struct LinePaint {
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 1};
  float startWidth = 0.1f;  // world units
  float endWidth = 0.1f;
};

struct MeshLight {
  glm::vec3 towardsLight{0.35f, 0.85f, -0.4f};
  Color color = Color::Rgb(0xFFF1DC);
  Color sky = Color::Rgb(0x7A6E68);
  Color ground = Color::Rgb(0x4A3428);
  float specular = 0.25f;
};

}  // namespace engine

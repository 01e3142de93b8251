// Draws a world in one pass: each camera's world-space graphics (by sorting order, then tree order), then the
// canvases bottom first, applying masks as clips and canvas groups as fades. Reads nothing but the tree.
#pragma once

#include "engine/gfx/renderer.h"
#include "engine/world.h"

namespace engine {

// Sorting order for a graphic drawn by a camera; higher draws later.
class SortingOrder : public Component {
 public:
  int order = 0;
};

class SceneDrawer {
 public:
  static void Draw(World& world, Renderer& renderer);
};

// Per-world drawing settings that game code may change: the reduced render scale and the backdrop colour.
class RenderSettings final : public FrameSystem {
 public:
  static RenderSettings& Of(World& world);
  float renderScale = 1;
  // The graphics quality level: 1 normal, 0 low (the cheat panel switches it).
  int qualityLevel = 1;
  Color clearColor = Color::Rgb(0x2A1A10);
  void Update(World&) override {}
};

}  // namespace engine

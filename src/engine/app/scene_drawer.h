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

// Clips the world graphics under its node to a band of the screen: the design area less `top` units at its top
// and `bottom` units at its bottom. A board kept out of the HUD's bands draws nothing there, whatever moves into
// them (a crate dropping in from above the screen). The nearest clip above a graphic holds.
class WorldClip : public Component {
 public:
  float top = 0;
  float bottom = 0;
  // The clip that holds the graphics of `node`: the nearest enabled one at or above it, none past an enabled
  // NoWorldClip.
  static const WorldClip* Holding(const Node& node);
};

// While enabled, frees the world graphics under its node from every WorldClip above it: a goods the player lifts
// off a clipped board draws whole, over the HUD's band too.
class NoWorldClip : public Component {};

class SceneDrawer {
 public:
  static void Draw(World& world, Renderer& renderer);
};

// Per-world drawing settings that game code may change: the reduced render scale, the quality and the backdrop
// colour.
class RenderSettings final : public FrameSystem {
 public:
  static RenderSettings& Of(World& world);
  // The reduced scale that the render-scale controller chose.
  float renderScale = 1;
  // The quality setting's own scale of the render buffers, applied on top of the controller's.
  float bufferScale = 1;
  // The graphics quality level: 1 normal, 0 low (Renderer::SetQuality says what low leaves out).
  int qualityLevel = 1;
  float DrawScale() const { return renderScale * bufferScale; }
  Color clearColor = Color::Rgb(0x2A1A10);
  void Update(World&) override {}
};

}  // namespace engine

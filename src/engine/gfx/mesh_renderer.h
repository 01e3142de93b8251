// Draws a mesh at its node in the 3D pass of every camera that sees the node's layer, lit by the world's
// MeshLighting; the outline shows while `outline` is on (a selected object). The mesh is shared with whoever
// built it; the renderer only reads it.
#pragma once

#include <memory>

#include "engine/canvas/graphic.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/mesh_paint.h"
#include "engine/world.h"

namespace engine {

// The light of a world's 3D pass; game code sets it with its scene.
class MeshLighting final : public FrameSystem {
 public:
  static MeshLighting& Of(World& world);
  MeshLight light;
  void Update(World&) override {}
};

class MeshRenderer : public Graphic {
 public:
  MeshRenderer() { raycastTarget = false; }
  explicit MeshRenderer(std::shared_ptr<const Mesh> m) : MeshRenderer() { mesh = std::move(m); }

  std::shared_ptr<const Mesh> mesh;
  bool lit = true;
  bool outline = false;
  Color outlineColor{1, 0.9576523f, 0.3254717f, 1};
  float outlineWidth = 6;

  void Draw(DrawContext& context) override;
  bool DrawsInDepthPass() const override { return true; }
};

}  // namespace engine

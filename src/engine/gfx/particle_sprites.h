// Draws the particles of the ParticleEmitter on the same node as sprites: turned towards the eye in a camera's
// 3D view (bursts over the board), or flat in the node's plane on a canvas. Reads the emitter, changes nothing.
#pragma once

#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/gfx/renderer.h"

namespace engine {

class ParticleSprites : public Graphic {
 public:
  ParticleSprites() { raycastTarget = false; }
  bool faceView = true;

  void Draw(DrawContext& context) override;

 private:
  std::vector<SpriteId> sprites_;
};

}  // namespace engine

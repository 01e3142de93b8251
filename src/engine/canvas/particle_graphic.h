// Draws the particles of the emitter on the same node: each as its sprite, or as a soft dot when the emitter
// names no sprites. Works on canvases and in the world alike.
#pragma once

#include <vector>

#include "engine/canvas/graphic.h"

namespace engine {

class ParticleGraphic : public Graphic {
 public:
  ParticleGraphic() { raycastTarget = false; }
  void Draw(DrawContext& context) override;

 private:
  std::vector<int> sprites_;
  bool resolved_ = false;
};

}  // namespace engine

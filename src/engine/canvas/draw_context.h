// What a graphic needs while it draws: the renderer and the alpha of the groups above it. Made by the scene
// drawer for one frame.
#pragma once

#include "engine/gfx/renderer.h"

namespace engine {

class DrawContext {
 public:
  explicit DrawContext(Renderer& renderer) : renderer_(renderer) {}
  Renderer& GetRenderer() { return renderer_; }
  float Alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = a; }
  // A graphic's colour with the inherited fade applied.
  Color Tint(const glm::vec4& c) const { return {c.r, c.g, c.b, c.a * alpha_}; }

 private:
  Renderer& renderer_;
  float alpha_ = 1;
};

}  // namespace engine

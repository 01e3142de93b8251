// Something drawn on a canvas: images, shapes and labels derive from Graphic. A graphic with raycastTarget set
// also catches the pointer, and the topmost one under it decides where a press goes.
#pragma once

#include <glm/glm.hpp>

#include "engine/anim/animatable.h"
#include "engine/component.h"

namespace engine {

class DrawContext;

class Graphic : public Component, public Animatable {
 public:
  glm::vec4 color{1, 1, 1, 1};
  bool raycastTarget = true;
  // Grows (or with negative values shrinks) the area that catches the pointer: left, bottom, right, top.
  glm::vec4 raycastPadding{0};

  virtual void Draw(DrawContext& /*context*/) {}
  // Drawn lit and depth-tested in the 3D pass (meshes, lines): a camera draws these before its flat graphics,
  // since each run of them is depth-tested only within itself.
  virtual bool DrawsInDepthPass() const { return false; }
  // What the graphic would like to be, for layout groups and size fitters; negative means no preference.
  virtual glm::vec2 PreferredSize() const { return {-1, -1}; }
  bool HitTest(glm::vec2 worldPoint) const;

  // Clips may animate the colour of anything drawn.
  std::optional<glm::vec4> AnimatedTint() const override { return color; }
  void SetAnimatedTint(const glm::vec4& tint) override { color = tint; }
};

// Clips drawing and pointer hits of its node's descendants to its node's rectangle.
class RectMask : public Component {
 public:
  bool Contains(glm::vec2 worldPoint) const;
};

}  // namespace engine

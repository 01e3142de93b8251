/*
 * Draws the particles of the emitter on the same node, reading them afresh each frame and keeping
 * only the sprite indices looked up on the first draw.
 */
#include "engine/canvas/particle_graphic.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/anim/particle_emitter.h"
#include "engine/canvas/draw_context.h"
#include "engine/node.h"

namespace engine {

void ParticleGraphic::Draw(DrawContext& context) {
  auto* emitter = Host().Get<ParticleEmitter>();
  if (!emitter) return;
  Renderer& r = context.GetRenderer();
  if (!resolved_) {
    // Indices are stored in the emitter's order, because p.sprite is used as a position in this
    // list.
    for (const auto& name : emitter->Sprites()) sprites_.push_back(r.FindSprite(name).index);
    resolved_ = true;
  }
  const glm::mat4 base = emitter->ParticleToWorld();
  ShapeStyle dot;
  dot.kind = ShapeKind::Circle;
  for (const Particle& p : emitter->Particles()) {
    // Rotating after the translation turns the particle about its own centre, as the box is
    // centred on zero.
    const glm::mat4 model = glm::rotate(glm::translate(base, p.position), glm::radians(p.rotation), {0, 0, 1});
    const Rect box{-p.size * 0.5f, -p.size * 0.5f, p.size, p.size};
    const Color tint = context.Tint(p.color * color);
    // A particle whose sprite is out of range or was not resolved falls back to the dot.
    const int sprite = p.sprite < sprites_.size() ? sprites_[p.sprite] : -1;
    if (sprite >= 0) {
      r.DrawSprite(SpriteId{sprite}, model, box, tint);
    } else {
      dot.top = dot.bottom = tint;
      r.DrawShape(dot, model, box);
    }
  }
}

}  // namespace engine

/*
 * Gives each particle of the host's emitter a model matrix and hands it to the renderer as one
 * tinted sprite quad. The matrix either faces the view or lies in the emitter's plane; sprite ids
 * are cached between draws.
 */
#include "engine/gfx/particle_sprites.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/anim/particle_emitter.h"
#include "engine/canvas/draw_context.h"
#include "engine/node.h"

namespace engine {

void ParticleSprites::Draw(DrawContext& context) {
  auto* emitter = Host().Get<ParticleEmitter>();
  if (!emitter || emitter->Particles().empty()) return;
  Renderer& renderer = context.GetRenderer();
  if (sprites_.size() != emitter->Sprites().size()) {
    sprites_.clear();
    for (const auto& name : emitter->Sprites()) sprites_.push_back(renderer.FindSprite(name));
  }
  if (sprites_.empty()) return;
  const glm::mat4 toWorld = emitter->ParticleToWorld();
  glm::vec3 right{1, 0, 0}, up{0, 1, 0};
  if (faceView) {
    // The view's own axes in world space: the first two rows of any of our view-projections point along them.
    const glm::mat4 vp = renderer.ViewProjection();
    // glm indexes columns first, so this reads row 0; normalising drops the projection's scale.
    right = glm::normalize(glm::vec3(vp[0][0], vp[1][0], vp[2][0]));
    up = glm::normalize(glm::vec3(vp[0][1], vp[1][1], vp[2][1]));
  }
  const glm::vec3 forward = glm::cross(right, up);
  for (const Particle& p : emitter->Particles()) {
    // An index past the end takes the last sprite: 7 of 3 gives 2. The empty check above keeps
    // size() - 1 from wrapping.
    const SpriteId id = sprites_[std::min<size_t>(p.sprite, sprites_.size() - 1)];
    const float a = glm::radians(p.rotation), c = std::cos(a), s = std::sin(a);
    glm::mat4 model(1);
    if (faceView) {
      // Only the x axis is measured, so facing sprites scale evenly; the node's rotation moves
      // their positions without tilting them.
      const float scale = glm::length(glm::vec3(toWorld[0]));
      model[0] = glm::vec4((right * c + up * s) * p.size * scale, 0);
      model[1] = glm::vec4((up * c - right * s) * p.size * scale, 0);
      model[2] = glm::vec4(forward, 0);
      model[3] = toWorld * glm::vec4(p.position, 1);
    } else {
      model = toWorld;
      model = model * glm::mat4(glm::vec4(c * p.size, s * p.size, 0, 0), glm::vec4(-s * p.size, c * p.size, 0, 0),
                                glm::vec4(0, 0, 1, 0), glm::vec4(p.position, 1));
    }
    const glm::vec4 tint = p.color * color;
    // The unit square is centred, so a size of 2 spans -1 to 1 around the particle.
    renderer.DrawSprite(id, model, {-0.5f, -0.5f, 1, 1}, context.Tint(tint));
  }
}

}  // namespace engine

#include "mode3d/effects/board_bursts.h"

#include "engine/anim/particle_emitter.h"
#include "engine/gfx/particle_sprites.h"
#include "engine/world.h"

namespace mode3d {
namespace {

void Play(engine::Node& parent, glm::vec3 world, engine::EmitterSettings settings) {
  engine::World& w = parent.GetWorld();
  engine::Node& node = parent.AddChild("burst");
  node.SetWorldPosition(world);
  auto& emitter = node.Add<engine::ParticleEmitter>(w.Rng(), std::move(settings));
  node.Add<engine::ParticleSprites>();
  engine::Ref<engine::Node> self(&node);
  emitter.OnStopped([self] {
    if (self) self->GetWorld().Destroy(*self.Get());
  });
  emitter.Play();
}

engine::EmitterSettings Burst(int count, float speed, float size) {
  engine::EmitterSettings s;
  s.duration = 0.1f;
  s.bursts = {{0, count}};
  s.lifetime = {0.45f, 0.8f};
  s.speed = {speed * 0.6f, speed};
  s.coneDegrees = 80;
  s.flat = false;
  s.gravity = {0, -6, 0};
  s.startSize = {size * 0.7f, size};
  s.endSize = {0, size * 0.2f};
  s.rotationSpeed = {-360, 360};
  s.space = engine::ParticleSpace::World;
  s.maxParticles = count;
  return s;
}

}  // namespace

void PlayMergeBurst(engine::Node& parent, glm::vec3 world) {
  engine::EmitterSettings s = Burst(18, 4.5f, 0.32f);
  s.sprites = {"star"};
  s.startColor = {1, 1, 1, 1};
  s.endColor = {1, 0.9f, 0.5f, 0};
  Play(parent, world, std::move(s));
}

void PlayPropBurst(engine::Node& parent, glm::vec3 world) {
  engine::EmitterSettings s = Burst(14, 3.5f, 0.28f);
  s.sprites = {"star", "lightning"};
  s.startColor = {1, 0.85f, 0.4f, 1};
  s.endColor = {1, 0.5f, 0.2f, 0};
  Play(parent, world, std::move(s));
}

}  // namespace mode3d

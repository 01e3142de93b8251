/*
 * Builds short-lived sprite effects for the board out of engine emitters. A Create call makes a
 * child node and adds the drawing component, the effect and its emitters; a later Play starts
 * them. The one-shot effects also arrange their own removal, either when an emitter reports that
 * it has stopped or after a fixed delay, so the caller has nothing to clean up. The glow instead
 * loops until Stop. Emitters draw from the world's random generator unless handed another.
 */
#include "mode3d/effects/particles.h"

#include <string>

#include <glm/geometric.hpp>

#include "engine/gfx/particle_sprites.h"
#include "engine/world.h"

namespace mode3d {
namespace {

engine::EmitterSettings Burst(int count, float speed, float size, std::vector<std::string> sprites, glm::vec4 from,
                              glm::vec4 to) {
  // One volley of `count` particles at time 0, pulled down by gravity and shrinking as they age.
  // Speeds and sizes spread below the given values: speed 4.5 and size 0.32 give 2.7 to 4.5 and
  // 0.224 to 0.32, with end sizes from 0 to 0.064.
  engine::EmitterSettings s;
  s.sprites = std::move(sprites);
  s.startColor = from;
  s.endColor = to;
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
  // The volley is the whole output, so the cap equals its count; a lower cap would cut the burst
  // short.
  s.maxParticles = count;
  return s;
}

// A node of its own at `world` under `parent`, drawing the particles of the emitters added to it.
engine::Node& EffectNode(engine::Node& parent, const char* name, glm::vec3 world) {
  engine::Node& node = parent.AddChild(name);
  node.SetWorldPosition(world);
  node.Add<engine::ParticleSprites>();
  return node;
}

// With `random` null the emitter draws from the world's generator; the glow passes its own so as
// to leave that sequence alone.
engine::ParticleEmitter& Emitter(engine::Node& node, engine::EmitterSettings settings,
                                 engine::Random* random = nullptr) {
  return node.Add<engine::ParticleEmitter>(random ? *random : node.GetWorld().Rng(), std::move(settings));
}

// The wait runs on the effect itself. The Ref is empty if the node has gone by then, so an earlier
// removal is harmless.
void DestroyAfter(engine::Component& effect, float seconds) {
  engine::Ref<engine::Node> node(&effect.Host());
  effect.Delay(seconds, [node] {
    if (node) node->GetWorld().Destroy(*node.Get());
  });
}

// The effect's node goes once the emitter's last particle has.
void GoWhenStopped(engine::ParticleEmitter& emitter) {
  engine::Ref<engine::Node> node(&emitter.Host());
  emitter.OnStopped([node] {
    if (node) node->GetWorld().Destroy(*node.Get());
  });
}

}  // namespace

CombinationParticle& CombinationParticle::Create(engine::Node& parent, glm::vec3 world) {
  engine::Node& node = EffectNode(parent, "CombinationParticle", world);
  auto& effect = node.Add<CombinationParticle>();
  effect.particle = &Emitter(node, Burst(18, 4.5f, 0.32f, {"star"}, {1, 1, 1, 1}, {1, 0.9f, 0.5f, 0}));
  return effect;
}

void CombinationParticle::Play() {
  engine::ParticleEmitter* emitter = particle.Get();
  if (!emitter) return;
  // Hooked up before Play, so that the stop cannot come before there is a callback to hear it.
  GoWhenStopped(*emitter);
  emitter->Play();
}

ExplodeParticle& ExplodeParticle::Create(engine::Node& parent, glm::vec3 world) {
  engine::Node& node = EffectNode(parent, "ExplodeParticle", world);
  auto& effect = node.Add<ExplodeParticle>();
  effect.explodeParticle =
      &Emitter(node, Burst(14, 3.5f, 0.28f, {"star", "lightning"}, {1, 0.85f, 0.4f, 1}, {1, 0.5f, 0.2f, 0}));
  return effect;
}

void ExplodeParticle::Play() {
  if (engine::ParticleEmitter* emitter = explodeParticle.Get()) emitter->Play();
  // Particles live at most 0.8 seconds after the burst, so the 1.5 seconds let them fade before
  // the node goes.
  DestroyAfter(*this, kLife);
}

GlowParticle& GlowParticle::Create(engine::Node& object) {
  engine::Node& node = object.AddChild("glow");
  node.Add<engine::ParticleSprites>();
  auto& glow = node.Add<GlowParticle>();
  engine::EmitterSettings rise;
  rise.duration = 1;
  rise.loop = true;
  // At 5 a second, living at most 1.1 seconds, about 6 sparkles are alive at once, under the cap
  // of 8.
  rise.rate = 5;
  rise.lifetime = {0.7f, 1.1f};
  rise.speed = {0.4f, 0.7f};
  rise.coneDegrees = 25;
  rise.flat = false;
  rise.radius = 0.35f;
  rise.startSize = {0.12f, 0.18f};
  rise.endSize = {0, 0.04f};
  rise.startColor = {1, 0.95f, 0.6f, 0.9f};
  rise.endColor = {1, 0.8f, 0.3f, 0};
  rise.sprites = {"star"};
  rise.space = engine::ParticleSpace::World;
  rise.maxParticles = 8;
  glow.glowParticle1 = &Emitter(node, rise, &glow.random_);
  // Starts as a copy of `rise`, so the loop, radius and fade are shared and the lines below set
  // just what differs. A change to `rise` after this point would not reach the twinkle.
  engine::EmitterSettings twinkle = rise;
  twinkle.rate = 2;
  twinkle.speed = {0.05f, 0.15f};
  twinkle.startSize = {0.2f, 0.26f};
  twinkle.startColor = {1, 1, 1, 0.8f};
  twinkle.maxParticles = 4;
  glow.glowParticle2 = &Emitter(node, twinkle, &glow.random_);
  return glow;
}

void GlowParticle::Play() {
  if (glowParticle1) glowParticle1->Play();
  if (glowParticle2) glowParticle2->Play();
}

void GlowParticle::Stop() {
  if (glowParticle1) glowParticle1->Stop(true);
  if (glowParticle2) glowParticle2->Stop(true);
}

RocketBaozhaParticle& RocketBaozhaParticle::Create(engine::Node& parent, glm::vec3 world) {
  engine::Node& node = EffectNode(parent, "RocketBaozhaParticle", world);
  auto& effect = node.Add<RocketBaozhaParticle>();
  effect.explodeParticle1 =
      &Emitter(node, Burst(12, 4, 0.3f, {"lightning"}, {1, 0.7f, 0.3f, 1}, {0.9f, 0.3f, 0.1f, 0}));
  engine::EmitterSettings smoke = Burst(8, 1.5f, 0.45f, {"star"}, {1, 1, 1, 0.7f}, {0.8f, 0.8f, 0.8f, 0});
  // Overrides the burst's downward pull, so the smoke drifts up while the sparks fall.
  smoke.gravity = {0, 1, 0};
  effect.explodeParticle2 = &Emitter(node, std::move(smoke));
  return effect;
}

void RocketBaozhaParticle::Play(std::function<void()> finishAction) {
  if (explodeParticle1) explodeParticle1->Play();
  if (explodeParticle2) explodeParticle2->Play();
  engine::Ref<engine::Node> node(&Host());
  // The callback runs before the node is destroyed, and the node is checked afterwards because the
  // callback may itself have removed it.
  Delay(kDelay, [node, finishAction = std::move(finishAction)] {
    if (finishAction) finishAction();
    if (node) node->GetWorld().Destroy(*node.Get());
  });
}

FlyToTargetParticle& FlyToTargetParticle::Create(engine::Node& parent, glm::vec3 world) {
  engine::Node& node = EffectNode(parent, "FlyToTargetParticle", world);
  auto& effect = node.Add<FlyToTargetParticle>();
  engine::EmitterSettings s;
  s.duration = 0.4f;
  s.rate = 30;
  // Both ends are equal so that one speed fits every spark: Play divides the distance by this
  // lifetime.
  s.lifetime = {0.6f, 0.6f};
  s.coneDegrees = 6;
  s.flat = false;
  s.startSize = {0.14f, 0.2f};
  s.endSize = {0.05f, 0.08f};
  s.startColor = {1, 0.95f, 0.6f, 1};
  s.endColor = {1, 0.85f, 0.4f, 0.2f};
  s.sprites = {"star"};
  s.space = engine::ParticleSpace::World;
  s.maxParticles = 16;
  effect.flyParticle = &Emitter(node, std::move(s));
  return effect;
}

void FlyToTargetParticle::Play(const std::vector<engine::Ref<engine::Node>>& targets) {
  engine::ParticleEmitter* emitter = flyParticle.Get();
  if (!emitter) return;
  // The emitter's settings are fixed once it is made: it is made again aimed at the target.
  engine::EmitterSettings s = emitter->Settings();
  for (const auto& target : targets) {
    if (!target) continue;
    const glm::vec3 way = target->WorldPosition() - Host().WorldPosition();
    const float length = glm::length(way);
    // A target on top of the effect has no direction to normalise, so the defaults stay. Otherwise
    // a spark covers the distance in exactly its lifetime: 3 units over 0.6 seconds is a speed of
    // 5.
    if (length > 1e-4f) {
      s.direction = way / length;
      s.speed = {length / s.lifetime.max, length / s.lifetime.max};
    }
    break;
  }
  GetWorld().Destroy(*emitter);
  auto& aimed = Emitter(Host(), std::move(s));
  flyParticle = &aimed;
  GoWhenStopped(aimed);
  aimed.Play();
}

}  // namespace mode3d

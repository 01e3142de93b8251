// The particle effects over the board, each on a node of its own under the parent it is made in: the merge of a
// collapsing triple (CombinationParticle), the burst of a prop (ExplodeParticle), the glow of a prop or key
// lying on the heap (GlowParticle), the blast where a flying rocket strikes (RocketBaozhaParticle) and a stream
// of sparks aimed at given points (FlyToTargetParticle).
#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/particle_emitter.h"
#include "engine/component.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/ref.h"

namespace mode3d {

class CombinationParticle final : public engine::Component {
 public:
  engine::Ref<engine::ParticleEmitter> particle;

  static CombinationParticle& Create(engine::Node& parent, glm::vec3 world);
  // Plays once; the effect goes when its last particle has.
  void Play();
};

class ExplodeParticle final : public engine::Component {
 public:
  static constexpr float kLife = 1.5f;
  engine::Ref<engine::ParticleEmitter> explodeParticle;

  static ExplodeParticle& Create(engine::Node& parent, glm::vec3 world);
  // Plays the burst; the effect goes 1.5 seconds later.
  void Play();
};

// Sparkles rising about the object while it can be tapped. Draws from a generator of its own, so that a glow
// never changes how a seeded round falls out.
class GlowParticle final : public engine::Component {
 public:
  engine::Ref<engine::ParticleEmitter> glowParticle1;
  engine::Ref<engine::ParticleEmitter> glowParticle2;

  // On a child "glow" of `object`.
  static GlowParticle& Create(engine::Node& object);
  void Play();
  // Stops both and clears what they showed.
  void Stop();

 private:
  engine::Random random_{7};
};

class RocketBaozhaParticle final : public engine::Component {
 public:
  static constexpr float kDelay = 1.5f;
  engine::Ref<engine::ParticleEmitter> explodeParticle1;
  engine::Ref<engine::ParticleEmitter> explodeParticle2;

  static RocketBaozhaParticle& Create(engine::Node& parent, glm::vec3 world);
  // Plays both; `finishAction` runs 1.5 seconds later, and the effect goes with it.
  void Play(std::function<void()> finishAction = {});
};

class FlyToTargetParticle final : public engine::Component {
 public:
  engine::Ref<engine::ParticleEmitter> flyParticle;

  static FlyToTargetParticle& Create(engine::Node& parent, glm::vec3 world);
  // Sends its sparks towards the targets (the first that still exists) and goes when the last has landed.
  void Play(const std::vector<engine::Ref<engine::Node>>& targets);
};

}  // namespace mode3d

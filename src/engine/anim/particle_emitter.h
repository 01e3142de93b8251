// One particle emitter: bursts and a steady rate of sprites that fly, fall, turn, grow and fade over their
// lifetime. It lives on a node and steps in its update (so an inactive node's particles stand still); every
// draw of chance comes from the game's generator passed in, in a fixed order, so a seed repeats a run exactly.
// It only computes: the draw pass reads Particles() and draws each as a quad.
//
// In local space the particles move with the node and are placed in its own units, which for a UI node are
// its rectangle's units (pivot at the origin); in world space they stay where they were emitted.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/random.h"

namespace engine {

struct ParticleRange {
  float min = 0;
  float max = 0;
};

struct ParticleBurst {
  float time = 0;  // into the emission cycle
  int count = 0;
};

enum class ParticleSpace : uint8_t { Local, World };

struct EmitterSettings {
  float duration = 1;  // one emission cycle, seconds
  bool loop = false;
  float rate = 0;  // particles a second over the cycle
  std::vector<ParticleBurst> bursts;
  ParticleRange lifetime{1, 1};
  ParticleRange speed{100, 100};
  glm::vec3 direction{0, 1, 0};
  float coneDegrees = 0;  // half the spread about `direction`
  bool flat = true;       // spread within the xy plane (UI and 2D), else in a 3D cone
  float radius = 0;       // emitted from a disc of this radius in the xy plane, else from the origin
  glm::vec3 gravity{0};   // in the particles' space
  ParticleRange startSize{10, 10};
  ParticleRange endSize{10, 10};
  glm::vec4 startColor{1};
  glm::vec4 endColor{1};
  ParticleRange startRotation{0, 0};  // degrees
  ParticleRange rotationSpeed{0, 0};  // degrees a second
  std::vector<std::string> sprites;   // one picked per particle
  int maxParticles = 100;
  ParticleSpace space = ParticleSpace::Local;
  bool playOnEnable = false;
  bool unscaledTime = false;
};

// What the draw pass reads first, then the motion state.
struct Particle {
  glm::vec3 position{0};
  float size = 0;
  float rotation = 0;  // degrees about the view axis
  glm::vec4 color{1};
  uint16_t sprite = 0;  // index into the emitter's Sprites()
  glm::vec3 velocity{0};
  float age = 0;
  float lifetime = 1;
  float startSize = 0;
  float endSize = 0;
  float rotationSpeed = 0;
};

class ParticleEmitter final : public Component {
 public:
  ParticleEmitter(Random& random, EmitterSettings settings);

  // Starts a new emission cycle; bursts at its start come out at once.
  void Play();
  // Ends emission; live particles play out unless cleared.
  void Stop(bool clear = false);
  bool IsEmitting() const { return emitting_; }
  // Emitting or still showing particles.
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  // Called once per play, in the update in which the last particle has died after emission ended.
  void OnStopped(std::function<void()> callback) { onStopped_ = std::move(callback); }

  std::span<const Particle> Particles() const { return particles_; }
  const std::vector<std::string>& Sprites() const { return settings_.sprites; }
  ParticleSpace Space() const { return settings_.space; }
  // Takes particle positions to world space: the node's matrix in local space, identity in world space.
  glm::mat4 ParticleToWorld() const;
  const EmitterSettings& Settings() const { return settings_; }

  // Moves the emitter on by `dt` seconds; the update does this with the frame's delta.
  void Step(float dt);

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  void EmitBursts(float from, float to, bool includeFrom);
  void Emit(int count);

  Random* random_;
  EmitterSettings settings_;
  std::vector<Particle> particles_;
  std::function<void()> onStopped_;
  float clock_ = 0;
  float rateDebt_ = 0;
  bool emitting_ = false;
  bool armed_ = false;  // a play whose stopped event is still to come
};

}  // namespace engine

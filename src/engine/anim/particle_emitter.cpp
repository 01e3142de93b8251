/*
 * Simulates particles step by step: Step ages and moves the living ones, then advances the
 * emission clock and adds new ones, and last reports the end of a play. Play resets the clock and
 * arms that report; Stop only ends emission, so the report waits for a later Step. Bursts and the
 * steady rate both feed Emit, which draws the random values and enforces the particle limit.
 */
#include "engine/anim/particle_emitter.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/node.h"
#include "engine/world.h"

namespace engine {
namespace {

// A looping emitter under a huge step runs this many cycles at most.
constexpr int kMaxCyclesPerStep = 16;

float Draw(Random& random, const ParticleRange& r) { return random.Range(r.min, r.max); }

// A unit vector within `degrees` of `axis`.
glm::vec3 InCone(Random& random, glm::vec3 axis, float degrees, bool flat) {
  // A zero direction cannot be normalized, so it falls back to straight up.
  axis = glm::dot(axis, axis) > 0 ? glm::normalize(axis) : glm::vec3(0, 1, 0);
  const float spread = glm::radians(std::clamp(degrees, 0.0f, 180.0f));
  const float a = random.Range(-spread, spread);
  // The flat case turns about z and uses one random draw; the 3D case uses two, so changing `flat`
  // shifts every later draw.
  if (flat) {
    const float c = std::cos(a), s = std::sin(a);
    return {axis.x * c - axis.y * s, axis.x * s + axis.y * c, axis.z};
  }
  const float around = random.Range(0.0f, glm::two_pi<float>());
  // The cross product with the y axis vanishes for an axis along it, so a nearly vertical one is
  // crossed with x instead.
  const glm::vec3 side = std::abs(axis.y) < 0.99f ? glm::normalize(glm::cross(axis, glm::vec3(0, 1, 0)))
                                                  : glm::normalize(glm::cross(axis, glm::vec3(1, 0, 0)));
  const glm::vec3 tilted = glm::angleAxis(a, side) * axis;
  return glm::angleAxis(around, axis) * tilted;
}

}  // namespace

ParticleEmitter::ParticleEmitter(Random& random, EmitterSettings settings)
    : random_(&random), settings_(std::move(settings)) {
  settings_.duration = std::max(settings_.duration, 0.0f);
  settings_.maxParticles = std::max(settings_.maxParticles, 0);
  particles_.reserve(static_cast<size_t>(std::min(settings_.maxParticles, 1024)));
}

void ParticleEmitter::OnEnable() {
  // Enabling the node again in mid-play continues the running cycle instead of restarting it.
  if (settings_.playOnEnable && !emitting_) Play();
}

void ParticleEmitter::OnUpdate() {
  const GameTime& t = GetWorld().Time();
  Step(settings_.unscaledTime ? t.UnscaledDeltaTime() : t.DeltaTime());
}

void ParticleEmitter::Play() {
  emitting_ = true;
  armed_ = true;
  clock_ = 0;
  rateDebt_ = 0;
  // Step takes only bursts later than its starting clock, so those at time 0 must come out here.
  EmitBursts(0, 0, true);
}

void ParticleEmitter::Stop(bool clear) {
  emitting_ = false;
  if (clear) particles_.clear();
}

glm::mat4 ParticleEmitter::ParticleToWorld() const {
  return settings_.space == ParticleSpace::Local ? Host().WorldMatrix() : glm::mat4(1);
}

void ParticleEmitter::Step(float dt) {
  if (dt < 0) dt = 0;
  for (auto& p : particles_) {
    p.age += dt;
    if (p.age >= p.lifetime) continue;
    p.velocity += settings_.gravity * dt;
    p.position += p.velocity * dt;
    p.rotation += p.rotationSpeed * dt;
    const float t = p.lifetime > 0 ? p.age / p.lifetime : 1;
    p.size = p.startSize + (p.endSize - p.startSize) * t;
    p.color = settings_.startColor + (settings_.endColor - settings_.startColor) * t;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  // Emission follows the motion loop, so new particles first appear at age 0, unmoved.
  float remaining = dt;
  // Each pass covers the part of the step that fits the cycle. With duration 1, clock 0.9 and dt
  // 0.3, a looping emitter spends 0.1 s, wraps to 0 and carries 0.2 s into the next pass.
  for (int cycle = 0; emitting_ && cycle < kMaxCyclesPerStep; ++cycle) {
    const float end = clock_ + remaining;
    const float stop = std::min(end, settings_.duration);
    EmitBursts(clock_, stop, false);
    // The fraction is carried over: a rate of 10 at 0.016 s adds 0.16 a step, so the first
    // particle comes on the seventh.
    rateDebt_ += settings_.rate * std::max(0.0f, stop - clock_);
    const int due = static_cast<int>(rateDebt_);
    rateDebt_ -= static_cast<float>(due);
    Emit(due);
    remaining = end - stop;
    clock_ = stop;
    if (clock_ < settings_.duration) break;
    // A cycle of no length ends even when looping, as it would never use up any time.
    if (!settings_.loop || settings_.duration <= 0) {
      emitting_ = false;
      break;
    }
    clock_ = 0;
    // Comes before the break: a step ending exactly on the cycle's end would otherwise lose the
    // bursts at 0.
    EmitBursts(0, 0, true);
    if (remaining <= 0) break;
  }

  if (armed_ && !emitting_ && particles_.empty()) {
    // Cleared before the callback, so that a Play inside it can arm the next report.
    armed_ = false;
    if (onStopped_) {
      const auto callback = onStopped_;  // may destroy this emitter's node, or play again
      callback();
    }
  }
}

void ParticleEmitter::EmitBursts(float from, float to, bool includeFrom) {
  for (const auto& b : settings_.bursts) {
    // The start is normally excluded and the end included, so a burst at 0.5 between steps 0..0.5
    // and 0.5..1 fires once, in the first.
    if ((includeFrom ? b.time >= from : b.time > from) && b.time <= to) Emit(b.count);
  }
}

void ParticleEmitter::Emit(int count) {
  const glm::mat4 world = Host().WorldMatrix();
  // Particles over the limit are dropped, not emitted later.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < settings_.maxParticles; ++i) {
    Random& r = *random_;
    Particle p;
    p.lifetime = std::max(Draw(r, settings_.lifetime), 0.0f);
    const float speed = Draw(r, settings_.speed);
    glm::vec3 dir = InCone(r, settings_.direction, settings_.coneDegrees, settings_.flat);
    if (settings_.radius > 0) {
      const float angle = r.Range(0.0f, glm::two_pi<float>());
      // The root spreads points evenly over the disc's area: a draw of 0.25 lands at half the
      // radius, which encloses a quarter of the area.
      const float dist = settings_.radius * std::sqrt(r.Value());
      p.position = {std::cos(angle) * dist, std::sin(angle) * dist, 0};
    }
    p.startSize = Draw(r, settings_.startSize);
    p.endSize = Draw(r, settings_.endSize);
    p.rotation = Draw(r, settings_.startRotation);
    p.rotationSpeed = Draw(r, settings_.rotationSpeed);
    // With one sprite or none the index stays 0 and no random number is drawn.
    if (settings_.sprites.size() > 1)
      p.sprite = static_cast<uint16_t>(r.Range(0, static_cast<int>(settings_.sprites.size())));
    if (settings_.space == ParticleSpace::World) {
      p.position = glm::vec3(world * glm::vec4(p.position, 1));
      // The 3x3 part leaves out translation, and normalizing keeps the node's scale out of the
      // speed.
      const glm::vec3 turned = glm::mat3(world) * dir;
      dir = glm::dot(turned, turned) > 0 ? glm::normalize(turned) : dir;
    }
    p.velocity = dir * speed;
    p.size = p.startSize;
    p.color = settings_.startColor;
    particles_.push_back(p);
  }
}

}  // namespace engine

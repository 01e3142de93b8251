/*
 * Runs particle emitters in a ticking World and checks how many particles live, where they are and
 * when the stopped callback fires. The ParticleTest fixture owns the random source that Make
 * passes to new emitters, so a test can seed it and repeat a run. Emitters do nothing visible
 * until Play is called; after that Frames moves time, and the particles are read straight from the
 * emitter.
 */
#include <gtest/gtest.h>

#include "engine/anim/particle_emitter.h"
#include "engine/world.h"

using namespace engine;

namespace {

class ParticleTest : public ::testing::Test {
 protected:
  World world;
  Random random{42};
  void SetUp() override { world.Time().SetMaxDelta(10); }
  ParticleEmitter& Make(EmitterSettings settings, Node* parent = nullptr) {
    // Without a parent the emitter's node goes directly under the scene root.
    Node& n = (parent ? *parent : world.SceneRoot()).AddChild("fx");
    return n.Add<ParticleEmitter>(random, std::move(settings));
  }
  void Frames(int n, double dt) {
    for (int i = 0; i < n; ++i) world.Tick(dt);
  }
};

TEST_F(ParticleTest, BurstsRateAndTheCap) {
  // The bursts add up to 17, so the cap of 15 cuts the second one short. A lifetime of 5 s keeps
  // deaths out of the count.
  auto& bursts = Make({.bursts = {{0, 12}, {0.5f, 5}}, .lifetime = {5, 5}, .maxParticles = 15});
  bursts.Play();
  EXPECT_EQ(bursts.Particles().size(), 12u);  // at once
  Frames(1, 0.75);
  EXPECT_EQ(bursts.Particles().size(), 15u);

  auto& rate = Make({.duration = 1, .loop = true, .rate = 10, .lifetime = {10, 10}, .maxParticles = 100});
  rate.Play();
  Frames(10, 0.25);
  // Ten steps of 0.25 s at 10 per second give 25. The particles live 10 s, so the 2 s step below
  // simply adds 20.
  EXPECT_EQ(rate.Particles().size(), 25u);
  Frames(1, 2.0);  // a step over whole cycles keeps the rate
  EXPECT_EQ(rate.Particles().size(), 45u);
}

TEST_F(ParticleTest, ParticlesMoveFadeAndDieThenStoppedFiresOncePerPlay) {
  auto& e = Make({.bursts = {{0, 4}},
                  .lifetime = {1, 1},
                  .speed = {100, 100},
                  .direction = {1, 0, 0},
                  .startSize = {10, 10},
                  .endSize = {30, 30},
                  .startColor = {1, 1, 1, 1},
                  .endColor = {1, 0, 0, 0},
                  .rotationSpeed = {90, 90}});
  int stopped = 0;
  e.OnStopped([&] { ++stopped; });
  e.Play();
  Frames(1, 0.5);
  ASSERT_EQ(e.Particles().size(), 4u);
  // Refers into the emitter's own particles, so it is read before the next tick can move or remove
  // them.
  const Particle& p = e.Particles()[0];
  // Half of the one-second life has passed: 100 units per second gives 50, size is midway between
  // 10 and 30, and 90 degrees per second gives 45.
  EXPECT_FLOAT_EQ(p.position.x, 50);
  EXPECT_FLOAT_EQ(p.size, 20);
  EXPECT_FLOAT_EQ(p.color.a, 0.5f);
  EXPECT_FLOAT_EQ(p.color.g, 0.5f);
  EXPECT_FLOAT_EQ(p.rotation, 45);
  EXPECT_TRUE(e.IsEmitting());  // the cycle lasts a second
  Frames(1, 0.5);
  EXPECT_TRUE(e.Particles().empty());
  EXPECT_FALSE(e.IsAlive());
  // Further ticks after the end must not fire the callback again.
  Frames(3, 0.5);
  EXPECT_EQ(stopped, 1);
  e.Play();
  Frames(3, 0.5);
  EXPECT_EQ(stopped, 2);

  // Inactive nodes stand still and fire nothing.
  e.Play();
  e.Host().SetActive(false);
  // Two seconds is twice the lifetime, so particles that aged while inactive would be gone.
  Frames(4, 0.5);
  EXPECT_EQ(e.Particles().size(), 4u);
  EXPECT_EQ(stopped, 2);
}

TEST_F(ParticleTest, StoppedHandlerMayDestroyTheEmitter) {
  auto& e = Make({.bursts = {{0, 3}}, .lifetime = {0.2f, 0.4f}});
  Ref<Node> host = &e.Host();
  e.OnStopped([&] { world.Destroy(*host); });
  e.Play();
  // The 1.2 s played covers both the longest lifetime of 0.4 s and the default cycle of one
  // second.
  Frames(12, 0.1);
  EXPECT_FALSE(host);
}

TEST_F(ParticleTest, SameSeedSameParticles) {
  const EmitterSettings s{.duration = 1,
                          .rate = 30,
                          .bursts = {{0, 10}},
                          .lifetime = {0.5f, 1.5f},
                          .speed = {50, 150},
                          .coneDegrees = 40,
                          .radius = 20,
                          .gravity = {0, -200, 0},
                          .startSize = {5, 15},
                          .rotationSpeed = {-90, 90},
                          .sprites = {"star", "spark", "coin"}};
  auto run = [&](uint32_t seed) {
    // Seeded before the emitter is made and played, so each run draws from the same starting
    // point.
    random.Seed(seed);
    auto& e = Make(s);
    e.Play();
    Frames(20, 1.0 / 30);
    std::vector<float> trace;
    for (const auto& p : e.Particles())
      trace.insert(trace.end(), {p.position.x, p.position.y, p.size, p.rotation, static_cast<float>(p.sprite)});
    world.Destroy(e.Host());
    Frames(1, 0);
    return trace;
  };
  const auto a = run(7);
  EXPECT_FALSE(a.empty());
  EXPECT_EQ(a, run(7));
  EXPECT_NE(a, run(8));
}

TEST_F(ParticleTest, WorldSpaceStaysBehindLocalSpaceFollowsUiUnitsToo) {
  Node& ui = world.SceneRoot().AddUiChild("canvas");
  ui.SetSizeDelta({1080, 1920});
  auto& local = Make({.bursts = {{0, 8}}, .lifetime = {5, 5}, .speed = {0, 0}, .radius = 50}, &ui);
  local.Host().Place({0.5f, 0.5f}, {200, 0}, {100, 100});
  auto& inWorld = Make({.bursts = {{0, 1}}, .lifetime = {5, 5}, .speed = {10, 10}, .space = ParticleSpace::World});
  inWorld.Host().SetLocalPosition({100, 0, 0});
  local.Play();
  inWorld.Play();
  EXPECT_FLOAT_EQ(inWorld.Particles()[0].position.x, 100);
  // Moved after the burst: a world-space particle keeps the x of 100 it was born with and only its
  // own speed carries it, 10 units in y.
  inWorld.Host().SetLocalPosition({500, 0, 0});
  Frames(1, 1);
  EXPECT_FLOAT_EQ(inWorld.Particles()[0].position.y, 10);
  EXPECT_FLOAT_EQ(inWorld.Particles()[0].position.x, 100);
  EXPECT_EQ(inWorld.ParticleToWorld(), glm::mat4(1));
  // Positions count from the emitter's own node, so its offset of 200 does not show. With speed 0
  // they stay inside the radius of 50, plus a little for rounding.
  for (const auto& p : local.Particles()) EXPECT_LE(glm::length(p.position), 50.001f);
  EXPECT_EQ(local.ParticleToWorld(), local.Host().WorldMatrix());
}

}  // namespace

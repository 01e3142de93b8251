#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

#include "engine/anim/alpha_group.h"
#include "engine/anim/node_tweens.h"
#include "engine/anim/path_tween.h"
#include "engine/anim/punch_shake.h"
#include "engine/anim/tween_runner.h"
#include "engine/world.h"

using namespace engine;

namespace {

class Owner : public Component {};

// Frames of an eighth of a second, exact in binary, with the step cap out of the way.
class TweenTest : public ::testing::Test {
 protected:
  static constexpr double kStep = 0.125;
  World world;
  Node* node = nullptr;
  Owner* owner = nullptr;
  void SetUp() override {
    world.Time().SetMaxDelta(10);
    world.Batch([&] {
      node = &world.SceneRoot().AddChild("node");
      owner = &node->Add<Owner>();
    });
  }
  void Frames(int n, double dt = kStep) {
    for (int i = 0; i < n; ++i) world.Tick(dt);
  }
  TweenRunner& Runner() { return Tweens(world); }
  // A float tween writing into `out`.
  Tween Float(float& out, float from, float to, float duration) {
    return Runner().FromTo<float>(from, to, [&out](const float& v) { out = v; }, duration);
  }
};

TEST(EaseTest, EveryEaseHitsItsEndsAndNamesRoundTrip) {
  for (int i = 0; i <= static_cast<int>(Ease::InOutElastic); ++i) {
    const auto ease = static_cast<Ease>(i);
    SCOPED_TRACE(std::string(EaseName(ease)));
    EXPECT_EQ(EaseValue(ease, 0), 0);
    EXPECT_EQ(EaseValue(ease, 1), 1);
    EXPECT_NEAR(EaseValue(ease, 0.001f), 0, 0.02f);
    EXPECT_NEAR(EaseValue(ease, 0.999f), 1, 0.02f);
    EXPECT_EQ(EaseFromName(EaseName(ease)), ease);
  }
  EXPECT_FALSE(EaseFromName("OutBackwards"));
  // The shapes that overshoot do so on the right side.
  EXPECT_GT(EaseValue(Ease::OutBack, 0.6f), 1);
  EXPECT_LT(EaseValue(Ease::InBack, 0.3f), 0);
  EXPECT_NEAR(EaseValue(Ease::InOutQuad, 0.5f), 0.5f, 1e-6f);
}

TEST(CurveTest, SegmentsTakeTheShapeOfTheKeyThatOpensThem) {
  Curve c;
  c.Add(0, 0, Ease::InQuad).AddStep(1, 10).AddHermite(2, 20, 0, 10).Add(3, 30);
  EXPECT_FLOAT_EQ(c.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 2.5f);  // InQuad
  EXPECT_FLOAT_EQ(c.Evaluate(1.5f), 10);    // step holds
  // Hermite from (2, 20, slope 10) to (3, 30, slope 0): a straight line start, flattened end.
  EXPECT_NEAR(c.Evaluate(2.5f), 26.25f, 1e-4f);
  EXPECT_FLOAT_EQ(c.Evaluate(3), 30);
  EXPECT_FLOAT_EQ(c.Evaluate(9), 30);
}

TEST_F(TweenTest, DelayEaseAndCallbacks) {
  int completed = 0, updates = 0;
  Tween t =
      TweenPosition(*node, {4, 0, 0}, 1).SetDelay(0.5f).OnComplete([&] { ++completed; }).OnUpdate([&] { ++updates; });
  EXPECT_TRUE(t.IsPlaying());
  Frames(4);  // delay passes; the start is captured at 0.5
  EXPECT_FLOAT_EQ(node->LocalPosition().x, 0);
  Frames(4);
  EXPECT_FLOAT_EQ(node->LocalPosition().x, 2);
  Frames(4);
  EXPECT_FLOAT_EQ(node->LocalPosition().x, 4);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(t.IsDone());
  EXPECT_EQ(updates, 9);
  Frames(4);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Runner().ActiveCount(), 0u);
}

TEST_F(TweenTest, CustomCurveEase) {
  float v = 0;
  Curve hold;
  hold.AddStep(0, 0).AddStep(0.5f, 0.8f).Add(1, 1);
  Float(v, 0, 10, 1).SetEase(hold);
  Frames(2);
  EXPECT_FLOAT_EQ(v, 0);
  Frames(4);
  EXPECT_FLOAT_EQ(v, 8);
  Frames(2);
  EXPECT_FLOAT_EQ(v, 10);
}

TEST_F(TweenTest, FromIsShownAtOnceAndRelativeAddsToTheStart) {
  TweenScale(*node, 1, 1).From(0.5f).SetDelay(1);
  Frames(1);
  EXPECT_FLOAT_EQ(node->LocalScale().y, 0.5f);  // shown during the delay
  node->SetLocalPosition({1, 1, 0});
  TweenPosition(*node, {2, 0, 0}, 0.5f).SetRelative();
  Frames(4);
  EXPECT_EQ(node->LocalPosition(), glm::vec3(3, 1, 0));
}

struct LoopCase {
  LoopType type;
  int loops;
  std::vector<float> expected;  // every quarter second of 0.75 s cycles, so thirds, over two seconds
};

TEST_F(TweenTest, LoopsRestartAndYoyo) {
  constexpr float a = 1.0f / 3, b = 2.0f / 3;
  const std::vector<LoopCase> cases{
      {LoopType::Restart, 2, {a, b, 0, a, b, 1, 1, 1}},
      {LoopType::Yoyo, 2, {a, b, 1, b, a, 0, 0, 0}},
      {LoopType::Yoyo, -1, {a, b, 1, b, a, 0, a, b}},
  };
  for (const auto& c : cases) {
    float v = -1;
    int completed = 0;
    Tween t = Float(v, 0, 1, 0.75f).SetLoops(c.loops, c.type).OnComplete([&] { ++completed; });
    for (size_t i = 0; i < c.expected.size(); ++i) {
      Frames(2);
      EXPECT_NEAR(v, c.expected[i], 1e-5f)
          << "type " << static_cast<int>(c.type) << " loops " << c.loops << " sample " << i;
    }
    EXPECT_EQ(completed, c.loops > 0 ? 1 : 0);
    EXPECT_EQ(t.IsDone(), c.loops > 0);
    t.Kill(true);  // an endless one completes at the end of the cycle it is in
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(t.IsDone());
  }
}

TEST_F(TweenTest, SequencePlacesAppendJoinInsertIntervalAndCallbacks) {
  // x: A 0..1 then C (delay 0.5) 2..3; y: B joined to A, 0..0.5; z: D inserted at 0.25 for 0.5; a callback at 1.5.
  struct Step {
    double dt;
    int frames;
  };
  for (const Step step : {Step{0.125, 1}, Step{1.0, 1}, Step{5.0, 1}}) {
    glm::vec3 v(0);
    std::vector<std::string> log;
    Sequence seq = Runner().NewSequence();
    seq.Append(Float(v.x, 0, 1, 1))
        .Join(Float(v.y, 0, 2, 0.5f))
        .AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back("cb@" + std::to_string(v.x)); })
        .Append(Runner().To<float>([&] { return v.x; }, [&](const float& f) { v.x = f; }, 3, 1).SetDelay(0.5f))
        .Insert(0.25f, Float(v.z, 0, 1, 0.5f))
        .OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(seq.Duration(), 3);
    const std::map<double, glm::vec3> expected{{0.25, {0.25f, 1, 0}}, {0.5, {0.5f, 2, 0.5f}}, {1.0, {1, 2, 1}},
                                               {1.75, {1, 2, 1}},     {2.5, {2, 2, 1}},       {3.0, {3, 2, 1}}};
    double now = 0;
    while (now < 3.5) {
      world.Tick(step.dt);
      now += step.dt;
      if (auto it = expected.find(now); it != expected.end()) {
        EXPECT_NEAR(v.x, it->second.x, 1e-5f) << now;
        EXPECT_NEAR(v.y, it->second.y, 1e-5f) << now;
        EXPECT_NEAR(v.z, it->second.z, 1e-5f) << now;
      }
    }
    EXPECT_EQ(v, glm::vec3(3, 2, 1)) << "step " << step.dt;
    EXPECT_EQ(log, (std::vector<std::string>{"cb@" + std::to_string(1.0f), "done"})) << "step " << step.dt;
    EXPECT_TRUE(seq.IsDone());
  }
}

TEST_F(TweenTest, RestartingSequencePutsChildrenBackAndRefiresCallbacks) {
  float a = 0, b = 0;
  int calls = 0;
  Sequence seq = Runner().NewSequence();
  seq.AppendCallback([&] { ++calls; }).Append(Float(a, 0, 1, 0.5f)).Append(Float(b, 5, 6, 0.5f)).SetLoops(3);
  Frames(10);  // 1.25: second cycle, a mid-way, b back at its start
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(b, 5);
  EXPECT_EQ(calls, 2);
  Frames(1, 10);
  EXPECT_EQ(calls, 3);
  EXPECT_FLOAT_EQ(b, 6);
}

TEST_F(TweenTest, SequenceKilledOrCompletedByItsOwnCallback) {
  for (const bool complete : {false, true}) {
    SCOPED_TRACE(complete);
    float a = 0, b = 0;
    int completed = 0, later = 0;
    Sequence seq = Runner().NewSequence();
    seq.Append(Float(a, 0, 1, 0.5f))
        .AppendCallback([&] { seq.Kill(complete); })
        .AppendCallback([&] { ++later; })
        .Append(Float(b, 0, 1, 0.5f))
        .OnComplete([&] { ++completed; });
    Frames(1, 5);  // one step over everything: the kill lands in the middle of the pass
    EXPECT_TRUE(seq.IsDone());
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, complete ? 1 : 0);
    EXPECT_EQ(later, complete ? 1 : 0);
    EXPECT_EQ(completed, complete ? 1 : 0);
    Frames(2);
    EXPECT_EQ(completed, complete ? 1 : 0);
  }
}

TEST_F(TweenTest, CallbacksMayKillStartOrDestroyDuringThePass) {
  // Killed by its own update: no completion, no more updates.
  float v = 0;
  int updates = 0, completed = 0;
  Tween self;
  self = Float(v, 0, 1, 1).OnUpdate([&] {
    if (++updates == 2) self.Kill();
  });
  self.OnComplete([&] { ++completed; });
  // Kills a tween that plays later in the same pass, then starts one.
  float w = 0, chained = -1;
  Tween victim;
  Tween chain;
  Float(v, 0, 0, 0.25f).OnComplete([&] {
    victim.Kill();
    chain = Float(chained, 10, 20, 0.5f);
  });
  victim = Float(w, 0, 1, 1);
  Frames(2);
  EXPECT_TRUE(self.IsDone());
  EXPECT_TRUE(victim.IsDone());
  EXPECT_FLOAT_EQ(w, 0.125f);    // stopped where it was
  EXPECT_FLOAT_EQ(chained, 10);  // shown at its start in the pass that made it, its clock runs from the next frame
  Frames(2);
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(completed, 0);
  EXPECT_FLOAT_EQ(chained, 15);

  // Destroys the target of another tween mid-way: that one dies silently.
  Ref<Node> other = &world.SceneRoot().AddChild("other");
  int otherCompleted = 0;
  Tween doomed = TweenScale(*other, 3, 1).OnComplete([&] { ++otherCompleted; });
  Runner().Timer(0.25f, [&] { world.Destroy(*other); });
  Frames(10);
  EXPECT_FALSE(other);
  EXPECT_TRUE(doomed.IsDone());
  EXPECT_EQ(otherCompleted, 0);
}

TEST_F(TweenTest, KillingByTargetAndCompletingJumpToTheEnd) {
  int completed = 0;
  TweenPosition(*node, {1, 0, 0}, 1);
  TweenScale(*node, 2, 1);
  Sequence seq = Runner().NewSequence();
  seq.Append(TweenEuler(*node, {0, 0, 90}, 1)).AppendCallback([&] { ++completed; });
  Frames(1);
  EXPECT_EQ(Runner().KillTweensOf(*node), 3);  // two tweens and the sequence's part
  Frames(10);
  EXPECT_EQ(completed, 1);  // the sequence itself goes on
  EXPECT_FLOAT_EQ(node->LocalPosition().x, 0.125f);

  Tween t = TweenPosition(*node, {5, 0, 0}, 1).OnComplete([&] { ++completed; });
  Frames(1);
  t.Kill(true);
  EXPECT_FLOAT_EQ(node->LocalPosition().x, 5);
  EXPECT_EQ(completed, 2);
}

TEST_F(TweenTest, EndedTweensLetGoOfTheirCallbacks) {
  auto token = std::make_shared<int>(0);
  float v = 0;
  Tween t = Float(v, 0, 1, 0.25f);
  // The callback holds its own handle and the token: a cycle, broken when the tween ends.
  t.OnComplete([t, token] { (void)t; });
  EXPECT_EQ(token.use_count(), 2);
  Frames(3);
  EXPECT_TRUE(t.IsDone());
  EXPECT_EQ(token.use_count(), 1);
}

TEST_F(TweenTest, TimeScaleAndUnscaledTime) {
  float fast = 0, real = 0, plain = 0;
  Float(fast, 0, 1, 1).SetTimeScale(2);
  Float(real, 0, 1, 1).SetUnscaled();
  Float(plain, 0, 1, 1);
  world.Time().SetTimeScale(0.5f);
  Frames(4);
  EXPECT_FLOAT_EQ(fast, 0.5f);
  EXPECT_FLOAT_EQ(real, 0.5f);
  EXPECT_FLOAT_EQ(plain, 0.25f);
  Tween paused = Float(plain, 0, 1, 1);
  paused.Pause();
  EXPECT_FALSE(paused.IsPlaying());
  Frames(4);
  EXPECT_FLOAT_EQ(plain, 0.5f);  // the first one only
  paused.Play();
  Frames(2);
  EXPECT_FLOAT_EQ(plain, 0.125f);
}

Routine AwaitTween(Tween t, std::vector<std::string>& log) {
  log.push_back("wait");
  co_await t;
  log.push_back("after");
  co_await WaitFor(t);  // an ended tween does not suspend
  log.push_back("again");
}

TEST_F(TweenTest, RoutinesAwaitCompletionOrKill) {
  std::vector<std::string> log;
  Tween t = TweenPosition(*node, {1, 0, 0}, 0.5f).OnComplete([&] { log.push_back("complete"); });
  owner->Run(AwaitTween(t, log));
  Frames(3);
  EXPECT_EQ(log, std::vector<std::string>{"wait"});
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"wait", "complete", "after", "again"}));

  log.clear();
  Tween k = TweenScale(*node, 2, 5);
  owner->Run(AwaitTween(k, log));
  Frames(1);
  k.Kill();
  EXPECT_EQ(log, (std::vector<std::string>{"wait", "after", "again"}));
}

TEST_F(TweenTest, AwaitingRoutineEndsSilentlyWhenItsOwnerGoesFirst) {
  std::vector<std::string> log;
  Ref<Node> holder = &world.SceneRoot().AddChild("holder");
  auto& waiter = holder->Add<Owner>();
  Tween t = TweenPosition(*node, {1, 0, 0}, 0.5f);  // not bound to the holder
  waiter.Run(AwaitTween(t, log));
  Tween u = TweenPosition(*holder, {1, 0, 0}, 0.5f);  // bound to it
  Owner& second = holder->Add<Owner>();
  second.Run(AwaitTween(u, log));
  world.Destroy(*holder);
  Frames(1);
  EXPECT_FALSE(holder);
  Frames(8);
  EXPECT_TRUE(t.IsDone());
  EXPECT_TRUE(u.IsDone());
  EXPECT_EQ(log, (std::vector<std::string>{"wait", "wait"}));
  // Still waiting when the World is torn down with the fixture.
  owner->Run(AwaitTween(TweenScale(*node, 2, 1).SetLoops(-1), log));
  Frames(2);
}

TEST_F(TweenTest, PathsPassTheirPointsAndFaceTheWay) {
  const std::vector<glm::vec3> points{{0, 10, 0}, {10, 10, 0}, {10, 0, 0}};
  float closest[3] = {1e9f, 1e9f, 1e9f};
  TweenPath(*node, points, 1, {.orient = PathOrient::Flat}).OnUpdate([&] {
    for (int i = 0; i < 3; ++i) closest[i] = std::min(closest[i], glm::distance(node->LocalPosition(), points[i]));
  });
  Frames(1, 1.0 / 512);
  EXPECT_NEAR(node->LocalEuler().z, 90, 2);  // heading up at first
  Frames(600, 1.0 / 512);
  for (float d : closest) EXPECT_LT(d, 0.1f);
  EXPECT_EQ(node->LocalPosition(), points.back());

  node->SetLocalPosition({0, 0, 0});
  TweenBezier(*node, {}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}, 1);
  Frames(4);
  EXPECT_NEAR(node->LocalPosition().x, 2, 1e-4f);  // symmetric curve: half the length at the middle
  EXPECT_NEAR(node->LocalPosition().y, 3, 1e-4f);
  Frames(4);
  EXPECT_EQ(node->LocalPosition(), glm::vec3(4, 0, 0));
}

TEST_F(TweenTest, PunchAndShakeWobbleAboutTheStartAndEndOnIt) {
  node->SetLocalScale(glm::vec3(2));
  float peak = 0, low = 10;
  Punch(*node, NodeChannel::Scale, glm::vec3(1), 1, 4, 0.5f).OnUpdate([&] {
    peak = std::max(peak, node->LocalScale().x);
    low = std::min(low, node->LocalScale().x);
  });
  Frames(64, 1.0 / 64);
  EXPECT_EQ(node->LocalScale(), glm::vec3(2));
  EXPECT_GT(peak, 2.8f);
  EXPECT_LT(low, 1.8f);
  EXPECT_GT(low, 1.5f);  // the swing back is half as far

  auto trace = [&](uint32_t seed) {
    Random random(seed);
    Node& n = world.SceneRoot().AddChild("shaken");
    std::vector<glm::vec3> out;
    Shake(n, NodeChannel::Position, {3, 3, 0}, 0.5f, random, 20).OnUpdate([&] { out.push_back(n.LocalPosition()); });
    Frames(10, 1.0 / 16);
    EXPECT_EQ(n.LocalPosition(), glm::vec3(0));
    for (auto& p : out) EXPECT_TRUE(std::abs(p.x) <= 3 && std::abs(p.y) <= 3 && p.z == 0);
    return out;
  };
  EXPECT_EQ(trace(7), trace(7));
  EXPECT_NE(trace(7), trace(8));
}

TEST_F(TweenTest, AlphaTweenAddsAGroupAndGroupsMultiplyDownTheTree) {
  Node& child = node->AddChild("child");
  child.Add<AlphaGroup>(0.5f);
  TweenAlpha(*node, 0.5f, 0.25f).From(1.0f);
  Frames(2);
  ASSERT_NE(node->Get<AlphaGroup>(), nullptr);
  EXPECT_FLOAT_EQ(child.Get<AlphaGroup>()->EffectiveAlpha(), 0.25f);
  EXPECT_FLOAT_EQ(AlphaGroup::AlphaOf(child.AddChild("plain")), 0.25f);
}

}  // namespace

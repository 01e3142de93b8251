/*
 * Starts coroutines on the fixture's host component, steps the world by hand in frames of 1/60 s
 * and checks when each one runs, waits and ends. The routines report by writing into locals of the
 * test through references, so those locals must outlive every frame in which the routine can still
 * run.
 */
#include "engine/routine.h"

#include <gtest/gtest.h>

#include "engine/world.h"

using namespace engine;

namespace {

class Owner : public Component {};

class RoutineTest : public ::testing::Test {
 protected:
  World world;
  Owner* host = nullptr;
  void SetUp() override {
    world.Batch([&] { host = &world.SceneRoot().AddChild("host").Add<Owner>(); });
  }
  void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) world.Tick(dt);
  }
};

Routine Steps(std::vector<int>& log) {
  log.push_back(1);
  co_await NextFrame();
  log.push_back(2);
  co_await Seconds(0.5f);
  log.push_back(3);
}

TEST_F(RoutineTest, StartsAtOnceAndNeverResumesInsideTheStartingCall) {
  std::vector<int> log;
  host->Run(Steps(log));
  EXPECT_EQ(log, std::vector<int>{1});
  Frames(1);
  EXPECT_EQ(log, (std::vector<int>{1, 2}));
  // After the first frame the wait is 0.5 s, or 30 frames: 29 of them fall short at about 0.483 s,
  // and two more pass the limit even if the summed steps round low.
  Frames(29);
  EXPECT_EQ(log.size(), 2u);
  Frames(2);
  EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(host->HasRoutines());
}

TEST_F(RoutineTest, ZeroWaitResumesNextFrame) {
  bool resumed = false;
  host->Delay(0, [&] { resumed = true; });
  EXPECT_FALSE(resumed);
  Frames(1);
  EXPECT_TRUE(resumed);
}

Routine Child(std::vector<int>& log) {
  log.push_back(10);
  co_await NextFrame();
  log.push_back(11);
}

Routine Parent(std::vector<int>& log) {
  co_await Child(log);
  log.push_back(20);
}

TEST_F(RoutineTest, AwaitedChildRunsUnderTheParent) {
  std::vector<int> log;
  host->Run(Parent(log));
  EXPECT_EQ(log, std::vector<int>{10});
  Frames(1);
  // The child's last step and the parent's next one happen in the same frame.
  EXPECT_EQ(log, (std::vector<int>{10, 11, 20}));
}

struct Flag {
  std::shared_ptr<int> destroyed = std::make_shared<int>(0);
  ~Flag() { ++*destroyed; }
};

Routine Forever(std::shared_ptr<int>& counter, std::shared_ptr<int>& destroyed) {
  Flag flag;
  // Shares the count with the test, which reads it after the coroutine frame and its Flag are
  // gone.
  destroyed = flag.destroyed;
  for (;;) {
    ++*counter;
    co_await NextFrame();
  }
}

TEST_F(RoutineTest, EndsSilentlyWhenOwnerDeactivatedOrDestroyed) {
  auto counter = std::make_shared<int>(0);
  std::shared_ptr<int> destroyed;
  host->Run(Forever(counter, destroyed));
  Frames(3);
  // One count inside Run and one for each frame: 1 + 3 = 4.
  EXPECT_EQ(*counter, 4);
  host->Host().SetActive(false);
  EXPECT_EQ(*destroyed, 1);  // frame freed, locals destroyed
  Frames(3);
  EXPECT_EQ(*counter, 4);
  host->Host().SetActive(true);  // not resumed later
  Frames(3);
  EXPECT_EQ(*counter, 4);

  // This run replaces the destroyed pointer with a new count, so the final 1 belongs to the second
  // Flag alone.
  host->Run(Forever(counter, destroyed));
  Ref<Owner> ref = host;
  world.Destroy(host->Host());
  Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(*destroyed, 1);
  Frames(1);  // stale waits are dropped on the next pass
  EXPECT_EQ(world.Routines().Pending(), 0u);
}

Routine DeactivatesItsOwner(Owner& self, int& after) {
  co_await NextFrame();
  self.Host().SetActive(false);
  ++after;  // the running routine finishes its step, then is dropped
  co_await NextFrame();
  ++after;
}

TEST_F(RoutineTest, RoutineThatDisablesItsOwnerIsDroppedSafely) {
  int after = 0;
  host->Run(DeactivatesItsOwner(*host, after));
  Frames(3);
  EXPECT_EQ(after, 1);
}

TEST_F(RoutineTest, GameSecondsFollowTimeScaleRealSecondsDoNot) {
  bool game = false, real = false;
  host->Delay(0.5f, [&] { game = true; });
  host->Delay(0.5f, [&] { real = true; }, TimeKind::Real);
  world.Time().SetTimeScale(0);
  Frames(40);
  EXPECT_FALSE(game);
  EXPECT_TRUE(real);
  world.Time().SetTimeScale(1);
  Frames(40);
  EXPECT_TRUE(game);
}

TEST_F(RoutineTest, UntilTestedEachFrame) {
  int value = 0;
  bool done = false;
  // The lambda captures nothing, because the closure is a temporary that ends with this statement,
  // while parameters live on in the coroutine frame.
  host->Run([](int& v, bool& d) -> Routine {
    co_await Until([&v] { return v >= 3; });
    d = true;
  }(value, done));
  for (int i = 0; i < 5; ++i) {
    ++value;
    Frames(1);
    EXPECT_EQ(done, value >= 3);
  }
}

}  // namespace

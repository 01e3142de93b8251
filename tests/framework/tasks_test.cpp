/*
 * Runs coroutine routines on a host component and checks how cancellation tokens end them. A
 * routine ties itself to a token by awaiting its hold; cancelling the source, directly or through
 * the task manager's list, then stops it at a wait. The routines write to a shared log, and
 * counting entries per frame shows which are still running. The last test covers how the current
 * task manager instance is found.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/world.h"
#include "framework/core/async_task_mgr.h"
#include "framework/core/cancellation.h"

using namespace engine;
using namespace larder;

namespace {

class Host : public Component {};

class TasksTest : public ::testing::Test {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Tick(1.0 / 60);
  }
  World world;
  // Declared after world because the initializers of host and mgr use it.
  Host& host = world.SceneRoot().AddChild("host").Add<Host>();
  AsyncTaskMgr& mgr = world.SceneRoot().AddChild("tasks").Add<AsyncTaskMgr>();
};

Routine Ticking(std::vector<std::string>& log, std::string name, CancellationToken token) {
  co_await token.Hold();
  for (;;) {
    log.push_back(name);
    co_await NextFrame();
  }
}

// Holds no token itself, but it ends with the child it waits for, so its last line is not logged
// after a cancel.
Routine HeldByItsChild(std::vector<std::string>& log, CancellationToken token) {
  co_await Ticking(log, "child", token);
  log.push_back("after child");
}

Routine CancelsItself(std::vector<std::string>& log, CancellationTokenSource source) {
  co_await source.Token().Hold();
  co_await NextFrame();
  source.Cancel();
  log.push_back("rest of the step");
  co_await NextFrame();
  log.push_back("never");
}

TEST_F(TasksTest, CancellingEndsTheRoutinesThatHoldTheTokenAndNoOthers) {
  std::vector<std::string> log;
  CancellationTokenSource source = mgr.GenCancelTokenToList();
  host.Run(Ticking(log, "held", source.Token()));
  host.Run(HeldByItsChild(log, source.Token()));
  host.Run(Ticking(log, "free", CancellationToken()));
  int called = 0;
  source.Token().Register([&] { ++called; });
  Frames(1);
  // Run carries each of the three routines to its first wait at once, logging three entries, and
  // the frame adds three more.
  EXPECT_EQ(log.size(), 6u);

  mgr.CancelAllTask();
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(mgr.ctsList.empty());
  EXPECT_TRUE(source.IsCancellationRequested());
  log.clear();
  Frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"free", "free"}));

  // A routine that holds a token already cancelled ends at the hold; a late callback runs at once.
  host.Run(Ticking(log, "late", source.Token()));
  source.Token().Register([&] { ++called; });
  EXPECT_EQ(called, 2);
  // A second cancel does not run the callbacks again.
  source.Cancel();
  EXPECT_EQ(called, 2);
  Frames(1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "late"), 0);

  // Cancelling from inside a routine ends it at its next wait.
  log.clear();
  CancellationTokenSource own = mgr.GenCancelTokenToList();
  // One entry, because the earlier cancel of all tasks emptied the list.
  EXPECT_EQ(mgr.ctsList.size(), 1u);
  host.Run(CancelsItself(log, own));
  Frames(3);
  EXPECT_EQ(std::count(log.begin(), log.end(), "rest of the step"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "never"), 0);
}

TEST_F(TasksTest, ADisposedSourceLetsGoOfItsRoutines) {
  std::vector<std::string> log;
  CancellationTokenSource source;
  host.Run(Ticking(log, "held", source.Token()));
  // After this the source has no hold on the routine: the cancel has no effect, and the routine
  // logs once on Run and once in the frame.
  source.Dispose();
  source.Cancel();
  EXPECT_FALSE(source.IsCancellationRequested());
  Frames(1);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(TasksTest, TheEditorFallbackFindsAnActiveInstance) {
  Node& asleep = world.SceneRoot().AddChild("asleep");
  asleep.SetActive(false);
  asleep.Add<AsyncTaskMgr>();
  asleep.SetSiblingIndex(0);  // found first, were it not asleep
  AsyncTaskMgr& newest = world.SceneRoot().AddChild("newest").Add<AsyncTaskMgr>();
  EXPECT_EQ(AsyncTaskMgr::Ins(), &newest);
  world.Destroy(newest.Host());
  Frames(1);
  EXPECT_EQ(AsyncTaskMgr::Ins(), nullptr);
  // The search passes over the sleeping instance and also makes its find the current one, as the
  // next line shows.
  EXPECT_EQ(AsyncTaskMgr::GetEdiorIns(world), &mgr);
  EXPECT_EQ(AsyncTaskMgr::Ins(), &mgr);
}

}  // namespace

// The rules that live in the races' screens: the countdown of an activity icon and its run-out calls, and the
// places the weekly results list shows around the player's.
#include <gtest/gtest.h>

#include "data/records/record_env.h"
#include "engine/clock.h"
#include "engine/world.h"
#include "liveops/activity_framework.h"
#include "liveops/weekly/weekly_rank.h"
#include "ui/widgets/main_scene_activity_icon.h"

namespace larder {
namespace {

// Counts the icon's state refreshes, so a test can compare totals before and after a countdown.
class CountingIcon : public MainSceneActivityIcon {
 public:
  int updates = 0;
  void OnUpdateIconState() override { ++updates; }
};

TEST(ActivityIconTest, RunOutRefreshesTwiceThenWaitsForANewTime) {
  engine::ManualWallClock clock;
  // The icon is never handed this clock, so the binding must come before the first tick; it points
  // at a local, hence the Unbind at the end.
  RecordEnv::Bind(nullptr, &clock);
  engine::World world;
  auto& icon = world.SceneRoot().AddChild("icon").Add<CountingIcon>();
  world.Tick(1.0 / 60);
  // Taken after the first tick, so refreshes made while the icon starts up are left out of the
  // counts below.
  const int started = icon.updates;
  icon.ShowCountdownTime(clock.Now().AddSeconds(2));
  // Six seconds of frames for a two-second countdown: the spare time would expose a third refresh.
  for (int i = 0; i < 60 * 6; ++i) {
    clock.Advance(1.0 / 60);
    world.Tick(1.0 / 60);
  }
  EXPECT_EQ(icon.updates - started, 2);
  // A countdown that shows a time again re-arms the run-out.
  icon.ShowCountdownTime(clock.Now().AddSeconds(1));
  EXPECT_EQ(icon.OnUpdateIconStateCount, 0);
  for (int i = 0; i < 60 * 5; ++i) {
    clock.Advance(1.0 / 60);
    world.Tick(1.0 / 60);
  }
  // The baseline is still the first one, so this is two refreshes for each countdown.
  EXPECT_EQ(icon.updates - started, 4);
  RecordEnv::Unbind();
}

TEST(ActivityIconTest, TimeLeftText) {
  struct Case {
    double seconds;
    const char* text;
  };
  // Zero parts are dropped and only the larger units stay: a day and 59 minutes gives "1D". Below
  // an hour it turns to minutes and seconds, with a trailing space.
  for (const Case& c : {Case{86400 + 59 * 60, "1D"}, Case{25 * 3600, "1D 1H"}, Case{5 * 3600 + 30, "5H"},
                        Case{2 * 3600 + 180, "2H 3M"}, Case{7 * 60 + 5, "07:05 "}, Case{0, "00:00 "}}) {
    EXPECT_EQ(MainSceneActivityIcon::GetLeftTimeStrDHM(c.seconds), c.text) << c.seconds;
  }
}

TEST(ActivityFrameWorkTest, TheFirstHolderIsReachedALaterOneRemovesItself) {
  engine::World world;
  auto& first = world.SceneRoot().AddChild("first").Add<ActivityFrameWork>();
  engine::Node& second = world.SceneRoot().AddChild("second");
  second.Add<ActivityFrameWork>();
  auto& config = world.SceneRoot().AddChild("config").Add<ActivityConfig>();
  world.Tick(1.0 / 60);
  EXPECT_EQ(ActivityFrameWork::Ins(), &first);
  // The whole node goes, not just its component.
  EXPECT_EQ(world.SceneRoot().Find("second"), nullptr);
  EXPECT_TRUE(config.activityEnable);
  EXPECT_TRUE(config.activityId.empty());
}

TEST(WeekResultsTest, ListKeepsThePlayerThirdFromTheBottom) {
  struct Case {
    int place, rows, first;
  };
  // Place 50 in 10 rows lists 43 to 52. The first place shown stays within 1 and 1001, so place 2
  // starts at 1.
  for (const Case& c : {Case{50, 10, 43}, Case{2, 10, 1}, Case{1, 5, 1}, Case{3, 5, 1}, Case{5, 5, 3},
                        Case{700, 5, 698}, Case{2000, 5, 1001}}) {
    EXPECT_EQ(WeekListFirstPlace(c.place, c.rows), c.first) << c.place;
  }
}

}  // namespace
}  // namespace larder

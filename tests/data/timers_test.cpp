/*
 * Checks how TimeRecords starts, extends, expires, reloads and prints its timer clips against a
 * clock that moves when a test sets it. The fixture binds a save store and that clock through
 * RecordEnv, then collects what the record tells its listener as "id State" strings. A test adds a
 * clip, moves the clock, calls the record again and compares the clip's texts, its state or the
 * reports. Two tests also read the record back from the store, to see what a saved clip still
 * knows.
 */
#include <gtest/gtest.h>

#include "data/records/timers/time_records.h"
#include "data/serial/save_store.h"
#include "data_world.h"

namespace data::testing {
namespace {

using engine::LocalTime;

LocalTime At(int hour, int minute, int second = 0) { return LocalTime::FromCivil(2026, 1, 5, hour, minute, second); }

// A time record on its own, with the manual clock and a save folder bound.
class TimersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store = std::make_unique<SaveStore>(game.saves);
    RecordEnv::Bind(store.get(), game.clock.get());
    game.clock->Set(At(10, 0));
    timers.InitEvent();
    timers.AddListener([this](const std::string& id, TimerClipState s) {
      reports.push_back(id + " " + boost::describe::enum_to_string(s, "?"));
    });
  }
  // RecordEnv was given raw pointers into this fixture. TearDown runs before the members are
  // destroyed, so they are unbound while still alive.
  void TearDown() override { RecordEnv::Unbind(); }
  DataWorld game;
  std::unique_ptr<SaveStore> store;
  TimeRecords timers;
  std::vector<std::string> reports;
};

TEST_F(TimersTest, StartingAndRestartingKeepsOneClipReportingStartThenWorking) {
  timers.AddRecord("LifeRecover", 1800);
  game.clock->Set(At(10, 5));
  // The restart counts from the new now: 10:05 plus 1800 s gives 10:35, not the 10:30 of the first
  // run. Each start reports Start and then Working, hence four reports for one clip.
  auto clip = timers.AddRecord("LifeRecover", 1800);
  EXPECT_EQ(timers.times.size(), 1u);
  EXPECT_EQ(clip->state, TimerClipState::Working);
  EXPECT_EQ(clip->finishTimeString.Str(), "2026-01-05 10:35:00");
  EXPECT_EQ(reports, (std::vector<std::string>{"LifeRecover Start", "LifeRecover Working", "LifeRecover Start",
                                               "LifeRecover Working"}));
}

TEST_F(TimersTest, AppendExtendsFromTheLaterOfNowAndTheFinishAndReGenKeepsTheCadence) {
  auto clip = timers.AddRecord("tol_04", 100);
  timers.AppendTime("tol_04", 60);
  EXPECT_EQ(clip->GetLeftTimeInt(), 160);
  EXPECT_EQ(clip->startTimeString.Str(), "2026-01-05 10:00:00");
  game.clock->Set(At(10, 3));  // expired 10 s ago
  // After the first append the finish stood at 10:02:40, which 10:03 has passed, so the 60 s count
  // from now.
  timers.AppendTime("tol_04", 60);
  EXPECT_EQ(clip->GetLeftTimeInt(), 60);
  EXPECT_EQ(timers.AppendTime("unknown", 60), nullptr);

  auto life = timers.AddRecord("LifeRecover", At(10, 0));
  game.clock->Set(At(12, 17));
  // The new run begins at the old finish, 10:00, although the clock says 12:17. Its own finish,
  // 10:30, is therefore already past as well.
  timers.ReGenRecords("LifeRecover", 1800);
  EXPECT_EQ(life->startTimeString.Str(), "2026-01-05 10:00:00");
  EXPECT_EQ(life->finishTimeString.Str(), "2026-01-05 10:30:00");
}

TEST_F(TimersTest, AnExpiredClipReportsFinishOncePerRunAndAgainAfterALoad) {
  timers.AddRecord("_PassKey", 5);
  // Drops the Start and Working reports, so that what follows comes from the ticks alone.
  reports.clear();
  game.clock->Set(At(10, 1));
  for (int i = 0; i < 5; ++i) timers.UpdateRecords(false);
  EXPECT_EQ(reports, (std::vector<std::string>{"_PassKey Finish"}));
  // The tick saved nothing: the file still tells Working. A new run reports the expiry again.
  TimeRecords reloaded = *LoadRecord<TimeRecords>();
  reloaded.InitEvent();
  reloaded.UpdateCaches();
  EXPECT_EQ(reloaded.GetRecords("_PassKey")->state, TimerClipState::Working);
  int finishes = 0;
  reloaded.AddListener([&](const std::string&, TimerClipState s) { finishes += s == TimerClipState::Finish; });
  reloaded.UpdateRecords(false);
  reloaded.UpdateRecords(false);
  EXPECT_EQ(finishes, 1);
}

TEST_F(TimersTest, AListenerMayRemoveTheClipBeingTicked) {
  timers.AddRecord("a", 1);
  timers.AddRecord("b", 1);
  timers.AddRecord("c", 100);
  timers.AddListener([&](const std::string& id, TimerClipState s) {
    // Removes the clip from inside UpdateRecords, while the record is still ticking. "a" and "b"
    // expire together, so a removal must not make the loop lose the other one for good; the test
    // allows two ticks for both to go.
    if (s == TimerClipState::Finish) timers.RemoveRecord(id);
  });
  game.clock->Set(At(10, 0, 5));
  timers.UpdateRecords(false);
  timers.UpdateRecords(false);
  EXPECT_FALSE(timers.HasRecords("a"));
  EXPECT_FALSE(timers.HasRecords("b"));
  EXPECT_TRUE(timers.HasRecords("c"));
  EXPECT_EQ(timers.times.size(), 1u);
}

TEST_F(TimersTest, CountdownTexts) {
  struct Case {
    int left;
    const char* dhm;
    const char* hms;
    const char* ms;
  };
  // The day text leaves out zero parts and drops the smaller units: 3725 s is 1 h 2 min 5 s and
  // reads "1H 2M". Formats 1 and 2 never carry into a larger unit, so a day is 24:00:00 or
  // 1440:00, and they stop at zero once the time is past.
  for (const Case& c :
       {Case{86400, "1D", "24:00:00", "1440:00"}, Case{86400 + 5 * 3600, "1D 5H", "29:00:00", "1740:00"},
        Case{7200, "2H", "02:00:00", "120:00"}, Case{3725, "1H 2M", "01:02:05", "62:05"},
        Case{59, "00:59 ", "00:00:59", "00:59"}, Case{-65, "-01:-05 ", "00:00:00", "00:00"}}) {
    TimerClip clip;
    clip.SetDateTime(game.clock->Now().AddSeconds(c.left));
    EXPECT_EQ(clip.GetLeftTimeStrDHM(), c.dhm) << c.left;
    EXPECT_EQ(clip.GetLeftTimeStr(1), c.hms) << c.left;
    EXPECT_EQ(clip.GetLeftTimeStr(2), c.ms) << c.left;
    EXPECT_EQ(clip.GetLeftTimeStr(3), "00:00");
  }
  TimerClip blank;
  EXPECT_TRUE(blank.IsExpired());
  EXPECT_EQ(blank.GetLeftTimeStr(2), "00:00");
}

TEST_F(TimersTest, ATimerLoadedFromItsTextsMovesFromTheStoredFinish) {
  timers.AddRecord("tol_03", At(10, 30));
  auto loaded = LoadRecord<TimeRecords>();
  loaded->UpdateCaches();
  game.clock->Set(At(10, 10));
  // The stored finish, 10:30, is later than now, so 600 s more gives 10:40; counting from the
  // clock would give 10:20.
  loaded->AppendTime("tol_03", 600);
  EXPECT_EQ(loaded->GetRecords("tol_03")->finishTimeString.Str(), "2026-01-05 10:40:00");
  EXPECT_EQ(loaded->GetRecords("tol_03")->state, TimerClipState::Append);
}

}  // namespace
}  // namespace data::testing

/*
 * Checks that each due moment grants one life, however the game got past it, and that spending,
 * clamping, unlimited time and the premium pass keep the count and the timer in step. The count
 * sits in the inventory as tol_02, the next due moment in the time records as LifeRecover. The two
 * can reach the disk separately, so several tests stop the game or block a write between them.
 * Loading, the timer's expiry and UpdateLifeTime can each grant a life from that one timer.
 */
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "data/ports.h"
#include "data_world.h"
#include "fakes.h"

namespace larder::testing {
namespace {

using engine::LocalTime;

LocalTime At(int hour, int minute, int second = 0) { return LocalTime::FromCivil(2026, 1, 5, hour, minute, second); }

// A player with one life of five whose next life is due at 10:00, the game open at 09:40.
class LivesTest : public ::testing::Test {
 protected:
  // The expected times below rest on the two asserted numbers: 1800 seconds for a life and a
  // maximum of five.
  void SetUp() override {
    game.Start();
    ASSERT_EQ(Lives().GetLifeRecoverTime(), 1800);
    ASSERT_EQ(Lives().GetMaxLifeNum(), 5);
    game.clock->Set(At(9, 40));
    game.Records().resRecords->SetResNum("tol_02", 1, true);
    game.Records().timeRecords->AddRecord("LifeRecover", At(10, 0));
  }
  LifeRecords& Lives() { return *game.Records().lifeRecords; }
  // Cuts the date off the formatted finish time, leaving HH:mm:ss; "none" means that no timer is
  // running.
  std::string NextDue() {
    auto clip = Lives().GetRecoverTimeClip();
    return clip ? clip->GetFinishDateTime().Format().substr(11) : "none";
  }
  DataWorld game;
};

TEST(LivesTimeline, OneLifePerDueMomentWhetherTheGameRanWasSuspendedOrClosed) {
  struct Case {
    const char* name;
    std::function<void(DataWorld&)> act;
    int lives;
    const char* nextDue;
  };
  // By 11:10 the moments 10:00, 10:30 and 11:00 have passed, so one life becomes four and 11:30 is
  // next. Reopened at 10:10, one life is due and the next still counts from 10:00, not from the
  // reopening. Half an hour from 08:40 reaches no due moment at all.
  const std::vector<Case> cases = {
      {"ran from 09:40 to 11:10", [](DataWorld& g) { g.Run(90 * 60); }, 4, "11:30:00"},
      {"suspended until 11:10",
       [](DataWorld& g) {
         g.clock->Set(At(11, 10));
         g.Run(3);
       },
       4, "11:30:00"},
      {"closed until 11:10",
       [](DataWorld& g) {
         g.Stop();
         g.clock->Set(At(11, 10));
         g.Start();
         g.Run(3);
       },
       4, "11:30:00"},
      {"closed until 10:10, less than a period after the life came due",
       [](DataWorld& g) {
         g.Stop();
         g.clock->Set(At(10, 10));
         g.Start();
         g.Run(2);
       },
       2, "10:30:00"},
      {"suspended until 11:10 with the periodic update running too",
       [](DataWorld& g) {
         g.clock->Set(At(11, 10));
         // Both ways of granting take turns on the same overdue timer; a life granted by both
         // would end above four.
         for (int i = 0; i < 10; ++i) {
           g.Records().lifeRecords->UpdateLifeTime();
           g.Run(0.5, 0.5);
         }
       },
       4, "11:30:00"},
      {"clock moved back an hour and forward again",
       [](DataWorld& g) {
         g.clock->Set(At(8, 40));
         g.Run(30 * 60);
         g.clock->Set(At(10, 5));
         g.Run(2);
       },
       2, "10:30:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DataWorld fresh;
    fresh.Start();
    fresh.clock->Set(At(9, 40));
    fresh.Records().resRecords->SetResNum("tol_02", 1, true);
    fresh.Records().timeRecords->AddRecord("LifeRecover", At(10, 0));
    c.act(fresh);
    EXPECT_EQ(fresh.Records().lifeRecords->GetLifeNum(), c.lives);
    auto clip = fresh.Records().lifeRecords->GetRecoverTimeClip();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->GetFinishDateTime().Format().substr(11), c.nextDue);
  }
}

TEST_F(LivesTest, RestartingLessThanAPeriodAfterALifeCameDueGrantsItAtOnce) {
  game.Stop();
  game.clock->Set(At(10, 10));
  game.Start();
  EXPECT_EQ(Lives().GetLifeNum(), 1);  // the load leaves the due life to the expiry handling
  game.Run(1);
  EXPECT_EQ(Lives().GetLifeNum(), 2);
  // Stops at 10:29:59, one second short of the next life.
  game.Run(20 * 60 - 2);
  EXPECT_EQ(Lives().GetLifeNum(), 2);
  game.Run(2);  // 10:30
  EXPECT_EQ(Lives().GetLifeNum(), 3);
}

TEST_F(LivesTest, TheWorkedRestartFillsTheLivesAndDropsTheTimer) {
  game.Records().resRecords->SetResNum("tol_02", 2, true);
  game.Stop();
  game.clock->Set(At(11, 10));
  game.Start();
  // The load adds the 10:00 and 10:30 lives to the two in store. The 11:00 life is left to the
  // running game, which fills the five and drops the timer.
  EXPECT_EQ(Lives().GetLifeNum(), 4);
  EXPECT_EQ(NextDue(), "11:00:00");
  game.Run(1);
  EXPECT_EQ(Lives().GetLifeNum(), 5);
  EXPECT_EQ(NextDue(), "none");
}

TEST_F(LivesTest, LivesGrantedAtLoadAreNotGrantedAgainAfterAKill) {
  game.Stop();
  game.clock->Set(At(11, 10));
  game.Start();  // adds the 10:00 and 10:30 lives and moves the timer to 11:00
  EXPECT_EQ(Lives().GetLifeNum(), 3);
  game.Stop();  // killed before anything else is saved
  // The files must hold three lives together with the 11:00 timer. Had the timer stayed at 10:00,
  // this start would grant the same two lives again and end at five.
  game.Start();
  game.Run(2);
  EXPECT_EQ(Lives().GetLifeNum(), 4);
  EXPECT_EQ(NextDue(), "11:30:00");
}

TEST_F(LivesTest, LivesThatCannotBeWrittenAreNotLostWithTheTimer) {
  game.Stop();
  game.clock->Set(At(11, 10));
  // The inventory's temporary file cannot be made: its writes fail, every other record's succeed.
  const std::string blocker = game.saves + "/ResRecords.tmp";
  std::filesystem::create_directories(blocker);
  game.Start();  // grants the 10:00 and 10:30 lives, which do not reach the file
  EXPECT_EQ(Lives().GetLifeNum(), 3);
  game.Stop();
  // Removed only after Stop, so that a save on the way out fails too. The files then still hold
  // one life and the 10:00 timer, from which the next load grants both lives again.
  std::filesystem::remove(blocker);
  game.Start();
  EXPECT_EQ(Lives().GetLifeNum(), 3) << "the timer on file still owes them";
  EXPECT_EQ(NextDue(), "11:00:00");
}

TEST(LivesRefill, ALifeThatCannotBeWrittenIsStillOwedByTheTimerOnFile) {
  // The expiry as the game runs, and the periodic update: either grants the 10:00 life without reaching the file.
  const std::vector<std::pair<const char*, std::function<void(DataWorld&)>>> roads = {
      {"the timer's expiry", [](DataWorld& g) { g.Run(21 * 60); }},
      {"the periodic update",
       [](DataWorld& g) {
         g.clock->Set(At(10, 1));
         g.Records().lifeRecords->UpdateLifeTime();
       }},
  };
  for (const auto& [name, grant] : roads) {
    SCOPED_TRACE(name);
    DataWorld game;
    game.Start();
    game.clock->Set(At(9, 40));
    game.Records().resRecords->SetResNum("tol_02", 1, true);
    game.Records().timeRecords->AddRecord("LifeRecover", At(10, 0));
    const std::string blocker = game.saves + "/ResRecords.tmp";
    std::filesystem::create_directories(blocker);
    // Either way passes 10:00 by one minute, which makes two lives in memory but leaves one on
    // file.
    grant(game);
    EXPECT_EQ(game.Records().lifeRecords->GetLifeNum(), 2);
    game.Stop();
    std::filesystem::remove(blocker);
    game.Start();
    // Had the moved timer been saved without the life, the count would stay at one here.
    game.Run(2);
    EXPECT_EQ(game.Records().lifeRecords->GetLifeNum(), 2) << "the timer on file still owes the life";
    auto clip = game.Records().lifeRecords->GetRecoverTimeClip();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->GetFinishDateTime().Format().substr(11), "10:30:00");
  }
}

TEST_F(LivesTest, SpendingStartsTheTimerAndFullLivesStopIt) {
  game.Records().resRecords->SetResNum("tol_02", 5, true);
  Lives().CheckLifeTimeRecord();
  EXPECT_EQ(NextDue(), "none");
  // Spending from full lives starts a whole period at the current time: 09:40 plus 30 minutes is
  // 10:10.
  EXPECT_TRUE(Lives().SpendLife(1));
  EXPECT_EQ(Lives().GetLifeNum(), 4);
  EXPECT_EQ(NextDue(), "10:10:00");
  Lives().GotoMaxLife();
  EXPECT_EQ(Lives().GetLifeNum(), 5);
  EXPECT_EQ(NextDue(), "none");
  game.Records().resRecords->SetResNum("tol_02", 0, true);
  EXPECT_FALSE(Lives().SpendLife(1));
  EXPECT_FALSE(Lives().HasLife(1));
}

struct FakeLevel : LevelEventsPort {
  int lostLife = 0;
  int revives = 0;
  void RaiseLostLife() override { ++lostLife; }
  void ResetRevive() override { ++revives; }
};

TEST_F(LivesTest, UnlimitedLivesSpendNothingButStillReportTheLostLife) {
  auto level = std::make_shared<FakeLevel>();
  DataPorts().levelEvents = level;
  // A count of 0 with 3600 seconds makes lives unlimited until 10:40 and leaves the stored count
  // at one.
  game.Records().resRecords->AddRes(Tol{"tol_02", 0, 3600});
  EXPECT_TRUE(Lives().IsUnlimitUseTime());
  EXPECT_TRUE(Lives().HasLife(5));
  // False means here that nothing was taken; the level events are raised all the same.
  EXPECT_FALSE(Lives().SpendLife(1));
  EXPECT_EQ(Lives().GetLifeNum(), 1);
  EXPECT_EQ(level->lostLife, 1);
  EXPECT_EQ(level->revives, 1);
  game.clock->Set(At(10, 41));
  Lives().UpdateLifeTime();
  EXPECT_FALSE(game.Records().timeRecords->HasRecords("tol_02"));
  // The ports outlive the test, so the fake is taken out before other tests run.
  DataPorts().levelEvents.reset();
}

TEST_F(LivesTest, AddingBeyondTheMaximumClampsAndReportsTheRealGain) {
  Connected<AnalyticsPort, FakeAnalytics> analytics(DataPorts().analytics);
  AnalyticsSources::propGet = "shop";
  game.Records().resRecords->SetResNum("tol_02", 2, true);
  // Two lives plus ten stop at five, so analytics is told of a gain of 3.
  Lives().AddLife(10, true);
  EXPECT_EQ(Lives().GetLifeNum(), 5);
  EXPECT_EQ(NextDue(), "none");
  EXPECT_EQ(analytics->sent, (std::vector<std::string>{"prop_get tol_02 shop 3 2"}));
  Lives().AddLife(-9, true);
  EXPECT_EQ(Lives().GetLifeNum(), 0);
}

struct FakePass : PassPort {
  bool bought = true;
  bool IsPurchased() override { return bought; }
};

TEST_F(LivesTest, ThePremiumPassRaisesTheMaximumWhileItIsBought) {
  auto pass = std::make_shared<FakePass>();
  DataPorts().pass = pass;
  EXPECT_EQ(Lives().GetMaxLifeNum(), 7);
  Lives().GotoMaxLife();
  EXPECT_EQ(Lives().GetLifeNum(), 7);
  pass->bought = false;
  EXPECT_EQ(Lives().GetLifeNum(), 5);  // shown clamped; the stored count is cut back at the next spend
  // The stored count is still seven. The spend cuts it to five first and then takes one, which
  // leaves four and not six.
  EXPECT_TRUE(Lives().SpendLife(1));
  EXPECT_EQ(game.Records().resRecords->GetResNum("tol_02"), 4);
  DataPorts().pass.reset();
}

}  // namespace
}  // namespace larder::testing

/*
 * Checks how activity rows turn schedule texts and the current time into open periods, end times,
 * icons and countdowns, and how rivals gain stars over time. The ScheduleTest cases fill rows by
 * hand and read one manual clock, which the fixture binds into RecordEnv. The ActivityTable cases
 * use a DataWorld instead: they damage the shipped table's text and compare the validator's
 * message, or start the game and walk through a week of races.
 */
#include <set>

#include <gtest/gtest.h>

#include "data/data_managers.h"
#include "data/records/liveops/activity_json.h"
#include "data/records/liveops/npc.h"
#include "data/records/record_env.h"
#include "data_world.h"
#include "engine/random.h"

namespace larder::testing {
namespace {

using engine::LocalTime;

// 2026-01-05 is a Monday.
LocalTime Day(int day, int hour, int minute = 0, int second = 0) {
  return LocalTime::FromCivil(2026, 1, day, hour, minute, second);
}

class ScheduleTest : public ::testing::Test {
 protected:
  // Rows and rivals take the current time from this clock, so a test moves time by setting it. The
  // clock belongs to the fixture, so it has to be unbound before the fixture goes.
  void SetUp() override { RecordEnv::Bind(nullptr, &clock); }
  void TearDown() override { RecordEnv::Unbind(); }
  engine::ManualWallClock clock;
};

TEST_F(ScheduleTest, ScheduleTypesOpenCloseAndEnd) {
  struct Case {
    const char* name;
    int itp;
    int join;
    const char* iStart;
    const char* iEnd;
    LocalTime now;
    bool open;
    bool icon;
    std::string end;  // GetEndDateTime
  };
  // Monday 10:00 plus 48 hours closes on Wednesday at 10:00, with that second still open. Most
  // closed rows give the current time as their end, but the daily type gives today's start plus
  // its length: at 00:30, a 20:00 start with five hours ends at 01:00 the next day, and
  // yesterday's tail counts as closed. A period begun on Saturday noon is likewise closed on
  // Sunday, though 48 hours would reach Monday.
  const std::vector<Case> cases = {
      {"closed by join", 0, -1, "", "", Day(6, 12), false, false, "2026-01-06 12:00:00"},
      {"always", 0, 0, "", "", Day(6, 12), true, false, "2026-01-06 12:00:00"},
      {"offset end", 3, 0, "", "2:0:0", Day(6, 12), true, false, "2026-01-06 14:00:00"},
      {"weekly, inside", 2, 0, "1 10:00:00,4 10:00:00", "48:00:00", Day(6, 12), true, true, "2026-01-07 10:00:00"},
      {"weekly, last second", 2, 0, "1 10:00:00,4 10:00:00", "48:00:00", Day(7, 10), true, true, "2026-01-07 10:00:00"},
      {"weekly, between", 2, 0, "1 10:00:00,4 10:00:00", "48:00:00", Day(7, 12), false, false, "2026-01-07 12:00:00"},
      {"weekly, second entry", 2, 0, "1 10:00:00,4 10:00:00", "48:00:00", Day(9, 9), true, true, "2026-01-10 10:00:00"},
      {"day 7 is Sunday", 2, 0, "7 00:00:00", "24:00:00", Day(11, 5), true, true, "2026-01-12 00:00:00"},
      {"cut at Sunday", 2, 0, "6 12:00:00", "48:00:00", Day(11, 5), false, false, "2026-01-11 05:00:00"},
      {"daily, inside", 5, 0, "20:00:00", "5:0:0", Day(6, 21), true, true, "2026-01-07 01:00:00"},
      {"daily, past midnight", 5, 0, "20:00:00", "5:0:0", Day(7, 0, 30), false, false, "2026-01-08 01:00:00"},
      {"unknown type", 4, 0, "", "", Day(6, 12), false, false, "2026-01-06 12:00:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clock.Set(c.now);
    ActivityJson row;
    row.id = "x";
    row.itp = c.itp;
    row.join = c.join;
    row.iStart = c.iStart;
    row.iEnd = c.iEnd;
    EXPECT_EQ(row.IsOpen(), c.open);
    EXPECT_EQ(row.ShouldShowIcon(), c.icon);
    EXPECT_EQ(row.GetEndDateTime().Format(), c.end);
    // Types 0 and 3 have a period that starts at the current moment, so none of it has elapsed. It
    // exists even in the row that join closes.
    if (c.itp == 0 || c.itp == 3) {
      ASSERT_TRUE(row.GetOpenTimePeriod());
      EXPECT_EQ(row.GetOpenStartTime(), 0);
    }
  }
}

TEST_F(ScheduleTest, OpenStartTimeCountsTheSecondsOfTheOpenPeriod) {
  ActivityJson row;
  row.itp = 2;
  row.iStart = "1 10:00:00";
  row.iEnd = "24:00:00";
  clock.Set(Day(5, 10, 0, 30));
  EXPECT_EQ(row.GetOpenStartTime(), 30);
  clock.Set(Day(6, 11));
  EXPECT_EQ(row.GetOpenStartTime(), 0);
  row.itp = 5;
  row.iStart = "12:00:00";
  // The daily type counts from today's start even before it is reached: 11:00 against 12:00 gives
  // -3600, where the weekly row outside its period gave 0.
  clock.Set(Day(6, 11));
  EXPECT_EQ(row.GetOpenStartTime(), -3600);
}

TEST_F(ScheduleTest, DurationsPoolsAndPacks) {
  clock.Set(Day(6, 12));
  ActivityJson row;
  row.cd = "";
  EXPECT_EQ(row.GetCDDateTime(), clock.Now());
  // The argument is a fallback in minutes for an empty cd: 60 becomes 3600 seconds.
  EXPECT_EQ(row.ParserCDTimeSpan(60), 3600);
  row.cd = "0:0:0";
  EXPECT_EQ(row.GetCDDateTime(), clock.Now());
  row.cd = "1:30:0";
  EXPECT_EQ(row.GetCDDateTime().Format(), "2026-01-06 13:30:00");
  // The letters beside the numbers do no harm: 48 hours, 0 minutes and 5 seconds.
  row.aEnd = "48h:0:5s";
  EXPECT_EQ(row.ParserAEndTimeSpan(), 48 * 3600 + 5);

  row.data1 = "a:50%,b:0.25";
  row.data2 = "a:3-6,b:5-5";
  EXPECT_EQ(row.GetData1().list, (std::vector<float>{0.5f, 0.25f}));
  ASSERT_NE(row.GetData2("b"), nullptr);
  EXPECT_EQ(row.GetData2("b")->value, "5-5");
  // The range 3-6 yields 3, 4 and 5, so its upper bound is left out, while the equal bounds 5-5
  // yield 5. The fixed seed makes the 200 draws repeatable.
  engine::Random rng(3);
  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) {
    auto pool = row.GetData2(rng);
    drawn.insert(pool.list[0]);
    EXPECT_EQ(pool.list[1], 5);
  }
  EXPECT_EQ(drawn, (std::set<int>{3, 4, 5}));
}

TEST_F(ScheduleTest, MalformedTextsAreRefused) {
  struct Case {
    const char* field;
    const char* text;
  };
  const std::vector<Case> cases = {
      {"aEnd", "1:00"}, {"data1", "a:1,b"}, {"data2", "a:3-x"}, {"iStart", "1 9:00:00"}, {"iStart", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.text);
    ActivityJson row;
    row.id = "9";
    row.itp = 2;
    row.iStart = "1 09:00:00";
    row.iEnd = "1:0:0";
    // The row passes before one text is changed, so the refusal below comes from that text alone.
    // A start needs a two-digit hour, 09 and not 9, while a duration such as 1:0:0 may use single
    // digits.
    ASSERT_EQ(row.Check(), "");
    const std::string field = c.field;
    (field == "aEnd" ? row.aEnd : field == "data1" ? row.data1 : field == "data2" ? row.data2 : row.iStart) = c.text;
    EXPECT_NE(row.Check().find("row 9"), std::string::npos);
  }
}

TEST(ActivityTable, ABrokenRaceRowStopsTheStartNamingIt) {
  struct Case {
    const char* change;  // text replaced in the shipped table
    const char* with;
    const char* error;
  };
  const std::vector<Case> cases = {
      {R"("id": "13")", R"("id": "14")", "table activity: the row 13 is missing"},
      {R"("tolP105")", R"("tolP999")", "table activity: row 10 names the unknown item pack tolP999"},
      {R"("sm": 4, "time": 0}, {"id": "tolP105")", R"("sm": 5, "time": 0}, {"id": "tolP105")",
       "table activity: row 10 must list its rewards by place, 1 to 10"},
      {R"(\"tolP119\")", R"(\"tolP1\")", "table activity: row 16, step 2 names the unknown item pack tolP1"},
      {R"(,39:0.1,40:0.1")", R"(")", "table activity: row 10 needs a share and a speed for each of its 40 rivals"},
      {R"("1:1-4,2:1-4,3:2-5,4:2-6")", R"("1:1-4,2:1-4,3:2-5")",
       "table activity: row 7 needs a share and a speed for each of its 4 rivals"},
      {R"("iStart": "2 00:00:00,5 00:00:00")", R"("iStart": "2 0:00")",
       "table activity, row 4: row 11: \"2 0:00\" is not a day and HH:mm:ss"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    DataWorld fresh;
    std::string table = fresh.ReadSave("../tables/activity.json");
    // Finds the first match only, so each text to replace must be long enough to hit the intended
    // row.
    const size_t at = table.find(c.change);
    ASSERT_NE(at, std::string::npos);
    table.replace(at, std::string_view(c.change).size(), c.with);
    fresh.WriteTable("activity", table);
    // The validator returns no value for a good table, so a damage it misses shows up as "passed"
    // against the expected message.
    EXPECT_EQ(ValidateDataTables(fresh.tables).value_or("passed"), c.error);
  }
}

TEST(ActivityTable, ADailyChallengeLevelMustBeAChallengeRow) {
  struct Case {
    const char* with;
    const char* error;
  };
  // Two separate refusals: lv_4 is not a challenge name at all, while challenge_999 is well formed
  // but unknown.
  const std::vector<Case> cases = {
      {"challenge_30,lv_4", "table activity: row 15, clip 18: level lv_4 has no challenge number"},
      {"challenge_30,challenge_999", "table activity: row 15, clip 18 names the unknown level challenge_999"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    DataWorld fresh;
    std::string table = fresh.ReadSave("../tables/activity.json");
    const std::string_view shipped = "challenge_30,challenge_35,challenge_40";
    const size_t at = table.find(shipped);
    ASSERT_NE(at, std::string::npos);
    table.replace(at, shipped.size(), c.with);
    fresh.WriteTable("activity", table);
    EXPECT_EQ(ValidateDataTables(fresh.tables).value_or("passed"), c.error);
  }
}

TEST(ActivityCountdown, IconAndDialogForms) {
  struct Case {
    double seconds;
    const char* icon;
    const char* dialog;
  };
  // A zero second unit is dropped: a day and 59 minutes is 1D, five hours and 30 seconds 5H. The
  // dialog form pads hours and minutes to two digits, but not days. Under an hour both forms give
  // minutes and seconds with a trailing space, and a time already past counts as zero.
  const std::vector<Case> cases = {
      {86400 + 59 * 60, "1D", "1D"}, {25 * 3600, "1D 1H", "1D 01H"},      {2 * 86400 + 3 * 3600, "2D 3H", "2D 03H"},
      {5 * 3600 + 30, "5H", "05H"},  {3600 + 5 * 60, "1H 5M", "01H 05M"}, {7 * 60 + 5, "07:05 ", "07:05 "},
      {0, "00:00 ", "00:00 "},       {-90, "00:00 ", "00:00 "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ActivityCountdown::IconText(c.seconds), c.icon) << c.seconds;
    EXPECT_EQ(ActivityCountdown::DialogText(c.seconds), c.dialog) << c.seconds;
  }
}

TEST_F(ScheduleTest, RivalsGrowByTimeStepsAndWins) {
  clock.Set(Day(6, 12));
  struct Case {
    const char* name;
    bool user;
    int stars;
    double after;  // seconds since the stored time
    int speed;
    bool timeStarChanged;
    int afterTimeStar;
    bool checkTimeChanged;
    int afterCheckTime;
  };
  // AddTimeStar adds nothing after 149 seconds, while 300 seconds at speed 5 lift 0 to 10. At
  // speed 0 it still returns true with the stars unchanged, so true does not prove a gain.
  // CheckTime needs longer than 300 seconds and leaves the player alone.
  const std::vector<Case> cases = {
      {"149 s", false, 0, 149, 5, false, 0, false, 0},  {"300 s", false, 0, 300, 5, true, 10, false, 0},
      {"speed 0", false, 3, 300, 0, true, 3, false, 3}, {"899 s", false, 1, 899, 5, true, 30, true, 3},
      {"player", true, 1, 899, 5, true, 30, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both methods write userStar, so each works on its own copy of the same starting state.
    Npc a, b;
    a.isUser = b.isUser = c.user;
    a.userStar = b.userStar = c.stars;
    // Stamped anew for each case, because the clock keeps what earlier cases advanced.
    a.endTiming = b.endTiming = clock.Now().Format();
    clock.Advance(c.after);
    EXPECT_EQ(a.AddTimeStar(c.speed), c.timeStarChanged);
    EXPECT_EQ(a.userStar, c.afterTimeStar);
    EXPECT_EQ(b.CheckTime(), c.checkTimeChanged);
    EXPECT_EQ(b.userStar, c.afterCheckTime);
  }
  Npc fresh;
  EXPECT_TRUE(fresh.AddTimeStar(5));
  EXPECT_EQ(fresh.endTiming, clock.Now().Format());
  fresh.userStar = 9;
  fresh.AddWinCount(3);
  EXPECT_EQ(fresh.userStar, 10);
  EXPECT_TRUE(fresh.pba);
  fresh.AddWinCount(0);
  EXPECT_FALSE(fresh.pba);
  EXPECT_EQ(fresh.GetUserStar(0), 10);
  fresh.userStar = 12;
  // The limit of 10 cuts 12 down and also writes the result back to the field; the limit of 0
  // above cut nothing.
  EXPECT_EQ(fresh.GetUserStar(10), 10);
  EXPECT_EQ(fresh.userStar, 10);

  auto user = std::make_shared<Npc>(), rival = std::make_shared<Npc>();
  user->isUser = true;
  user->userStar = rival->userStar = 7;
  // With equal stars the player gets 71 and the rival 70, so the player wins a tie. The rival is
  // passed to RankBySort first, so the input order cannot produce the expected result.
  EXPECT_EQ(user->GetSort(), 71);
  EXPECT_EQ(rival->GetSort(), 70);
  auto ranked = RankBySort({rival, user});
  EXPECT_EQ(ranked.front(), user);
  EXPECT_EQ(rival->rank, 2);
}

}  // namespace
}  // namespace larder::testing

namespace larder::testing {
namespace {

// The shipped schedules: on every day of the week some race is open, and never more than three at once, so the
// daily pop-ups stay few.
TEST(ActivityTable, EveryDayOffersARaceAndNoneOffersTooMany) {
  DataWorld game;
  game.Start();
  for (int day = 4; day <= 10; ++day) {  // Sunday to Saturday
    // The limit of three is checked at all five hours, the demand for an open race only at 12:30.
    for (int hour : {0, 9, 12, 20, 23}) {
      game.clock->Set(Day(day, hour, 30));
      int open = 0;
      for (const char* id : {"7", "10", "11", "13", "16"}) open += ActivityJson::Find(id)->ShouldShowIcon() ? 1 : 0;
      EXPECT_LE(open, 3) << day << " " << hour;
      if (hour == 12) EXPECT_GE(open, 1) << day;
    }
  }
}

}  // namespace
}  // namespace larder::testing

// The weekly results, the lightning race and the speed race as a player meets them, through the drive with real
// save files and a moved clock: the icon shows once unlocked, the dialogs and the level-start strip open by taps,
// real wins feed the races, each result pays exactly once across a restart, the speed race's second step, time
// out and cool-down, the turn of the day and of the week while home shows, and the midnight that wipes a joined
// lightning race and star challenge unpaid.
#include <algorithm>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "drive_process.h"

namespace larder::testing {
namespace {

class RacesJourneyTest : public DriveFolderTest {
 protected:
  void Write(const std::string& name, const std::string& json) const { WriteSave(dir, name, json); }
  DriveProcess Start(const std::string& clock = "2026-01-05 10:00:00") const {
    return DriveProcess(dir, {"--seed", "5", "--clock", clock});
  }
  static int Coins(DriveProcess& drive) { return drive.State()["home"]["coins"].get<int>(); }
  // A player before `level` with every lesson behind them and the level-start boosters unlocked, on `today`
  // with every activity but `keep` out of the way.
  void Prepare(int level, const std::string& today, const std::set<std::string>& keep) const {
    WriteFile("prefs.json", R"({"FirstLoading": 1, "_GG_1": 1, "_GG_2": 1, "_GG_3": 1, "_GG_4": 1,
                                            "_GG_5": 1, "_GG_6": 1, "_GG_7": 1, "_GG_8": 1})");
    Write("LevelRecords", R"({"levelidx":)" + std::to_string(level - 1) +
                              R"(,"showLevel":0,"victorycount_streak":0,"$type":"LevelRecords"})");
    Write("UnlockRecords",
          R"({"idArr":["tol_06","tol_04","tol_07","tol_03","tol_08","tol_05","tol_09"],"$type":"UnlockRecords"})");
    QuietActivities(dir, today, keep);
  }
  // A player at level 55, where the speed race is unlocked, on a Wednesday whose lightning race has greeted them.
  void PrepareSpeedDay() const { Prepare(55, "2026-01-07", {"speed"}); }
  // A speed race on step `sid` with the player's pieces and the four rivals' (their behaviour rows dealt), the
  // step's end at `end`; today's intro is behind the player.
  void WriteSpeedStep(int sid, int player, const std::vector<int>& rivals, const std::string& end) const {
    nlohmann::json npcs = nlohmann::json::array();
    npcs.push_back({{"userName", ""}, {"userStar", player}, {"isUser", true}});
    const char* names[] = {"Ava", "Bruno", "Cleo", "Dmitri"};
    for (size_t i = 0; i < rivals.size(); ++i)
      npcs.push_back({{"userName", names[i]}, {"userStar", rivals[i]}, {"nid", static_cast<int>(i) + 1}});
    nlohmann::json steps = nlohmann::json::array();
    if (sid == 2) steps.push_back({{"sid", 1}, {"count", 0}, {"isStart", false}});
    steps.push_back({{"sid", sid}, {"count", player}, {"isStart", true}, {"endDateTime", end}, {"npcs", npcs}});
    const nlohmann::json record = {{"todayTiming", end.substr(0, 10)},
                                   {"endDateTime", end},
                                   {"isStart", true},
                                   {"isAutoPop", true},
                                   {"iconToday", end.substr(0, 10)},
                                   {"currentTaskId", sid},
                                   {"_stepRecords", steps},
                                   {"$type", "SpeedRacingRecord"}};
    Write("SpeedRacingRecord", record.dump());
  }
  // Joins a race on the home screen through its start dialog `start`, from its pop-up when it shows, else from
  // its icon; its standings `standings` follow and are left by `leave`.
  static void Join(DriveProcess& drive, const std::string& icon, const std::string& start, const std::string& standings,
                   const std::string& leave) {
    drive.SettleHome({start});
    if (!DriveProcess::HasDialog(drive.State(), start)) drive.Send("tap " + icon);
    const std::string wait = "wait 1.5";
    for (const std::string& command :
         {"until dialog " + start, wait, std::string("tap ok"), "until dialog " + standings, wait, "tap " + leave})
      drive.Send(command);
    drive.Send("wait 1");
  }
  // Moves the clock on past midnight while home shows; the new day, `today`, wipes the lightning or star race of
  // `record`: its icon and its result `result` are gone, nothing is paid or logged as an error, and the record
  // holds no run, no rivals and no result.
  void ExpectWipedAtMidnight(DriveProcess& drive, int seconds, const std::string& icon, const std::string& result,
                             const std::string& record, const std::string& today) const {
    const int coins = Coins(drive);
    drive.Send("clock " + std::to_string(seconds));
    drive.Send("wait 3");
    const nlohmann::json state = drive.State();
    EXPECT_FALSE(DriveProcess::Offers(state, icon));
    EXPECT_FALSE(DriveProcess::HasDialog(state, result));
    EXPECT_TRUE(state["errors"].empty());
    EXPECT_EQ(Coins(drive), coins);
    const nlohmann::json saved = ReadSave(record);
    EXPECT_EQ(saved["todayTiming"], today) << record;
    EXPECT_FALSE(saved["isStart"].get<bool>()) << record;
    EXPECT_FALSE(saved["isEnd"].get<bool>()) << record;
    EXPECT_FALSE(saved["hasReward"].get<bool>()) << record;
    EXPECT_EQ(saved["userStar"], 0) << record;
    EXPECT_TRUE(saved["npcs"].empty()) << record;
  }
  static int Count(const nlohmann::json& npcs, const char* flag) {
    int n = 0;
    for (const auto& npc : npcs) n += npc.value(flag, false) ? 1 : 0;
    return n;
  }
};

TEST_F(RacesJourneyTest, WeeklyResultAndLightningRacePayOnce) {
  WriteFile("prefs.json", R"({"FirstLoading": 1})");
  Write("LevelRecords", R"({"levelidx":20,"showLevel":0,"victorycount_streak":0,"$type":"LevelRecords"})");
  QuietActivities(dir, "2026-01-05", {"lightning"});
  // Last week ended at place 5 (the fourth tier pays 100 coins).
  Write("WeekRankRecords", R"({"rank":5,"endTime":"2026-01-04 00:00:00","lastRank":0,"$type":"WeekRankRecords"})");
  {
    DriveProcess drive = Start();
    drive.Send("until scene MainScene");
    drive.Send("until dialog 0501");
    drive.Send("wait 1.5");
    const int before = Coins(drive);
    EXPECT_TRUE(DriveProcess::Shows(drive.State(), "x100"));
    drive.Send("tap ok");
    drive.Send("wait 2");
    EXPECT_EQ(Coins(drive), before + 100);
    EXPECT_EQ(ReadSave("WeekRankRecords")["lastRank"], 0);
    drive.Send("tap ok");  // the reward pop-up only tells of it
    // Monday 10:00 is inside the lightning race's opening: its start dialog pops up by itself.
    drive.Send("until dialog 0601");
    drive.Send("wait 1.5");
    drive.Send("tap ok");
    drive.Send("until dialog 0602");
    drive.Send("wait 1.5");
    drive.Send("tap ok");
    drive.Send("wait 1");
    EXPECT_TRUE(DriveProcess::Offers(drive.State(), "lightning"));
    drive.Send("campaign 22");
    drive.Send("until scene MainScene");
    EXPECT_GT(ReadSave("LightningChallengeRecords")["userStar"].get<int>(), 0);
    // The icon opens the standings while the hour runs, once the wheels' catch-up of the win is over.
    drive.SettleHome();
    drive.Send("tap lightning");
    drive.Send("until dialog 0602");
    drive.Send("wait 1.5");
    drive.Send("tap ok");
    drive.Send("clock 3700");
    drive.Send("until dialog 0603");
    drive.Send("wait 1.5");
    // Two wins do not decide the race: only a first place is paid.
    const bool first = ReadSave("LightningChallengeRecords")["lastRank"] == 1;
    const int coins = Coins(drive);
    drive.Send("tap ok");
    drive.Send("wait 2");
    EXPECT_EQ(Coins(drive), coins + (first ? 300 : 0));
    EXPECT_FALSE(ReadSave("LightningChallengeRecords")["hasReward"].get<bool>());
  }
  {
    // A restart offers neither result again, and the settled race hides its icon for the day.
    DriveProcess drive = Start();
    drive.Send("until scene MainScene");
    drive.Send("wait 3");
    const nlohmann::json state = drive.State();
    EXPECT_FALSE(DriveProcess::HasDialog(state, "0501"));
    EXPECT_FALSE(DriveProcess::HasDialog(state, "0603"));
    EXPECT_FALSE(DriveProcess::Offers(state, "lightning"));
  }
}

TEST_F(RacesJourneyTest, SpeedRaceStepIsFedByWinsAndSettlesOnce) {
  WriteFile("prefs.json", R"({"FirstLoading": 1})");
  Write("LevelRecords", R"({"levelidx":55,"showLevel":0,"victorycount_streak":0,"$type":"LevelRecords"})");
  QuietActivities(dir, "2026-01-05", {"speed"});
  DriveProcess drive = Start();
  drive.Send("until scene MainScene");
  drive.SettleHome({"0730"});
  drive.Send("until dialog 0730");
  drive.Send("wait 1.5");
  drive.Send("tap ok");
  drive.Send("until dialog 0731");
  drive.Send("wait 4");
  drive.Send("tap close");
  drive.Send("wait 1");
  EXPECT_TRUE(DriveProcess::Offers(drive.State(), "speed_racing"));
  // Won levels count pieces until the step is complete, which leads home to its settlement.
  for (int level = 57; level < 75; ++level) {
    drive.Send("campaign " + std::to_string(level));
    drive.Send("until scene MainScene");
    drive.SettleHome({"0731"});
    if (DriveProcess::HasDialog(drive.State(), "0731")) break;
  }
  drive.Send("until dialog 0731");
  drive.Send("wait 4");
  const nlohmann::json state = drive.State();
  ASSERT_TRUE(DriveProcess::Shows(state, "Claim"));
  EXPECT_FALSE(DriveProcess::Offers(state, "close"));
  const nlohmann::json before = ReadSave("SpeedRacingRecord");
  EXPECT_GE(before["_stepRecords"][0]["count"].get<int>(), 1);
  drive.Send("tap ok");
  drive.Send("wait 2");
  const nlohmann::json after = ReadSave("SpeedRacingRecord");
  EXPECT_NE(after["currentTaskId"], 1);
  drive.Close();
  // A restart does not offer the settled step again.
  DriveProcess again = Start();
  again.Send("until scene MainScene");
  again.Send("wait 3");
  EXPECT_FALSE(DriveProcess::HasDialog(again.State(), "0731"));
}

// Wednesday 10:00: the speed race has been open since midnight, the treasure hunt is closed.
constexpr const char* kWednesday = "2026-01-07 10:00:00";

TEST_F(RacesJourneyTest, SpeedStripSetsUpTheStepAndShowsItsStanding) {
  PrepareSpeedDay();
  DriveProcess drive = Start(kWednesday);
  drive.Send("until scene MainScene");
  drive.SettleHome();
  drive.Send("tap play");
  drive.Send("until dialog 0008");
  drive.Send("wait 1");
  drive.Send("tap speed_start");
  drive.Send("wait 0.2");
  // The rivals are revealed one after another, the player at once.
  EXPECT_TRUE(DriveProcess::Shows(drive.State(), "Waiting..."));
  drive.Send("wait 3");
  const nlohmann::json state = drive.State();
  EXPECT_FALSE(DriveProcess::Shows(state, "Waiting..."));
  EXPECT_TRUE(DriveProcess::Shows(state, "Stage 1"));
  EXPECT_TRUE(DriveProcess::Shows(state, "60"));  // the finish
  const nlohmann::json saved = ReadSave("SpeedRacingRecord");
  EXPECT_EQ(saved["currentTaskId"], 1);
  ASSERT_EQ(saved["_stepRecords"].size(), 1u);
  EXPECT_TRUE(saved["_stepRecords"][0]["isStart"].get<bool>());
  EXPECT_EQ(saved["_stepRecords"][0]["npcs"].size(), 5u);
  // The standing survives a closed and reopened start dialog: the step is not set up twice.
  drive.Send("tap close");
  drive.Send("wait 1");
  drive.Send("tap play");
  drive.Send("until dialog 0008");
  drive.Send("wait 1");
  EXPECT_FALSE(DriveProcess::Offers(drive.State(), "speed_start"));
  EXPECT_EQ(ReadSave("SpeedRacingRecord")["_stepRecords"][0]["npcs"], saved["_stepRecords"][0]["npcs"]);
}

TEST_F(RacesJourneyTest, SpeedStepTwoCarriesRivalsAndEndsInACoolDown) {
  PrepareSpeedDay();
  WriteSpeedStep(1, 60, {40, 30, 20, 10}, "2026-01-07 11:00:00");
  {
    DriveProcess drive = Start(kWednesday);
    drive.Send("until scene MainScene");
    drive.SettleHome({"0731"});
    drive.Send("until dialog 0731");
    drive.Send("wait 4");
    nlohmann::json state = drive.State();
    ASSERT_TRUE(DriveProcess::Shows(state, "Claim"));
    // The first place's box opens the pack that place takes.
    drive.Send("tap lane_box1");
    drive.Send("wait 0.5");
    EXPECT_TRUE(DriveProcess::Shows(drive.State(), "x600"));
    const int coins = Coins(drive);
    drive.Send("tap ok");
    drive.Send("until dialog 0010");
    drive.Send("wait 1.5");
    EXPECT_EQ(Coins(drive), coins + 600);
    EXPECT_EQ(ReadSave("SpeedRacingRecord")["currentTaskId"], 2);
    drive.Send("tap ok");
    // The intro comes back and leads into step 2, where the two rivals behind the player race on at once.
    drive.Send("until dialog 0730");
    drive.Send("wait 1");
    drive.Send("tap ok");
    drive.Send("until dialog 0732");
    drive.Send("wait 0.3");
    state = drive.State();
    EXPECT_TRUE(DriveProcess::Shows(state, "Ava"));
    EXPECT_TRUE(DriveProcess::Shows(state, "Bruno"));
    EXPECT_TRUE(DriveProcess::Shows(state, "Waiting..."));
    drive.Send("wait 4");
    const nlohmann::json step2 = ReadSave("SpeedRacingRecord")["_stepRecords"];
    ASSERT_FALSE(step2.empty());
    EXPECT_EQ(step2.back()["sid"], 2);
    EXPECT_EQ(step2.back()["npcs"].size(), 5u);
    EXPECT_EQ(Count(step2.back()["npcs"], "pba"), 2);
    for (const auto& npc : step2.back()["npcs"]) EXPECT_EQ(npc["userStar"], 0);
  }
  // Step 2 finished by three rivals first: the player, fourth, takes nothing and the race cools down.
  WriteSpeedStep(2, 10, {100, 100, 100, 50}, "2026-01-07 13:00:00");
  {
    DriveProcess drive = Start(kWednesday);
    drive.Send("until scene MainScene");
    drive.SettleHome({"0732"});
    drive.Send("until dialog 0732");
    drive.Send("wait 4");
    // Below the prizes the step says so, and its button only closes.
    ASSERT_TRUE(DriveProcess::Shows(drive.State(), "Got it"));
    EXPECT_TRUE(DriveProcess::Shows(drive.State(), "Only the first three win a prize. Better luck in the next race!"));
    const int coins = Coins(drive);
    drive.Send("tap ok");
    drive.Send("wait 2");
    const nlohmann::json state = drive.State();
    EXPECT_FALSE(DriveProcess::HasDialog(state, "0010"));
    EXPECT_EQ(Coins(drive), coins);
    EXPECT_FALSE(DriveProcess::Offers(state, "speed_racing"));
    const nlohmann::json saved = ReadSave("SpeedRacingRecord");
    EXPECT_TRUE(saved["isEnd"].get<bool>());
    EXPECT_EQ(saved["currentTaskId"], 0);
    EXPECT_FALSE(saved["cdDateTime"].get<std::string>().empty());
  }
  {
    // Still cooling down an hour later: no entry, and the strip asks for nothing.
    DriveProcess drive = Start("2026-01-07 11:00:00");
    drive.Send("until scene MainScene");
    drive.SettleHome();
    EXPECT_FALSE(DriveProcess::Offers(drive.State(), "speed_racing"));
    drive.Send("tap play");
    drive.Send("until dialog 0008");
    drive.Send("wait 1");
    EXPECT_FALSE(DriveProcess::Offers(drive.State(), "speed_start"));
  }
  {
    // Once the cool-down is over the entry is back and opens a fresh race.
    DriveProcess drive = Start("2026-01-07 12:30:00");
    drive.Send("until scene MainScene");
    drive.SettleHome();
    ASSERT_TRUE(DriveProcess::Offers(drive.State(), "speed_racing"));
    drive.Send("tap speed_racing");
    drive.Send("until dialog 0730");
  }
}

TEST_F(RacesJourneyTest, SpeedStepPastItsTimeIsClearedByTheEntry) {
  PrepareSpeedDay();
  WriteSpeedStep(1, 5, {4, 3, 2, 1}, "2026-01-07 10:20:00");
  DriveProcess drive = Start(kWednesday);
  drive.Send("until scene MainScene");
  drive.SettleHome();
  ASSERT_TRUE(DriveProcess::Offers(drive.State(), "speed_racing"));
  // The step's time runs out while home shows; the entry's tap then starts over with the intro.
  drive.Send("clock 1800");
  drive.Send("wait 2.5");
  ASSERT_TRUE(DriveProcess::Offers(drive.State(), "speed_racing"));
  drive.Send("tap speed_racing");
  drive.Send("until dialog 0730");
  const nlohmann::json saved = ReadSave("SpeedRacingRecord");
  EXPECT_EQ(saved["currentTaskId"], 0);
  EXPECT_TRUE(saved["_stepRecords"].empty());
  EXPECT_TRUE(drive.State()["errors"].empty());
}

TEST_F(RacesJourneyTest, MidnightAndTheWeeksTurnWhileHomeShows) {
  Prepare(30, "2026-01-10", {"treasure"});
  // Saturday, a minute before the week ends at place 650 (the fourth tier pays 100 coins).
  Write("WeekRankRecords", R"({"rank":650,"endTime":"2026-01-11 00:00:00","lastRank":0,"$type":"WeekRankRecords"})");
  DriveProcess drive = Start("2026-01-10 23:59:00");
  drive.Send("until scene MainScene");
  const std::vector<std::string> saturday = drive.SettleHome();
  EXPECT_EQ(std::count(saturday.begin(), saturday.end(), "0501"), 0);
  EXPECT_EQ(std::count(saturday.begin(), saturday.end(), "0670"), 1);
  // Across midnight and the week's end nothing breaks while home shows, and the icons' clocks keep counting.
  const nlohmann::json before = drive.State();
  drive.Send("clock 120");
  drive.Send("wait 3");
  const nlohmann::json after = drive.State();
  EXPECT_TRUE(after["errors"].empty());
  EXPECT_NE(after["texts"], before["texts"]);
  // The next visit home brings the week's result, once, and Sunday's own treasure hunt invitation; the star
  // wheel's reward for the win may come first.
  drive.WinNextLevel();
  drive.Send("until scene MainScene");
  drive.SettleHome({"0501"});
  drive.Send("until dialog 0501");
  drive.Send("wait 1.5");
  EXPECT_TRUE(DriveProcess::Shows(drive.State(), "Weekly Ranking"));
  const int coins = Coins(drive);
  drive.Send("tap ok");
  drive.Send("wait 2");
  EXPECT_EQ(Coins(drive), coins + 100);
  drive.Send("tap ok");
  const std::vector<std::string> sunday = drive.SettleHome();
  EXPECT_EQ(std::count(sunday.begin(), sunday.end(), "0501"), 0);
  EXPECT_EQ(std::count(sunday.begin(), sunday.end(), "0670"), 1);
  EXPECT_TRUE(drive.State()["errors"].empty());
  const nlohmann::json week = ReadSave("WeekRankRecords");
  EXPECT_EQ(week["lastRank"], 0);
  EXPECT_GT(week["endTime"].get<std::string>(), std::string("2026-01-11 00:00:00"));
}

TEST_F(RacesJourneyTest, MidnightWipesALightningAndAStarRace) {
  Prepare(40, "2026-01-05", {"lightning", "star"});
  {
    // Monday 11:30, inside the lightning race's opening: joined from its own pop-up and fed by a won level.
    DriveProcess drive = Start("2026-01-05 11:30:00");
    drive.Send("until scene MainScene");
    Join(drive, "lightning", "0601", "0602", "ok");
    drive.WinNextLevel();
    drive.Send("until scene MainScene");
    drive.SettleHome();
    ASSERT_TRUE(DriveProcess::Offers(drive.State(), "lightning"));
    const nlohmann::json joined = ReadSave("LightningChallengeRecords");
    ASSERT_TRUE(joined["isStart"].get<bool>());
    ASSERT_GT(joined["userStar"].get<int>(), 0);
    // The hour is long over by Tuesday, but the new day wipes the run before its result is offered, and Tuesday
    // has no lightning race.
    ExpectWipedAtMidnight(drive, 45000, "lightning", "0603", "LightningChallengeRecords", "2026-01-06");
  }
  {
    // Tuesday 11:00, inside the star challenge's opening; past midnight into Wednesday, which has none, the
    // ended run is wiped unpaid.
    DriveProcess drive = Start("2026-01-06 11:00:00");
    drive.Send("until scene MainScene");
    Join(drive, "star_race", "0630", "0632", "close");
    ASSERT_TRUE(DriveProcess::Offers(drive.State(), "star_race"));
    ASSERT_TRUE(ReadSave("StarRichListRecord")["isStart"].get<bool>());
    ExpectWipedAtMidnight(drive, 46800, "star_race", "0631", "StarRichListRecord", "2026-01-07");
  }
  {
    // A restart that day offers neither result.
    DriveProcess drive = Start("2026-01-07 00:30:00");
    drive.Send("until scene MainScene");
    const std::vector<std::string> seen = drive.SettleHome();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "0603"), 0);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "0631"), 0);
    EXPECT_FALSE(DriveProcess::Offers(drive.State(), "lightning"));
  }
}

}  // namespace
}  // namespace larder::testing

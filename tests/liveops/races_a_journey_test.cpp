// The weekly results and the lightning race as a player meets them, through the drive with real save files and
// a moved clock: the icon shows once unlocked, the dialogs open by taps, real wins feed the race, and each
// result pays exactly once, across a restart.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "drive_process.h"

namespace larder::testing {
namespace {

class RacesJourneyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = (std::filesystem::temp_directory_path() / ("larder-races-" + std::to_string(getpid()))).string();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  void Write(const std::string& name, const std::string& json) const {
    std::ofstream(dir + "/" + name, std::ios::binary) << "\xEF\xBB\xBF" + json;
  }
  nlohmann::json ReadSave(const std::string& name) const {
    std::ifstream file(dir + "/" + name, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(file), {}};
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    return nlohmann::json::parse(text, nullptr, false);
  }
  DriveProcess Start() const { return DriveProcess(dir, {"--clock", "2026-01-05 10:00:00"}); }
  static int Coins(DriveProcess& drive) { return drive.State()["home"]["coins"].get<int>(); }
  // Lets the home queue show what it holds, taking each reward it tells of, until it is idle or `nick` shows.
  static void SettleHome(DriveProcess& drive, const std::string& nick = "") {
    for (int i = 0; i < 12; ++i) {
      drive.Send("wait 1.5");
      const nlohmann::json state = drive.State();
      if (!nick.empty() && DriveProcess::HasDialog(state, nick)) return;
      if (state["dialogs"].empty()) {
        if (!state["home"]["queueBlocks"].get<bool>()) return;
        continue;
      }
      drive.Send(DriveProcess::Offers(state, "ok") ? "tap ok" : "tap close");
    }
  }

  std::string dir;
};

TEST_F(RacesJourneyTest, WeeklyResultAndLightningRacePayOnce) {
  std::ofstream(dir + "/prefs.json") << R"({"FirstLoading": 1})";
  Write("LevelRecords", R"({"levelidx":20,"showLevel":0,"victorycount_streak":0,"$type":"LevelRecords"})");
  Write("ThemeGuideRecords", R"({"passRecords":["G1"],"$type":"ThemeGuideRecords"})");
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
    SettleHome(drive);
    drive.Send("tap lightning");
    drive.Send("until dialog 0602");
    drive.Send("wait 1.5");
    drive.Send("tap ok");
    drive.Send("clock 3700");
    drive.Send("until dialog 0603");
    drive.Send("wait 1.5");
    const int coins = Coins(drive);
    drive.Send("tap ok");
    drive.Send("wait 2");
    EXPECT_EQ(Coins(drive), coins + 300);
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
  std::ofstream(dir + "/prefs.json") << R"({"FirstLoading": 1})";
  Write("LevelRecords", R"({"levelidx":55,"showLevel":0,"victorycount_streak":0,"$type":"LevelRecords"})");
  Write("ThemeGuideRecords", R"({"passRecords":["G1"],"$type":"ThemeGuideRecords"})");
  Write("LightningChallengeRecords",
        R"({"todayTiming":"2026-01-05","iconToday":"2026-01-05","$type":"LightningChallengeRecords"})");
  DriveProcess drive = Start();
  drive.Send("until scene MainScene");
  // The other races open by then may greet the player first: close them until the speed race's intro shows.
  for (int i = 0; i < 8; ++i) {
    drive.Send("wait 1.5");
    const nlohmann::json now = drive.State();
    if (DriveProcess::HasDialog(now, "0730")) break;
    if (DriveProcess::Offers(now, "close")) drive.Send("tap close");
  }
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
    SettleHome(drive, "0731");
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

}  // namespace
}  // namespace larder::testing

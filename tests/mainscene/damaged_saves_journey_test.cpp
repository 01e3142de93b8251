// A player whose save files hold numbers the game never writes (a hand-edited or damaged folder) starts the game
// through the drive: what the home shows is inside the game's rules, the log names each mended file and field,
// play goes on from the mended values, and the next start has nothing left to mend.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "drive_process.h"

namespace larder::testing {
namespace {

class DamagedSavesJourneyTest : public DriveFolderTest {};

bool Logged(const nlohmann::json& state, const std::string& text) {
  for (const auto& error : state["errors"]) {
    if (error.get<std::string>().find(text) != std::string::npos) return true;
  }
  return false;
}

TEST_F(DamagedSavesJourneyTest, TheHomeShowsMendedNumbersAndPlayGoesOnFromThem) {
  WriteFile("prefs.json", R"({"FirstLoading": 1})");
  WriteSave(dir, "app.firstStart", "true");
  WriteSave(dir, "LevelRecords", R"({"levelidx":19,"showLevel":0,"victorycount_streak":-3,"$type":"LevelRecords"})");
  QuietActivities(dir, "2026-01-05");
  // No coins but a debt, no lives, and a life that would come back in the year 2099.
  WriteSave(dir, "ResRecords",
            R"({"idNumArr":[{"id":"tol_01","num":-1000},{"id":"tol_02","num":0}],)"
            R"("$type":"ResRecords"})");
  WriteSave(dir, "TimeRecords",
            R"({"times":[{"id":"LifeRecover","startTimeString":"2026-01-05 09:50:00",)"
            R"("finishTimeString":"2099-01-01 00:00:00","state":"Working"}],"$type":"TimeRecords"})");
  WriteSave(dir, "PiggyBankRecord", R"({"gold":2000000000,"goldOld":-5,"$type":"PiggyBankRecord"})");

  DriveProcess drive(dir, {"--seed", "4"});
  drive.Send("until scene MainScene");
  drive.SettleHome();
  nlohmann::json state = drive.State();
  EXPECT_EQ(state["home"]["coins"], 0);
  EXPECT_EQ(state["home"]["lives"], 0);
  EXPECT_EQ(state["home"]["level"], 20);
  // The next life is due half an hour after the saved start, as the lives' table gives, not in 73 years.
  EXPECT_TRUE(DriveProcess::Shows(state, "19:59 ") || DriveProcess::Shows(state, "19:58 ") ||
              DriveProcess::Shows(state, "19:57 "))
      << state["texts"].dump();
  EXPECT_TRUE(Logged(state, "Save file ResRecords: the count of tol_01 is -1000")) << state["errors"].dump();
  EXPECT_TRUE(Logged(state, "Save file TimeRecords: the timer LifeRecover's length in seconds is"));
  EXPECT_TRUE(Logged(state, "Save file PiggyBankRecord: gold is 2000000000"));
  EXPECT_TRUE(Logged(state, "Save file LevelRecords: victorycount_streak is -3"));
  drive.Shot("damaged_saves_home");

  // The life comes back when it is due, and a win pays onto 0, not onto the debt.
  drive.Send("clock 1200");
  drive.Send("wait 1");
  EXPECT_EQ(drive.State()["home"]["lives"], 1);
  drive.Send("tap play");
  drive.Send("wait 1");
  if (DriveProcess::HasDialog(drive.State(), "0008")) drive.Send("tap ok");
  for (const char* command : {"until scene GameScene", "wait 3", "solve", "until dialog 0030", "wait 3", "tap ok"}) {
    drive.Send(command);
  }
  drive.Send("until scene MainScene");
  drive.SettleHome();
  state = drive.State();
  EXPECT_EQ(state["home"]["level"], 21);
  const int coins = state["home"]["coins"];
  EXPECT_GT(coins, 0);
  // The next start goes on from the moment this one ends: the saved timers' starts lie behind it.
  const std::string now = drive.Send("clock 0")["now"];
  drive.Close();

  const nlohmann::json piggy = ReadSave("PiggyBankRecord");
  EXPECT_GT(piggy["gold"].get<int>(), 0);
  EXPECT_LE(piggy["gold"].get<int>(), 3000) << piggy.dump();
  EXPECT_EQ(piggy["goldOld"], 0);

  DriveProcess again(dir, {"--seed", "4", "--clock", now});
  again.Send("until scene MainScene");
  again.SettleHome();
  state = again.State();
  EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
  EXPECT_EQ(state["home"]["coins"], coins);
  EXPECT_EQ(state["home"]["level"], 21);
}

// A player at level 24 whose preferences file was emptied or cut (a full disk, a kill while it was written): the
// saves show the won levels, so the start goes home as it always did for them, not down the first launch's road
// into a level; the damaged file is kept aside and named once, and the next start has nothing to say.
TEST_F(DamagedSavesJourneyTest, APlayerWithADamagedPreferencesFileStillLandsHomeAtTheirLevel) {
  const std::string cut = R"({"FirstLoading": 1, "_GG_1": 1, "Volume.Music": 0.5, "_UserName": "Ro)";
  for (const std::string& damage : {std::string(), cut}) {
    SCOPED_TRACE(damage.size());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    WriteFile("prefs.json", damage);
    WriteSave(dir, "app.firstStart", "true");
    WriteSave(dir, "LevelRecords", R"({"levelidx":23,"showLevel":23,"victorycount_streak":0,"$type":"LevelRecords"})");
    WriteSave(dir, "ResRecords", R"({"idNumArr":[{"id":"tol_01","num":800},{"id":"tol_02","num":5}]})");
    QuietActivities(dir, "2026-01-05");

    DriveProcess drive(dir, {"--seed", "4"});
    drive.Send("until scene MainScene", true);
    nlohmann::json state = drive.State();
    ASSERT_EQ(state["scene"], "MainScene") << "a returning player was taken for a new one";
    drive.SettleHome();
    state = drive.State();
    EXPECT_EQ(state["home"]["level"], 24);
    // No lesson of the first levels comes back: they belong to levels behind the player.
    EXPECT_EQ(state["home"]["tutorial"], "");
    EXPECT_FALSE(DriveProcess::Offers(state, "guide_dialog")) << state["texts"].dump();
    EXPECT_TRUE(Logged(state, "prefs.json do not parse; kept as")) << state["errors"].dump();
    EXPECT_EQ(state["errors"].size(), 1u) << state["errors"].dump();
    std::ifstream kept(dir + "/prefs.json.bad", std::ios::binary);
    ASSERT_TRUE(kept) << "the damaged preferences were not kept aside";
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), damage);
    if (damage.empty()) continue;
    drive.Shot("damaged_prefs_home");

    // Play goes on from level 24, and the next start lands home again with nothing to mend.
    drive.Send("tap play");
    drive.Send("wait 1");
    if (DriveProcess::HasDialog(drive.State(), "0008")) drive.Send("tap ok");
    drive.Send("until scene GameScene");
    drive.Send("wait 3");
    EXPECT_FALSE(DriveProcess::Offers(drive.State(), "guide_dialog"));
    for (const char* command : {"solve", "until dialog 0030", "wait 3", "tap ok"}) drive.Send(command);
    drive.Send("until scene MainScene");
    drive.SettleHome();
    EXPECT_EQ(drive.State()["home"]["level"], 25);
    const std::string now = drive.Send("clock 0")["now"];
    drive.Close();
    DriveProcess again(dir, {"--seed", "4", "--clock", now});
    again.Send("until scene MainScene");
    state = again.State();
    EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
    EXPECT_EQ(state["home"]["level"], 25);
  }
}

}  // namespace
}  // namespace larder::testing

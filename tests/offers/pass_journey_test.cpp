// The royal pass as a player meets it, through the drive with real save files and a moved clock: the icon shows
// at the pass's level, won levels bring keys, the dialog spends them and pays each claim once across a quit, the
// royal track is bought once and raises the lives maximum, the last day settles everything, and the period's end
// starts the next one with nothing carried over.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "drive_process.h"

namespace larder::testing {
namespace {

class PassJourneyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = (std::filesystem::temp_directory_path() / ("larder-pass-" + std::to_string(getpid()))).string();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/prefs.json") << R"({"FirstLoading": 1})";
    Write("LevelRecords", R"({"levelidx":9,"showLevel":0,"victorycount_streak":0,"$type":"LevelRecords"})");
    QuietActivities(dir, "2026-01-07");
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  void Write(const std::string& name, const std::string& json) const {
    std::ofstream(dir + "/" + name, std::ios::binary) << "\xEF\xBB\xBF" + json;
  }
  nlohmann::json ReadSave(const std::string& name) const {
    std::ifstream file(dir + "/" + name, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(file), {}};
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return nlohmann::json::parse(text, nullptr, false);
  }
  int Held(const std::string& id) const {
    const nlohmann::json saved = ReadSave("ResRecords");
    for (const auto& entry : saved["idNumArr"]) {
      if (entry.value("id", "") == id) return entry.value("num", 0);
    }
    return 0;
  }
  bool Purchased() const {
    const nlohmann::json saved = ReadSave("PurchaseRecords");
    for (const auto& entry : saved["purchases"]) {
      if (entry.value("key", "") == "ShopJson1") return true;
    }
    return false;
  }
  // A Wednesday afternoon, clear of the races' openings.
  DriveProcess Start() const { return DriveProcess(dir, {"--clock", "2026-01-07 15:00:00"}); }
  static int Home(DriveProcess& drive, const char* what) { return drive.State()["home"][what].get<int>(); }
  // Home with no pop-up of another activity in the way, shown or waiting in the queue.
  static void AtHome(DriveProcess& drive) {
    drive.Send("until scene MainScene");
    drive.SettleHome();
  }

  std::string dir;
};

TEST_F(PassJourneyTest, KeysTiersClaimsAndTheRoyalTrackAcrossQuitsAndPeriods) {
  {
    DriveProcess drive = Start();
    AtHome(drive);
    ASSERT_TRUE(DriveProcess::Offers(drive.State(), "pass")) << "level 10 is the pass's level";
    drive.Shot("pass-home_pass_icon");
    drive.Send("campaign 12");
    AtHome(drive);
    EXPECT_EQ(ReadSave("PassRecords")["keyCount"], 2) << "a key a won level";
    drive.Send("tap pass");
    drive.Send("until dialog 0016");  // the first opening tells how the pass works
    drive.Send("wait 1");
    drive.Shot("pass-pass_description");
    drive.Send("tap ok");
    drive.Send("wait 2.5");
    const nlohmann::json pass = ReadSave("PassRecords");
    EXPECT_EQ(pass["unlockPass"], nlohmann::json::array({"1", "2"}));
    EXPECT_EQ(pass["keyCount"], 0);
    drive.Shot("pass-pass_dialog");
    const int coins = Home(drive, "coins");
    drive.Send("tap free_1");
    drive.Close();  // quit straight after the claim
    EXPECT_EQ(ReadSave("PassRecords")["takePass"], nlohmann::json::array({"1"}));
    EXPECT_EQ(Held("tol_01"), coins + 30);
  }
  {
    DriveProcess drive = Start();
    AtHome(drive);
    EXPECT_LE(Home(drive, "lives"), 5) << "the plain maximum before the purchase";
    drive.Send("tap pass");
    drive.Send("until dialog 0006");
    drive.Send("wait 1.5");
    drive.Send("tap free_1");  // claimed before the quit: nothing more
    drive.Send("wait 1");
    EXPECT_FALSE(DriveProcess::HasDialog(drive.State(), "0010"));
    // The second tier's claim offers a video that pays the claim once more.
    const int coins = Home(drive, "coins");
    drive.Send("tap free_2");
    drive.Send("until dialog 0010");
    drive.Send("wait 1");
    EXPECT_EQ(Home(drive, "coins"), coins + 40);
    drive.Send("tap video");
    drive.Send("wait 5");
    EXPECT_EQ(Home(drive, "coins"), coins + 80);
    EXPECT_FALSE(DriveProcess::HasDialog(drive.State(), "0010"));
    drive.Send("tap royal_1");  // the royal cell leads to the track's page while it is not bought
    drive.Send("until dialog 0015");
    drive.Send("wait 1");
    drive.Shot("pass-pass_royal_page");
    drive.Send("store next complete");
    drive.Send("tap ok");
    drive.Send("wait 0.5");
    drive.Close();
    EXPECT_TRUE(Purchased());
    EXPECT_EQ(Held("tol_11"), 1);
  }
  {
    DriveProcess drive = Start();
    AtHome(drive);
    EXPECT_EQ(Held("tol_11"), 1) << "the purchase was granted once";
    EXPECT_EQ(Home(drive, "lives"), 7) << "the ten lives of the purchase fill the raised maximum of 5 + 2";
    drive.Send("tap pass");
    drive.Send("until dialog 0006");
    drive.Send("wait 1.5");
    drive.Shot("pass-pass_dialog_royal");
    const int coins = Home(drive, "coins");
    drive.Send("tap royal_1");  // with the royal track, one claim takes every open royal reward
    drive.Send("until dialog 0010");
    drive.Send("wait 1");
    drive.Shot("pass-pass_claim");
    EXPECT_EQ(Home(drive, "coins"), coins + 80 + 100);
    EXPECT_EQ(ReadSave("PassRecords")["takePassVip"], nlohmann::json::array({"1", "2"}));
    drive.Send("tap ok");
    drive.Send("wait 1");
    drive.Send("close");
    // A won level brings a key that waits unspent; on the last day the opening spends and claims it all.
    drive.Send("campaign 13");
    AtHome(drive);
    EXPECT_EQ(ReadSave("PassRecords")["keyCount"], 1);
    drive.Send("clock " + std::to_string(145 * 3600));
    drive.Send("wait 1.5");
    drive.Shot("pass-home_pass_last_day");
    EXPECT_TRUE(DriveProcess::Shows(drive.State(), "Time's up"));
    const int before = Home(drive, "coins");
    const int wands = Held("tol_07");
    drive.Send("tap pass");
    drive.Send("until dialog 0010");
    drive.Send("wait 1");
    drive.Shot("pass-pass_last_day");
    EXPECT_TRUE(DriveProcess::Shows(drive.State(), "The pass has ended. Claim your rewards!"));
    EXPECT_EQ(Home(drive, "coins"), before + 50 + 120);
    EXPECT_EQ(Held("tol_07"), wands + 1);
    const nlohmann::json pass = ReadSave("PassRecords");
    EXPECT_EQ(pass["unlockPass"], nlohmann::json::array({"1", "2", "3"}));
    EXPECT_EQ(pass["takePass"], nlohmann::json::array({"1", "2", "3"}));
    EXPECT_EQ(pass["takePassVip"], nlohmann::json::array({"1", "2", "3"}));
    drive.Send("tap ok");
    drive.Send("wait 1");
    drive.Send("close");
    // Wins on the last day earn no key.
    drive.Send("campaign 14");
    AtHome(drive);
    EXPECT_EQ(ReadSave("PassRecords")["keyCount"], 0);
  }
  {
    // The period ends while the game is closed: the next start begins a new one with nothing carried over.
    DriveProcess drive(dir, {"--clock", "2026-01-14 16:00:00"});
    AtHome(drive);
    const nlohmann::json pass = ReadSave("PassRecords");
    EXPECT_EQ(pass["round"], 2);
    EXPECT_EQ(pass["keyCount"], 0);
    EXPECT_TRUE(pass["unlockPass"].empty());
    EXPECT_TRUE(pass["takePass"].empty());
    EXPECT_TRUE(pass["takePassVip"].empty());
    EXPECT_FALSE(Purchased());
    EXPECT_EQ(Held("tol_11"), 0);
    EXPECT_EQ(Home(drive, "lives"), 5) << "the raised maximum ends with the royal track";
    EXPECT_TRUE(DriveProcess::Shows(drive.State(), "6D 23H")) << "the new period counts down from its full length";
    drive.Send("campaign 15");
    AtHome(drive);
    EXPECT_EQ(ReadSave("PassRecords")["keyCount"], 1) << "the new period takes keys again";
  }
}

}  // namespace
}  // namespace larder::testing

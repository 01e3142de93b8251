// The win streak, the victory chest, the two wheels and the piggy bank as a player meets them, through the drive
// with real taps, a moved clock and real save files: each from its unlock through progress and its reward to its
// end and the next run, and every reward paid exactly once even when the game is quit right after the tap.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "drive_process.h"

namespace larder::testing {
namespace {

// A Wednesday: none of the races greets the player.
const std::vector<std::string> kWednesday{"--seed", "3", "--clock", "2026-01-07 10:00:00"};

class WinsJourneyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = (std::filesystem::temp_directory_path() / ("larder-wins-" + std::to_string(getpid()))).string();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    if (!HasFailure()) std::filesystem::remove_all(dir);
  }

  void Write(const std::string& name, const std::string& json) const {
    std::ofstream(dir + "/" + name, std::ios::binary) << "\xEF\xBB\xBF" + json;
  }
  nlohmann::json ReadSave(const std::string& name) const {
    std::ifstream file(dir + "/" + name, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(file), {}};
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return nlohmann::json::parse(text, nullptr, false);
  }
  // A player before `level` with every lesson behind them and the boosters unlocked.
  void PrepareLevel(int level) const {
    std::ofstream(dir + "/prefs.json") << R"({"FirstLoading": 1, "_GG_1": 1, "_GG_2": 1, "_GG_3": 1, "_GG_4": 1,
                                              "_GG_5": 1, "_GG_6": 1, "_GG_7": 1, "_GG_8": 1})";
    Write("LevelRecords", R"({"levelidx":)" + std::to_string(level - 1) +
                              R"(,"showLevel":0,"victorycount_streak":0,"$type":"LevelRecords"})");
    Write("ThemeGuideRecords", R"({"passRecords":["G1"],"$type":"ThemeGuideRecords"})");
    Write("UnlockRecords", R"({"idArr":["tol_06","tol_04","tol_07","tol_03","tol_08","tol_05","tol_09"],)"
                           R"("$type":"UnlockRecords"})");
  }
  // A full bank of 3000 whose pop-ups have shown, waiting for a buyer until `fullTime`.
  void FullBank(const std::string& fullTime, const std::string& restartTime) const {
    Write("PiggyBankRecord",
          R"({"isCD":false,"cdTime":"","fullTime":")" + fullTime + R"(","restartTime":")" + restartTime +
              R"(","gold":3000,"goldOld":3000,"isPop1500":true,"isPop3000":true,)"
              R"("isFull":true,"purchaseGold":0,"todayTiming":"","endDateTime":"","isStart":true,)"
              R"("isEnd":false,"isAutoPop":true,"iconToday":"2026-01-07","$type":"PiggyBankRecord"})");
  }
  int Coins() const {
    const nlohmann::json held = ReadSave("ResRecords");
    for (const auto& item : held["idNumArr"]) {
      if (item["id"] == "tol_01") return item["num"];
    }
    return 0;
  }

  // Enters the level the player stands before, from home or from the level-start dialog.
  static void StartLevel(DriveProcess& drive) {
    const nlohmann::json state = drive.State();
    if (state["scene"] == "MainScene" && !DriveProcess::HasDialog(state, "0008")) {
      drive.Send("tap play");
      drive.Send("until dialog 0008");
    }
    drive.Send("wait 1");
    drive.Send("tap ok");
    drive.Send("until scene GameScene");
    drive.Send("wait 3");
  }
  static void WinLevel(DriveProcess& drive) {
    StartLevel(drive);
    drive.Send("solve");
    drive.Send("until dialog 0030");
    drive.Send("wait 4");
  }
  // Continue on the win screen: home when the win filled a star goal (its catch-up closes it there), else on to
  // the next level's start dialog.
  static void LeaveWin(DriveProcess& drive) {
    drive.Send("tap ok");
    for (int i = 0; i < 40; ++i) {
      drive.Send("wait 0.5");
      const nlohmann::json state = drive.State();
      if (state["scene"] == "MainScene") {
        SettleHome(drive);
        return;
      }
      if (DriveProcess::HasDialog(state, "0008")) return;
    }
    ADD_FAILURE() << "neither home nor the next level's start dialog after the win";
  }
  // Lets the home queue show what it holds and takes each reward it tells of, until it is idle or `nick` shows;
  // the nicknames seen.
  static std::vector<std::string> SettleHome(DriveProcess& drive, const std::string& nick = "") {
    std::vector<std::string> seen;
    for (int i = 0; i < 12; ++i) {
      drive.Send("wait 1.5");
      const nlohmann::json state = drive.State();
      if (!nick.empty() && DriveProcess::HasDialog(state, nick)) break;
      if (state["dialogs"].empty()) {
        if (!state["home"]["queueBlocks"].get<bool>()) break;
        continue;
      }
      seen.push_back(state["dialogs"].back());
      drive.Send(DriveProcess::Offers(state, "claim") ? "tap claim" : "tap close", true);
      if (seen.back() == "0010") drive.Send("tap ok", true);
    }
    return seen;
  }

  std::string dir;
};

TEST_F(WinsJourneyTest, StreakCountsWinsAndEndsWithALossAndTheChestPaysOnceAcrossAQuit) {
  PrepareLevel(8);
  int coins = 0;
  {
    DriveProcess drive(dir, kWednesday);
    drive.Send("until scene MainScene");
    SettleHome(drive);
    // Level 8 unlocks the streak, and its own win is the first step.
    WinLevel(drive);
    EXPECT_EQ(ReadSave("WinRecord")["winState"], 1);
    // The same win unlocks the piggy bank, starts it and feeds it.
    EXPECT_EQ(ReadSave("PiggyBankRecord")["gold"], 400);
    LeaveWin(drive);
    const nlohmann::json stars = ReadSave("StarRecords");
    EXPECT_EQ(stars["showStarCount"], stars["starCount"]) << "the home bar caught up and closed the goal";
    drive.Send("tap play");
    drive.Send("until dialog 0008");
    drive.Send("wait 1");
    EXPECT_TRUE(DriveProcess::Offers(drive.State(), "streak_info"));
    drive.Send("tap streak_info");
    drive.Send("until dialog 0040");
    drive.Send("wait 1");
    EXPECT_TRUE(DriveProcess::Shows(drive.State(), "+10s")) << "the first step's seconds";
    drive.Send("tap ok");
    drive.Send("wait 1");
    WinLevel(drive);
    EXPECT_EQ(ReadSave("WinRecord")["winState"], 2);
    LeaveWin(drive);
    WinLevel(drive);
    // The third win fills the first chest: leaving the win screen opens it, paid as it opens.
    const nlohmann::json chest = ReadSave("VictoryRecords");
    EXPECT_EQ(chest["victoryCount"], 3);
    coins = Coins();
    drive.Send("tap ok");
    drive.Send("until dialog 0012");
    EXPECT_EQ(Coins(), coins + 60);
    EXPECT_EQ(ReadSave("VictoryRecords")["victoryCount"], 0);
    EXPECT_EQ(ReadSave("VictoryRecords")["victoryWheel"]["wheel"], 2);
  }  // quit while the chest shows
  {
    DriveProcess drive(dir, kWednesday);
    drive.Send("until scene MainScene");
    EXPECT_EQ(Coins(), coins + 60) << "paid once";
    SettleHome(drive);
    EXPECT_FALSE(DriveProcess::HasDialog(drive.State(), "0012"));
    EXPECT_EQ(ReadSave("WinRecord")["winState"], 3);
    // Leaving a level ends the streak; the next win starts it over.
    StartLevel(drive);
    drive.Send("tap pause");
    drive.Send("until dialog 0020");
    drive.Send("wait 1");
    for (int i = 0; i < 4 && drive.State()["scene"] != "MainScene"; ++i) {
      if (DriveProcess::Offers(drive.State(), "quit")) drive.Send("tap quit");
      drive.Send("wait 2");
    }
    drive.Send("until scene MainScene");
    EXPECT_EQ(ReadSave("WinRecord")["winState"], 0);
    SettleHome(drive);
    WinLevel(drive);
    EXPECT_EQ(ReadSave("WinRecord")["winState"], 1);
  }
}

TEST_F(WinsJourneyTest, WheelsCatchUpCloseTheirGoalsAndPayOnceAcrossAQuit) {
  PrepareLevel(25);
  Write("StarRecords", R"({"wheelId":0,"starCount":65,"showStarCount":5,"totalStarCount":65,"round":1,)"
                       R"("starWheel":{"wheel":1},"$type":"StarRecords"})");
  // The last collection goal is nearly done: closing it starts the next round.
  Write("CollectRecords", R"({"wheelId":5,"colCount":52,"showColCount":40,"round":1,"collectWheel":{"wheel":5},)"
                          R"("collectId":0,"updateTime":"","takes":["1","2","3","4"],"$type":"CollectRecords"})");
  int coins = 0;
  {
    DriveProcess drive(dir, kWednesday);
    drive.Send("until scene MainScene");
    // The stars fly in and the bar passes the first goal: its reward is paid when the goal closes.
    drive.Send("until dialog 0010");
    const nlohmann::json stars = ReadSave("StarRecords");
    EXPECT_EQ(stars["starWheel"]["wheel"], 2);
    EXPECT_EQ(stars["starCount"], 25);
    coins = Coins();
    drive.Send("wait 1");
    EXPECT_TRUE(DriveProcess::Offers(drive.State(), "video")) << "the star reward can be doubled";
  }  // quit while the reward shows
  {
    DriveProcess drive(dir, kWednesday);
    drive.Send("until scene MainScene");
    // The collection's catch-up runs now: quit once its last goal has closed, before its dialog tells of it.
    nlohmann::json collect;
    for (int i = 0; i < 40; ++i) {
      drive.Send("wait 0.1");
      collect = ReadSave("CollectRecords");
      if (collect["round"] == 2) break;
    }
    EXPECT_FALSE(DriveProcess::HasDialog(drive.State(), "0010"));
    EXPECT_EQ(collect["round"], 2) << "the last goal closed: a new round";
    EXPECT_EQ(collect["collectWheel"]["wheel"], 1);
    EXPECT_TRUE(collect["takes"].empty());
    EXPECT_EQ(collect["colCount"], 2);
    EXPECT_GT(Coins(), coins) << "the last goal's pack is paid as it closes";
    coins = Coins();
    EXPECT_EQ(ReadSave("StarRecords")["starWheel"]["wheel"], 2);
  }
  {
    DriveProcess drive(dir, kWednesday);
    drive.Send("until scene MainScene");
    const std::vector<std::string> seen = SettleHome(drive);
    EXPECT_TRUE(std::find(seen.begin(), seen.end(), "0010") == seen.end()) << "nothing is told twice";
    EXPECT_EQ(Coins(), coins) << "nor paid twice";
  }
  // The star goal is claimed in its dialog once it fills; the claim pays before the reward shows.
  Write("StarRecords", R"({"wheelId":2,"starCount":251,"showStarCount":251,"totalStarCount":551,"round":1,)"
                       R"("starWheel":{"wheel":2},"$type":"StarRecords"})");
  {
    DriveProcess drive(dir, kWednesday);
    drive.Send("until scene MainScene");
    SettleHome(drive);
    drive.Send("tap star_wheel");
    drive.Send("until dialog 0005");
    drive.Send("wait 1");
    drive.Send("tap claim");
    drive.Send("until dialog 0010");
    EXPECT_EQ(ReadSave("StarRecords")["starWheel"]["wheel"], 3);
    EXPECT_EQ(ReadSave("StarRecords")["starCount"], 1);
    drive.Send("tap ok");
    drive.Send("wait 1");
    EXPECT_FALSE(DriveProcess::Offers(drive.State(), "claim"));
    drive.Send("tap close");
    drive.Send("wait 1");
    drive.Send("tap collect_wheel");
    drive.Send("until dialog 0007");
    drive.Send("wait 1");
    EXPECT_TRUE(DriveProcess::Shows(drive.State(), "Goal 5"));
  }
}

// A catch-up that closes the last star goal (a chest of coins and boosters) and the first of the next round:
// the reward dialog lists what the purse gains, and each coin gain reports the purse as it stands after it.
TEST_F(WinsJourneyTest, AStarCatchUpAcrossARoundListsWhatItPaysAndReportsThePurseAfterEachGain) {
  PrepareLevel(25);
  Write("app.firstStart", "true");  // no starting cash on top of the purse below
  Write("ResRecords", R"({"idNumArr":[{"id":"tol_01","num":500},{"id":"tol_06","num":2}],"$type":"ResRecords"})");
  Write("StarRecords", R"({"wheelId":4,"starCount":445,"showStarCount":0,"totalStarCount":1445,"round":1,)"
                       R"("starWheel":{"wheel":5},"$type":"StarRecords"})");
  DriveProcess drive(dir, kWednesday);
  drive.Send("until scene MainScene");
  drive.Send("until dialog 0010");
  drive.Send("wait 1");
  // The last goal holds 675 coins, six magnifiers and 100 minutes of extra time; the next round's first goal 60
  // coins and a magnifier.
  const nlohmann::json state = drive.State();
  EXPECT_TRUE(DriveProcess::Shows(state, "x735")) << state["texts"].dump();
  EXPECT_EQ(Coins(), 1235);
  const nlohmann::json stars = ReadSave("StarRecords");
  EXPECT_EQ(stars["round"], 2);
  EXPECT_EQ(stars["starWheel"]["wheel"], 2);
  EXPECT_EQ(stars["starCount"], 5);
  int purse = 500;
  std::map<std::string, int> boosters;
  std::ifstream events(dir + "/analytics.jsonl");
  for (std::string line; std::getline(events, line);) {
    const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    if (!event.contains("event")) continue;
    const nlohmann::json& p = event["properties"];
    if (event["event"] == "coin_get") {
      purse += p["number"].get<int>();
      EXPECT_EQ(p["last_amount"], purse) << line;
    } else if (event["event"] == "prop_get" && p["res_type"] != "tol_01") {
      boosters[p["res_type"]] = p["last_amount"];
    }
  }
  EXPECT_EQ(purse, 1235);
  EXPECT_EQ(boosters["tol_06"], 9);
  // The extra time comes as a hundred minutes on its clock, not as a count.
  EXPECT_EQ(boosters.count("tol_04"), 0u);
  const std::string timers = ReadSave("TimeRecords").dump();
  EXPECT_NE(timers.find(R"("id":"tol_04")"), std::string::npos) << timers;
}

TEST_F(WinsJourneyTest, PiggyBankFillsPaysWhatItHeldOnceAndStartsOverAfterItsCoolDown) {
  PrepareLevel(25);
  Write("PiggyBankRecord", R"({"isCD":false,"cdTime":"","fullTime":"","restartTime":"","gold":1400,"goldOld":1000,)"
                           R"("isPop1500":false,"isPop3000":false,"isFull":false,"purchaseGold":0,"todayTiming":"",)"
                           R"("endDateTime":"","isStart":true,"isEnd":false,"isAutoPop":false,"iconToday":"",)"
                           R"("$type":"PiggyBankRecord"})");
  int coins = 0;
  {
    DriveProcess drive(dir, kWednesday);
    drive.Send("until scene MainScene");
    SettleHome(drive);
    EXPECT_TRUE(DriveProcess::Shows(drive.State(), "1400"));
    // A win feeds the bank 400; past the buyable amount, the win leads home, where the bank offers itself.
    WinLevel(drive);
    EXPECT_EQ(ReadSave("PiggyBankRecord")["gold"], 1800);
    drive.Send("tap ok");
    drive.Send("until scene MainScene");
    SettleHome(drive, "0660");
    drive.Send("until dialog 0660");
    drive.Send("wait 1");
    EXPECT_TRUE(DriveProcess::Shows(drive.State(), "1800/3000"));
    EXPECT_TRUE(DriveProcess::Shows(drive.State(), "$2.99")) << "the store's price, not the authored text";
    coins = Coins();
    // A purchase the store cancels holds nothing back: the next one pays what the bank holds then.
    drive.Send("store next cancel");
    drive.Send("tap ok");
    drive.Send("wait 1");
    EXPECT_EQ(ReadSave("PiggyBankRecord")["purchaseGold"], 0);
    EXPECT_EQ(Coins(), coins);
    drive.Send("tap ok");  // the bank's buy button
    drive.Send("wait 1");
    drive.Send("tap ok");  // the store's sheet
  }  // quit straight after the purchase
  {
    DriveProcess drive(dir, kWednesday);
    drive.Send("until scene MainScene");
    drive.Send("wait 2");
    EXPECT_EQ(Coins(), coins + 1800) << "paid once";
    const nlohmann::json bank = ReadSave("PiggyBankRecord");
    EXPECT_TRUE(bank["isCD"].get<bool>());
    EXPECT_EQ(bank["gold"], 0);
    EXPECT_EQ(bank["purchaseGold"], 0);
    EXPECT_FALSE(DriveProcess::Offers(drive.State(), "piggy_bank")) << "hidden while it cools down";
  }
  {
    // After the cool-down the next visit starts a new bank.
    DriveProcess drive(dir, {"--seed", "3", "--clock", "2026-01-07 11:30:00"});
    drive.Send("until scene MainScene");
    SettleHome(drive);
    EXPECT_TRUE(DriveProcess::Offers(drive.State(), "piggy_bank"));
    EXPECT_TRUE(ReadSave("PiggyBankRecord")["isStart"].get<bool>());
    EXPECT_FALSE(ReadSave("PiggyBankRecord")["isCD"].get<bool>());
  }
}

// A full bank whose buying time ended while the game was closed: the next home visit cools it down from then on,
// or, once its restart time has passed too, starts it over at once without cooling; the icon's countdown, which
// saw the end first, decides the same.
TEST_F(WinsJourneyTest, AFullBankThatWaitedOutWhileClosedCoolsDownOrStartsOverByItsRestartTime) {
  struct Case {
    const char* start;
    bool cooling;
  };
  for (const Case& c : {Case{"2026-01-08 12:00:00", false}, Case{"2026-01-07 12:00:00", true}}) {
    SCOPED_TRACE(c.start);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    PrepareLevel(25);
    FullBank("2026-01-07 10:01:00", "2026-01-07 22:01:00");
    DriveProcess drive(dir, {"--seed", "3", "--clock", c.start});
    drive.Send("until scene MainScene");
    drive.Send("wait 2");
    const nlohmann::json bank = ReadSave("PiggyBankRecord");
    EXPECT_EQ(bank["isCD"].get<bool>(), c.cooling);
    EXPECT_EQ(bank["isStart"].get<bool>(), !c.cooling);
    EXPECT_FALSE(bank["isFull"].get<bool>());
    EXPECT_EQ(bank["gold"], 0);
    if (c.cooling) {
      EXPECT_TRUE(bank["cdTime"].get<std::string>().starts_with("2026-01-07 13:00:0")) << "an hour from the visit";
    } else {
      SettleHome(drive);
      EXPECT_TRUE(DriveProcess::Offers(drive.State(), "piggy_bank")) << "the restarted bank shows its icon";
    }
  }
}

TEST_F(WinsJourneyTest, AFullBankWhoseTimeRunsOutDuringThePurchasePaysWhatItHeld) {
  PrepareLevel(25);
  FullBank("2026-01-07 10:00:30", "2026-01-07 22:00:30");
  DriveProcess drive(dir, kWednesday);
  drive.Send("until scene MainScene");
  SettleHome(drive);
  const int coins = Coins();
  drive.Send("tap piggy_bank");
  drive.Send("until dialog 0660");
  drive.Send("wait 1");
  drive.Send("tap ok");
  drive.Send("wait 1");
  // The buying time ends while the store's sheet is up: the bank empties and cools down.
  drive.Send("clock 40");
  drive.Send("wait 2");
  EXPECT_EQ(ReadSave("PiggyBankRecord")["gold"], 0);
  EXPECT_TRUE(ReadSave("PiggyBankRecord")["isCD"].get<bool>());
  drive.Send("tap ok");
  drive.Send("until dialog 0010");
  drive.Send("wait 1");
  EXPECT_TRUE(DriveProcess::Shows(drive.State(), "x3000"));
  EXPECT_EQ(Coins(), coins + 3000);
  EXPECT_EQ(ReadSave("PiggyBankRecord")["purchaseGold"], 0);
}

// The game is quit while the store's sheet is up and the store never answers: the next run's purchase pays what
// the bank holds then, not the amount the unanswered sheet held.
TEST_F(WinsJourneyTest, APiggySheetLeftOpenByAQuitHoldsNothingBackFromTheNextPurchase) {
  PrepareLevel(25);
  Write("PiggyBankRecord", R"({"isCD":false,"cdTime":"","fullTime":"","restartTime":"","gold":1800,"goldOld":1800,)"
                           R"("isPop1500":true,"isPop3000":false,"isFull":false,"purchaseGold":0,"todayTiming":"",)"
                           R"("endDateTime":"","isStart":true,"isEnd":false,"isAutoPop":true,)"
                           R"("iconToday":"2026-01-07","$type":"PiggyBankRecord"})");
  {
    DriveProcess drive(dir, kWednesday);
    drive.Send("until scene MainScene");
    SettleHome(drive);
    drive.Send("tap piggy_bank");
    drive.Send("until dialog 0660");
    drive.Send("wait 1");
    drive.Send("tap ok");
    drive.Send("wait 1");
  }  // quit with the store's sheet up
  EXPECT_EQ(ReadSave("PiggyBankRecord")["purchaseGold"], 1800);
  {
    DriveProcess drive(dir, kWednesday);
    drive.Send("until scene MainScene");
    SettleHome(drive);
    WinLevel(drive);
    EXPECT_EQ(ReadSave("PiggyBankRecord")["gold"], 2200);
    drive.Send("tap ok");
    drive.Send("until scene MainScene");
    SettleHome(drive);
    const int coins = Coins();
    drive.Send("tap piggy_bank");
    drive.Send("until dialog 0660");
    drive.Send("wait 1");
    drive.Send("tap ok");  // the bank's buy button
    drive.Send("wait 1");
    drive.Send("tap ok");  // the store's sheet
    drive.Send("until dialog 0010");
    drive.Send("wait 1");
    EXPECT_TRUE(DriveProcess::Shows(drive.State(), "x2200"));
    EXPECT_EQ(Coins(), coins + 2200);
  }
  const nlohmann::json bank = ReadSave("PiggyBankRecord");
  EXPECT_EQ(bank["purchaseGold"], 0);
  EXPECT_EQ(bank["gold"], 0);
  EXPECT_TRUE(bank["isCD"].get<bool>());
}

}  // namespace
}  // namespace larder::testing

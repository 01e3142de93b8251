// The home scene as a player meets it, through the drive with real save files: from an empty folder through the
// first levels to the home screen and the decoration tutorial; every theme upgraded to its end with restarts in
// between; a long campaign that decorates as it goes; lives that count down and refill on screen; the booster
// lessons at home.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "drive_process.h"

namespace larder::testing {
namespace {

std::string Saved(const std::string& json) { return "\xEF\xBB\xBF" + json; }

class HomeJourneyTest : public DriveFolderTest {
 protected:
  void Write(const std::string& name, const std::string& content) const { WriteFile(name, content); }
  // A player who has won `levels` levels, with `stars` decoration stars and the first tutorial behind them.
  void PrepareHome(int levels, int stars, bool tutorialDone) const {
    Write("prefs.json", R"({"FirstLoading": 1})");
    Write("LevelRecords", Saved(R"({"levelidx":)" + std::to_string(levels) +
                                R"(,"showLevel":0,"victorycount_streak":0,"$type":"LevelRecords"})"));
    Write("ThemeEleRecord", Saved(R"({"starCount":)" + std::to_string(stars) +
                                  R"(,"manualPopThemeId":null,"keyVals":[],"$type":"ThemeEleRecord"})"));
    if (tutorialDone) Write("ThemeGuideRecords", Saved(R"({"passRecords":["G1"],"$type":"ThemeGuideRecords"})"));
    // The activities of the drive's day keep out of the decoration's way.
    QuietActivities(dir, "2026-01-05", {"lesson"});
  }

  // The theme that the saved decoration record makes current (the last one once all are finished).
  std::string FirstUnfinishedTheme() const {
    const nlohmann::json record = ReadSave("ThemeEleRecord");
    std::map<std::string, std::string> kv;
    for (const auto& pair : record["keyVals"]) kv[pair["key"]] = pair["value"];
    for (const char* id : {"theme_01_01", "theme_01_02", "theme_01_03", "theme_02_01", "theme_02_02", "theme_02_03",
                           "theme_03_01", "theme_03_02", "theme_03_03"}) {
      if (kv[id] != "4") return id;
    }
    return "theme_03_03";
  }

  // Plays whatever the home screen offers next: a waiting dialog of the decoration chain, or the cheapest
  // upgrade. False when nothing is left to do.
  static bool Step(DriveProcess& drive, std::map<std::string, int>& taps) {
    nlohmann::json state = drive.State();
    EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
    if (DriveProcess::HasDialog(state, "0690")) {
      drive.Send("wait 1");
      return true;
    }
    if (DriveProcess::HasDialog(state, "0691")) {
      drive.Send("wait 1.2");
      drive.Send("tap ok");
      drive.Send("wait 0.8");
      return true;
    }
    if (DriveProcess::HasDialog(state, "0010")) {
      drive.Send("tap ok");
      drive.Send("wait 1");
      return true;
    }
    if (state["home"]["upgrading"].get<bool>()) {
      drive.Send("wait 1");
      return true;
    }
    const auto ups = DriveProcess::Controls(state, "up_");
    if (ups.empty()) return false;
    ++taps[ups.front()];
    drive.Send("tap " + ups.front());
    // The sequence takes 3 seconds; a button's click lock then still runs a second, as it stood still while
    // the button was hidden.
    drive.Send("wait 4.2");
    return true;
  }
};

TEST_F(HomeJourneyTest, FromAnEmptyFolderThroughTheFirstLevelsToTheDecorationTutorial) {
  DriveProcess drive(dir, {"--seed", "4"});
  drive.Send("until scene GameScene");
  // The first ten levels by real taps through their lessons and the win and loss dialogs; once level 10 is won
  // the win screen leads home, where decoration has opened.
  ASSERT_TRUE(drive.Send("campaign 11", true).value("ok", false));
  drive.Send("until scene MainScene");
  drive.Send("wait 1");
  EXPECT_TRUE(drive.State()["errors"].empty());
  // Level 11 opens decoration: the tutorial speaks, then leaves only the first hammer to press.
  nlohmann::json state = drive.State();
  EXPECT_EQ(state["home"]["tutorial"], "G1_1");
  EXPECT_TRUE(DriveProcess::Offers(state, "guide_dialog"));
  EXPECT_FALSE(DriveProcess::Offers(state, "play"));
  drive.Send("wait 1");
  drive.Send("tap guide_dialog");
  state = drive.State();
  EXPECT_EQ(state["home"]["tutorial"], "G1_2");
  EXPECT_TRUE(DriveProcess::Offers(state, "guide_hole"));
  EXPECT_FALSE(DriveProcess::Offers(state, "play"));
  EXPECT_FALSE(DriveProcess::Offers(state, "up_subele_02"));
  const int stars = state["home"]["stars"];
  drive.Send("tap guide_hole");
  drive.Send("wait 3.6");
  state = drive.State();
  EXPECT_EQ(state["home"]["tutorial"], "");
  EXPECT_EQ(state["home"]["stars"], stars - 12);
  EXPECT_TRUE(DriveProcess::Offers(state, "play"));
  EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
  drive.Close();

  // The tutorial is behind the player for good.
  DriveProcess again(dir);
  again.Send("until scene MainScene");
  again.Send("wait 1");
  state = again.State();
  EXPECT_EQ(state["home"]["tutorial"], "");
  EXPECT_TRUE(DriveProcess::Offers(state, "up_subele_02"));
}

TEST_F(HomeJourneyTest, ALongCampaignDecoratesThroughTheTutorialTheUpgradesAndTheNextTheme) {
  DriveProcess drive(dir, {"--seed", "4"});
  drive.Send("until scene GameScene");
  ASSERT_TRUE(drive.Send("campaign 30", true).value("ok", false));
  const nlohmann::json state = drive.State();
  EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
  // Past the decoration's opening the campaign ends at home, not on a board.
  EXPECT_EQ(state["scene"], "MainScene");
  EXPECT_EQ(state["home"]["level"], 30);
  drive.Close();
  // Through the decoration tutorial, then every upgrade the stars paid for at home: the first theme to its end,
  // through its finish dialog, and on into the next one.
  const auto passed = ReadSave("ThemeGuideRecords")["passRecords"];
  EXPECT_NE(std::find(passed.begin(), passed.end(), "G1"), passed.end()) << passed.dump();
  const nlohmann::json record = ReadSave("ThemeEleRecord");
  std::map<std::string, std::string> kv;
  int upgrades = 0;
  for (const auto& pair : record["keyVals"]) {
    const std::string key = pair["key"];
    kv[key] = pair["value"];
    if (key.starts_with("subele_") || key.starts_with("theme_")) upgrades += std::stoi(kv[key]);
  }
  EXPECT_EQ(kv["theme_01_01"], "4") << record.dump();
  for (const char* sub : {"subele_01", "subele_02", "subele_03", "subele_04"}) EXPECT_EQ(kv[sub], "4") << sub;
  EXPECT_TRUE(kv.count("theme_01_02")) << "the next theme became current: " << record.dump();
  EXPECT_GE(upgrades, 20) << record.dump();
}

TEST_F(HomeJourneyTest, EveryThemeUpgradesToItsEndAndPaysOnceAcrossRestarts) {
  constexpr int kAllCosts = 32000;
  PrepareHome(20, kAllCosts + 100, true);
  std::map<std::string, int> taps;
  int rounds = 0;
  for (bool more = true; more;) {
    DriveProcess drive(dir);
    drive.Send("until scene MainScene");
    drive.Send("wait 1");
    // A restart shows the first theme the record holds unfinished, with nothing lost.
    if (rounds > 0) EXPECT_EQ(drive.State()["home"]["theme"], FirstUnfinishedTheme());
    // Each run plays a handful of steps and then the game is closed, mid-way through whatever runs.
    for (int i = 0; i < 17 && (more = Step(drive, taps)); ++i) {
    }
    drive.Close();
    ASSERT_LT(++rounds, 60);
  }
  // Nine themes of four sub-elements with four levels each, and four theme levels each: every button pressed
  // exactly as often as its levels.
  int subTaps = 0, themeTaps = 0;
  for (const auto& [name, count] : taps) {
    (name.starts_with("up_subele_") ? subTaps : themeTaps) += count;
    EXPECT_EQ(count, 4) << name;
  }
  EXPECT_EQ(subTaps, 9 * 4 * 4);
  EXPECT_EQ(themeTaps, 9 * 4);
  const nlohmann::json record = ReadSave("ThemeEleRecord");
  EXPECT_EQ(record["starCount"], 100);
  std::map<std::string, std::string> kv;
  for (const auto& pair : record["keyVals"]) kv[pair["key"]] = pair["value"];
  for (const char* role : {"role_01", "role_02", "role_03"}) EXPECT_EQ(kv[role], "1") << role;
  for (int r = 1; r <= 3; ++r) {
    for (int t = 1; t <= 3; ++t) {
      const std::string id = "theme_0" + std::to_string(r) + "_0" + std::to_string(t);
      EXPECT_EQ(kv[id], "4") << id;
    }
  }
  // The last theme stays on show, finished, with nothing left to press.
  DriveProcess drive(dir);
  drive.Send("until scene MainScene");
  drive.Send("wait 1");
  const nlohmann::json state = drive.State();
  EXPECT_EQ(state["home"]["theme"], "theme_03_03");
  EXPECT_EQ(state["home"]["themeLevel"], 4);
  EXPECT_TRUE(DriveProcess::Controls(state, "up_").empty());
}

// The countdown under the lives bar, in seconds; -1 when it shows none.
int LivesCountdown(const nlohmann::json& state) {
  for (const auto& t : state["texts"]) {
    const std::string text = t;
    if (text.size() == 6 && text[2] == ':' && text[5] == ' ')
      return std::stoi(text.substr(0, 2)) * 60 + std::stoi(text.substr(3, 2));
  }
  return -1;
}

// Plays the level on screen until its clock runs out (the clock starts with the first move), then goes home.
void LoseLevel(DriveProcess& drive) {
  drive.Send("tap play");
  drive.Send("wait 1");
  // With boosters to pick the level-start dialog comes first.
  if (DriveProcess::Offers(drive.State(), "slot_tol_04")) drive.Send("tap ok");
  drive.Send("until scene GameScene");
  drive.Send("wait 1");
  // Quit from the pause and decline the offer on the way out: the life is lost.
  drive.Send("tap pause");
  drive.Send("until dialog 0020");
  drive.Send("tap quit");
  drive.Send("until dialog 0021");
  drive.Send("wait 1");
  drive.Send("tap quit");
  drive.Send("until scene MainScene");
  drive.Send("wait 1.2");
}

// Opens the lives dialog from the lives bar and presses its coin refill.
void RefillForCoins(DriveProcess& drive) {
  drive.Send("tap lives_plus");
  drive.Send("until dialog 0002");
  drive.Send("wait 0.6");
  drive.Send("tap ok");
  drive.Send("wait 1");
}

TEST_F(HomeJourneyTest, LivesCountDownAndBothRefillsWork) {
  PrepareHome(22, 0, true);
  // The boosters are taught: quitting a level offers one of them, and declining it costs the life.
  Write("UnlockRecords", Saved(R"({"idArr":["tol_03","tol_04","tol_05","tol_06","tol_07","tol_08","tol_09"],)"
                               R"("$type":"UnlockRecords"})"));
  DriveProcess drive(dir, {"--clock", "2026-01-05 10:00:00"});
  drive.Send("until scene MainScene");
  drive.Send("wait 1");
  const int start = drive.State()["home"]["lives"];
  // A lost level costs a life, which then counts back on the lives bar and comes back when the time is up.
  LoseLevel(drive);
  nlohmann::json state = drive.State();
  EXPECT_EQ(state["home"]["lives"], start - 1);
  const int left = LivesCountdown(state);
  EXPECT_GT(left, 10 * 60) << state["texts"].dump();
  drive.Send("clock 600");
  drive.Send("wait 1.2");
  state = drive.State();
  EXPECT_NEAR(LivesCountdown(state), left - 601, 3) << state["texts"].dump();
  drive.Send("clock " + std::to_string(left - 600));
  drive.Send("wait 1.2");
  EXPECT_EQ(drive.State()["home"]["lives"], start);
  // The video refill adds one life and closes the dialog.
  drive.Send("tap lives_plus");
  drive.Send("until dialog 0002");
  drive.Send("wait 0.6");
  drive.Send("tap video");
  drive.Send("wait 4");
  state = drive.State();
  EXPECT_EQ(state["home"]["lives"], start + 1);
  EXPECT_FALSE(DriveProcess::HasDialog(state, "0002"));
  EXPECT_TRUE(DriveProcess::Shows(state, "Full")) << state["texts"].dump();
  // Full lives: the "+" does nothing.
  drive.Send("tap lives_plus");
  drive.Send("wait 0.6");
  EXPECT_FALSE(DriveProcess::HasDialog(drive.State(), "0002"));
  // The coin refill fills up to the maximum for its price.
  LoseLevel(drive);
  LoseLevel(drive);
  const int coins = drive.State()["home"]["coins"];
  RefillForCoins(drive);
  state = drive.State();
  EXPECT_EQ(state["home"]["lives"], 5);
  EXPECT_EQ(state["home"]["coins"], coins - 300);
  // Too few coins: nothing is spent, the shop is asked for, and the home screen stays usable.
  LoseLevel(drive);
  RefillForCoins(drive);
  state = drive.State();
  EXPECT_EQ(state["home"]["lives"], 4);
  EXPECT_EQ(state["home"]["coins"], coins - 300);
  // The shop opens on its tab; Home brings back the lives dialog, which closes.
  EXPECT_EQ(state["home"]["tab"], 1);
  drive.Send("tap home");
  drive.Send("wait 1");
  if (DriveProcess::HasDialog(drive.State(), "0002")) drive.Send("tap close");
  drive.Send("wait 1");
  state = drive.State();
  EXPECT_EQ(state["home"]["tab"], 2);
  EXPECT_TRUE(DriveProcess::Offers(state, "play"));
  EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
}

TEST_F(HomeJourneyTest, TheBoosterLessonsTeachOnceAtHomeAtTheLevelThatUnlocksTheirBooster) {
  struct Lesson {
    int won;
    std::string group;
    std::string booster;
    int handedOver;
  };
  // Level 5 unlocks the hammer (whose lesson hands over three), 3 extra time, 7 double stars; level 4 nothing.
  for (const Lesson& lesson : {Lesson{4, "G3", "tol_03", 3}, Lesson{2, "G5", "tol_04", 0}, Lesson{6, "G7", "tol_05", 0},
                               Lesson{3, "", "", 0}}) {
    SCOPED_TRACE(lesson.won + 1);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    PrepareHome(lesson.won, 0, true);
    auto held = [&] {
      const nlohmann::json inventory = ReadSave("ResRecords");
      int n = 0;
      if (!inventory.is_object() || !inventory.contains("idNumArr")) return n;
      for (const auto& item : inventory["idNumArr"]) n += item["id"] == lesson.booster ? item["num"].get<int>() : 0;
      return n;
    };
    {
      DriveProcess drive(dir);
      drive.Send("until scene MainScene");
      drive.Send("wait 1");
      nlohmann::json state = drive.State();
      if (lesson.group.empty()) {
        EXPECT_EQ(state["home"]["tutorial"], "");
        EXPECT_TRUE(DriveProcess::Offers(state, "play"));
        continue;
      }
      EXPECT_EQ(state["home"]["tutorial"], lesson.group + "_1");
      EXPECT_FALSE(DriveProcess::Offers(state, "play"));
      EXPECT_EQ(held(), lesson.handedOver);
      drive.Send("wait 1");
      drive.Send("tap guide_dialog");
      state = drive.State();
      EXPECT_EQ(state["home"]["tutorial"], lesson.group + "_2");
      ASSERT_TRUE(DriveProcess::Offers(state, "guide_hole"));
      // The hole stands over the level button, which ends the lesson and begins the level's own lesson of the
      // booster: unlocked, one more handed over, and the level-start dialog in its lesson mode, whose button
      // leads into the level.
      drive.Send("tap guide_hole");
      drive.Send("wait 1.5");
      state = drive.State();
      EXPECT_EQ(state["scene"], "MainScene");
      EXPECT_TRUE(DriveProcess::HasDialog(state, "0008")) << state.dump(1);
      EXPECT_EQ(held(), lesson.handedOver + 1);
      EXPECT_NE(ReadSave("UnlockRecords").dump().find(lesson.booster), std::string::npos);
      drive.Send("wait 1");
      drive.Send("tap guide");
      drive.Send("until scene GameScene");
      EXPECT_TRUE(drive.State()["errors"].empty());
    }
    const auto passed = ReadSave("ThemeGuideRecords")["passRecords"];
    EXPECT_NE(std::find(passed.begin(), passed.end(), lesson.group), passed.end()) << passed.dump();
    // Once taught, never again, and nothing is handed over twice.
    const int before = held();
    DriveProcess again(dir);
    again.Send("until scene MainScene");
    again.Send("wait 1");
    EXPECT_EQ(again.State()["home"]["tutorial"], "");
    again.Close();
    EXPECT_EQ(held(), before);
  }
}

TEST_F(HomeJourneyTest, NoOrderOfTapsLeavesTheHomeScreenDead) {
  for (const char* seed : {"1", "2", "3", "4"}) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // Decoration open, the tutorial still to come, stars for a few upgrades.
    PrepareHome(10, 150, false);
    DriveProcess drive(dir, {"--seed", seed});
    drive.Send("until scene MainScene");
    drive.Send("wait 1");
    drive.Send("monkey 120");
    drive.Send("wait 4");
    // Whatever the taps left open, a player finds the way back to the level button.
    bool alive = false;
    for (int i = 0; i < 8 && !alive; ++i) {
      const nlohmann::json state = drive.State();
      EXPECT_TRUE(state["errors"].empty()) << seed << ": " << state["errors"].dump();
      if (state["scene"] != "MainScene" || DriveProcess::Offers(state, "play")) {
        alive = true;
      } else if (DriveProcess::Offers(state, "guide_dialog")) {
        drive.Send("wait 1");
        drive.Send("tap guide_dialog");
      } else if (DriveProcess::Offers(state, "guide_hole")) {
        drive.Send("tap guide_hole");
      } else if (DriveProcess::Offers(state, "close")) {
        drive.Send("tap close");
      } else if (DriveProcess::Offers(state, "ok")) {
        drive.Send("tap ok");
      } else if (DriveProcess::Offers(state, "home")) {
        drive.Send("tap home");
      } else {
        drive.Send("key back");
      }
      drive.Send("wait 4.2");
    }
    EXPECT_TRUE(alive) << "seed " << seed << ": " << drive.State().dump().substr(0, 800);
  }
}

}  // namespace
}  // namespace larder::testing

// Every road out of the dialogs leaves a home that answers, through the drive with real save files: a queued
// pop-up closed by its own button, by a close of everything (the speed race's "Let's race", the daily
// challenge's last reward, the drive's close) or by leaving the scene ends its turn of the queue, and the loss
// chain and a won level lead back to a home whose settings, level button and tabs work.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "drive_process.h"

namespace larder::testing {
namespace {

constexpr const char* kMonday = "2026-01-05 10:00:00";
constexpr const char* kTuesday = "2026-01-06 11:00:00";

class DialogRoadsJourney : public DriveFolderTest {
 protected:
  // A player before `level` with every lesson behind them, every activity but `keep` quiet on `today`.
  void Prepare(int level, const std::string& today, const std::set<std::string>& keep) const {
    WriteFile("prefs.json", R"({"FirstLoading": 1, "_GG_1": 1, "_GG_2": 1, "_GG_3": 1, "_GG_4": 1,
                                "_GG_5": 1, "_GG_6": 1, "_GG_7": 1, "_GG_8": 1})");
    WriteSave(dir, "LevelRecords",
              R"({"levelidx":)" + std::to_string(level - 1) + R"(,"showLevel":0,"victorycount_streak":0,)" +
                  R"("$type":"LevelRecords"})");
    WriteSave(dir, "UnlockRecords",
              R"({"idArr":["tol_06","tol_04","tol_07","tol_03","tol_08","tol_05","tol_09"],"$type":"UnlockRecords"})");
    QuietActivities(dir, today, keep);
  }

  // Before level 30 on the last life, its refill 29 minutes away, with `coins` coins.
  void PrepareLastLife(int coins) const {
    Prepare(30, "2026-01-06", {});
    WriteSave(dir, "app.firstStart", "true");
    WriteSave(dir, "ResRecords",
              R"({"idNumArr":[{"id":"tol_01","num":)" + std::to_string(coins) +
                  R"(},{"id":"tol_02","num":1}],"$type":"ResRecords"})");
    WriteSave(
        dir, "TimeRecords",
        R"({"times":[{"id":"LifeRecover","startTimeString":"2026-01-06 10:59:00",)"
        R"("finishTimeString":"2026-01-06 11:29:00","state":"Working","autoRemove":false}],"$type":"TimeRecords"})");
  }

  // Home shows nothing and runs nothing, and its settings, tabs and level button all answer a tap.
  // From the start to the queued pop-up, shown and settled.
  static void ReachQueuedPopUp(DriveProcess& drive, const std::string& popUp) {
    drive.Send("until scene MainScene");
    drive.SettleHome({popUp});
    drive.Send("until dialog " + popUp);
    drive.Send("wait 1.5");
  }
  static void ExpectHomeAnswers(DriveProcess& drive, const std::string& road) {
    SCOPED_TRACE(road);
    drive.Send("wait 1.5");
    nlohmann::json state = drive.State();
    ASSERT_EQ(state["scene"], "MainScene");
    ASSERT_TRUE(DriveProcess::HomeClear(state)) << state["dialogs"].dump() << state["home"].dump();
    drive.Send("tap settings");
    drive.Send("wait 1");
    EXPECT_TRUE(DriveProcess::HasDialog(drive.State(), "0003")) << "the settings did not open";
    drive.Send("tap close");
    drive.Send("wait 1");
    drive.Send("tap shop");
    drive.Send("wait 1");
    EXPECT_EQ(drive.State()["home"]["tab"], 1) << "the shop tab did not open";
    drive.Send("tap home");
    drive.Send("wait 1");
    drive.Send("tap play");
    drive.Send("wait 1.5");
    state = drive.State();
    EXPECT_TRUE(DriveProcess::HasDialog(state, "0008") || state["scene"] != "MainScene")
        << "the level button did nothing: " << state["dialogs"].dump();
  }
};

// From the end of a won level: Continue, and the close of whatever follows it (the next level's start), home.
void LeaveTheLevel(DriveProcess& drive) {
  for (int i = 0; i < 10 && drive.State()["scene"] == "GameScene"; ++i) {
    const nlohmann::json state = drive.State();
    if (DriveProcess::HasDialog(state, "0030") && DriveProcess::Offers(state, "ok")) {
      drive.Send("tap ok");
    } else if (DriveProcess::Offers(state, "close")) {
      drive.Send("tap close");
    }
    drive.Send("wait 1.5");
  }
}

// The speed race's intro, popped up by the queue: "Let's race" closes everything and opens the first step. The
// intro's turn of the queue ends by itself two seconds after it starts, so the tap comes well before that.
TEST_F(DialogRoadsJourney, TheSpeedRacesStartClosesEverythingAndHomeAnswers) {
  Prepare(56, "2026-01-05", {"speed"});
  DriveProcess drive(dir, {"--seed", "5", "--clock", kMonday});
  drive.Send("until scene MainScene");
  drive.Send("until dialog 0730");
  drive.Send("wait 0.5");
  const nlohmann::json state = drive.State();
  ASSERT_EQ(state["home"]["task"], "SpeedRacingSceneStartTask") << "the intro is not the queue's running turn";
  ASSERT_EQ(state["dialogs"], nlohmann::json::array({"0730"}));
  drive.Send("tap ok");
  drive.Send("wait 0.2");
  EXPECT_NE(drive.State()["home"]["task"], "SpeedRacingSceneStartTask") << "the intro's close did not end its turn";
  drive.Send("until dialog 0731");
  drive.Send("wait 4");
  drive.Send("tap close");
  ExpectHomeAnswers(drive, "Let's race, then the step's close");
}

// The other intros the queue pops up, each answered by its main button while it is still the queue's turn: what
// follows is closed, and home answers.
TEST_F(DialogRoadsJourney, EveryQueuedIntrosMainButtonLeavesAHomeThatAnswers) {
  struct Case {
    const char* keep;
    const char* popUp;
    const char* task;
  };
  for (const Case c :
       {Case{"treasure", "0670", "TreasureHunterStartTask"}, Case{"lightning", "0601", "LightningChallengeStartTask"},
        Case{"flowers", "0750", "FlowerHouseSceneStartTask"}}) {
    SCOPED_TRACE(c.keep);
    // A new player each time: the last case's saves would keep this one's activity quiet.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Prepare(56, "2026-01-05", {c.keep});
    DriveProcess drive(dir, {"--seed", "5", "--clock", kMonday});
    drive.Send("until scene MainScene");
    drive.Send(std::string("until dialog ") + c.popUp);
    drive.Send("wait 0.5");
    ASSERT_EQ(drive.State()["home"]["task"], c.task) << "the intro is not the queue's running turn";
    drive.Send("tap ok");
    drive.SettleHome();
    ExpectHomeAnswers(drive, std::string("the main button of ") + c.popUp);
  }
}

// The drive's close (and every other caller that closes all) over queued pop-ups ends their turns: the speed
// race's intro, whose task ends with its close, and the daily challenge's, whose task ends in its closing hook.
TEST_F(DialogRoadsJourney, ClosingEverythingOverAQueuedPopUpLeavesAHomeThatAnswers) {
  struct Case {
    int level;
    const char* today;
    const char* clock;
    const char* keep;
    const char* popUp;
  };
  for (const Case c :
       {Case{56, "2026-01-05", kMonday, "speed", "0730"}, Case{30, "2026-01-06", kTuesday, "daily", "0720"}}) {
    Prepare(c.level, c.today, {c.keep});
    DriveProcess drive(dir, {"--seed", "5", "--clock", c.clock});
    ReachQueuedPopUp(drive, c.popUp);
    drive.Send("close");
    ExpectHomeAnswers(drive, std::string("the drive's close over ") + c.popUp);
  }
}

// The drive's close at the reward step of a chain: the reward's own claim runs, so what waits on it goes on (a
// home pop-up's turn of the queue ends, the won level's chest leads home) and home answers, and what the reward
// pays is paid once, neither again after a restart nor lost.
TEST_F(DialogRoadsJourney, ClosingEverythingAtARewardStepGoesOnAndPaysOnce) {
  struct Case {
    const char* name;
    const char* reward;
    const char* task;  // the queue's turn that waits on the reward; none in a level
    int claimPays;     // coins the claim itself pays: the chests at home paid before their reward showed
    std::function<void()> fixture;
    std::function<void(DriveProcess&)> reach;
  };
  const auto atHome = [](DriveProcess& drive) { drive.Send("until scene MainScene"); };
  const std::vector<Case> cases{
      {"star chest", "0010", "StarTask", 0,
       [this] {
         WriteSave(dir, "StarRecords",
                   R"({"wheelId":0,"starCount":65,"showStarCount":5,"totalStarCount":65,"round":1,)"
                   R"("starWheel":{"wheel":1},"$type":"StarRecords"})");
       },
       atHome},
      {"collection chest", "0010", "CollectTask", 0,
       [this] {
         WriteSave(dir, "CollectRecords",
                   R"({"wheelId":5,"colCount":52,"showColCount":40,"round":1,"collectWheel":{"wheel":5},)"
                   R"("collectId":0,"updateTime":"","takes":["1","2","3","4"],"$type":"CollectRecords"})");
       },
       atHome},
      // The won level's chest pays as it is taken: the first step's 60 coins.
      {"victory chest", "0012", "", 60,
       [this] {
         WriteSave(dir, "VictoryRecords", R"({"victoryCount":2,"victoryWheel":{"wheel":1},"$type":"VictoryRecords"})");
       },
       [](DriveProcess& drive) {
         drive.Send("until scene MainScene");
         drive.SettleHome();
         drive.PlayAndWin();
         drive.Send("wait 4");
         drive.Send("tap ok");
       }},
  };
  const auto coinsNow = [this] {
    const nlohmann::json saved = ReadSave("ResRecords");
    for (const auto& item : saved["idNumArr"]) {
      if (item["id"] == "tol_01") return item["num"].get<int>();
    }
    return 0;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Prepare(25, "2026-01-05", {});
    c.fixture();
    int coins = 0;
    {
      DriveProcess drive(dir, {"--seed", "5", "--clock", kMonday});
      c.reach(drive);
      drive.Send(std::string("until dialog ") + c.reward);
      drive.Send("wait 1");
      nlohmann::json state = drive.State();
      ASSERT_TRUE(DriveProcess::HasDialog(state, c.reward)) << state["dialogs"].dump();
      if (*c.task) ASSERT_EQ(state["home"]["task"], c.task) << "the reward is not the queue's running turn";
      coins = coinsNow();
      drive.Send("close");
      drive.Send("wait 1.5");
      if (*c.task) EXPECT_NE(drive.State()["home"]["task"], c.task) << "the close did not end the reward's turn";
      drive.Send("until scene MainScene");
      drive.SettleHome();
      EXPECT_EQ(coinsNow(), coins + c.claimPays) << "the close paid again or not at all";
      ExpectHomeAnswers(drive, std::string("the drive's close over the reward of the ") + c.name);
    }
    DriveProcess drive(dir, {"--seed", "5", "--clock", kMonday});
    drive.Send("until scene MainScene");
    const std::vector<std::string> seen = drive.SettleHome();
    EXPECT_TRUE(std::find(seen.begin(), seen.end(), c.reward) == seen.end()) << "the reward was told again";
    EXPECT_EQ(coinsNow(), coins + c.claimPays) << "paid again or lost after a restart";
  }
}

// A queued pop-up left by a scene change (the step's start leads into a level) leaves no turn running: the
// next visit, after the level, answers.
TEST_F(DialogRoadsJourney, LeavingHomeFromAQueuedPopUpAndComingBackAnswers) {
  Prepare(56, "2026-01-05", {"speed"});
  DriveProcess drive(dir, {"--seed", "5", "--clock", kMonday});
  ReachQueuedPopUp(drive, "0730");
  drive.Send("tap ok");
  drive.Send("until dialog 0731");
  drive.Send("wait 4");
  drive.Send("tap ok");
  drive.Send("wait 1.5");
  nlohmann::json state = drive.State();
  if (DriveProcess::HasDialog(state, "0008")) drive.Send("tap ok");
  drive.Send("until scene GameScene");
  drive.Send("wait 2");
  drive.Send("solve");
  drive.Send("until dialog 0030");
  drive.Send("wait 3");
  LeaveTheLevel(drive);
  drive.Send("until scene MainScene");
  drive.SettleHome();
  ExpectHomeAnswers(drive, "a level from the step, and back");
}

// The daily challenge's whole chain won: its last reward closes everything, whether it is claimed or closed with
// everything else, and the pack is paid once.
TEST_F(DialogRoadsJourney, TheDailyChallengesLastRewardClosesEverythingAndHomeAnswers) {
  for (const char* road : {"tap ok", "close"}) {
    SCOPED_TRACE(road);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Prepare(30, "2026-01-06", {"daily"});
    {
      DriveProcess drive(dir, {"--seed", "5", "--clock", kTuesday});
      drive.Send("until scene MainScene");
      drive.SettleHome();
    }
    nlohmann::json daily = ReadSave("DailyTasksRecord");
    ASSERT_TRUE(daily["isStart"].get<bool>());
    nlohmann::json clips = nlohmann::json::array();
    for (int tid = 1; tid <= 22; ++tid) clips.push_back({{"tid", tid}, {"count", 0}, {"isGet", true}});
    daily["_clipRecords"] = clips;
    daily["currentTaskId"] = 3;
    WriteSave(dir, "DailyTasksRecord", daily.dump());
    DriveProcess drive(dir, {"--seed", "5", "--clock", kTuesday});
    drive.Send("until scene MainScene");
    drive.SettleHome({"0010"});
    nlohmann::json state = drive.State();
    if (!DriveProcess::HasDialog(state, "0010")) {
      drive.Send("tap daily");
      drive.Send("until dialog 0010");
    }
    drive.Send("wait 1");
    const int coins = drive.State()["home"]["coins"];
    drive.Send(road);
    ExpectHomeAnswers(drive, std::string("the daily challenge's last reward, by ") + road);
    EXPECT_EQ(drive.State()["home"]["coins"], coins) << "the pack is paid as it is claimed, not by its dialog";
  }
}

// Plays the next level from home and lets its clock run out, declining every offer up to the failure dialog.
void LoseToTheFailureDialog(DriveProcess& drive) {
  drive.Send("tap play");
  drive.Send("until dialog 0008");
  drive.Send("tap ok");
  drive.Send("until scene GameScene");
  drive.Send("wait 2");
  drive.LoseByTime();
  for (int i = 0; i < 8 && !DriveProcess::HasDialog(drive.State(), "0026"); ++i) {
    drive.Send("wait 1.5");
    const nlohmann::json state = drive.State();
    if (DriveProcess::Offers(state, "quit")) {
      drive.Send("tap quit");
    } else if (DriveProcess::Offers(state, "close")) {
      drive.Send("tap close");
    }
  }
  drive.Send("wait 1");
  ASSERT_TRUE(DriveProcess::HasDialog(drive.State(), "0026"));
}

// The loss chain closes everything on its way: declining every offer and leaving from the failure dialog.
TEST_F(DialogRoadsJourney, TheLossChainLeadsToAHomeThatAnswers) {
  Prepare(30, "2026-01-06", {});
  DriveProcess drive(dir, {"--seed", "5", "--clock", kTuesday});
  drive.Send("until scene MainScene");
  drive.SettleHome();
  LoseToTheFailureDialog(drive);
  drive.Send("tap home");
  drive.Send("until scene MainScene");
  drive.SettleHome();
  ExpectHomeAnswers(drive, "the failure dialog's way home");
}

// On the last life: the next level lost by time, every offer declined, and Retry on the failure dialog.
void RetryOnTheLastLife(DriveProcess& drive) {
  drive.Send("until scene MainScene");
  drive.SettleHome();
  LoseToTheFailureDialog(drive);
  drive.Send("tap retry");
  drive.Send("until dialog 0002");
}

// The last life lost: Retry opens the lives dialog over the level, and its refill goes straight back in.
TEST_F(DialogRoadsJourney, RetryWithoutLivesOpensTheLivesDialogWhoseRefillPlaysOn) {
  PrepareLastLife(3000);
  DriveProcess drive(dir, {"--seed", "5", "--clock", kTuesday});
  RetryOnTheLastLife(drive);
  drive.Send("wait 1");
  drive.Shot("lives_dialog_in_level");
  nlohmann::json state = drive.State();
  EXPECT_EQ(state["scene"], "GameScene");
  ASSERT_TRUE(DriveProcess::Offers(state, "ok"));
  drive.Send("tap ok");
  drive.Send("until scene GameScene");
  drive.Send("wait 3");
  state = drive.State();
  EXPECT_TRUE(state["dialogs"].empty()) << state["dialogs"].dump();
  EXPECT_TRUE(state.contains("board")) << "the refill went back into the level";
  EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
}

// Too few coins for the refill: the shop opens over the level with its close, which leads back to the failure
// dialog.
TEST_F(DialogRoadsJourney, TooFewCoinsForLivesOpenAShopThatClosesBackToTheLevel) {
  PrepareLastLife(100);
  DriveProcess drive(dir, {"--seed", "5", "--clock", kTuesday});
  RetryOnTheLastLife(drive);
  drive.Send("wait 1");
  drive.Send("tap ok");
  drive.Send("until dialog 0001");
  drive.Send("wait 1.5");
  nlohmann::json state = drive.State();
  EXPECT_EQ(state["scene"], "GameScene");
  ASSERT_TRUE(DriveProcess::Offers(state, "close")) << "the shop cannot be left: " << state["dialogs"].dump();
  drive.Send("tap close");
  drive.Send("wait 1.5");
  state = drive.State();
  EXPECT_FALSE(DriveProcess::HasDialog(state, "0001"));
  EXPECT_TRUE(DriveProcess::Offers(state, "retry")) << state["dialogs"].dump();
}

// A won level's own dialogs, Continue and the next start's close, lead home.
TEST_F(DialogRoadsJourney, AWonLevelLeadsToAHomeThatAnswers) {
  Prepare(30, "2026-01-06", {});
  DriveProcess drive(dir, {"--seed", "5", "--clock", kTuesday});
  drive.Send("until scene MainScene");
  drive.SettleHome();
  for (const char* command : {"tap play", "until dialog 0008", "wait 1", "tap ok", "until scene GameScene", "wait 3",
                              "solve", "until dialog 0030", "wait 3"})
    drive.Send(command);
  LeaveTheLevel(drive);
  drive.Send("until scene MainScene");
  drive.SettleHome();
  ExpectHomeAnswers(drive, "a won level");
}

// A tap on a role of the decoration dialog's snapping strip selects it, as a drag onto it does.
TEST_F(DialogRoadsJourney, ATapOnARoleSelectsIt) {
  Prepare(12, "2026-01-06", {});
  DriveProcess drive(dir, {"--seed", "5", "--clock", kTuesday});
  drive.Send("until scene MainScene");
  drive.SettleHome();
  drive.Send("open 0690");
  drive.Send("wait 1.5");
  EXPECT_TRUE(DriveProcess::Shows(drive.State(), "Cosy Kitchen"));
  drive.Send("tap role_role_02");
  drive.Send("wait 1.5");
  const nlohmann::json state = drive.State();
  EXPECT_TRUE(DriveProcess::Shows(state, "Greenhouse")) << "the second role's themes";
  EXPECT_FALSE(DriveProcess::Shows(state, "Cosy Kitchen"));
}

// A stored name longer than what a player may type is kept whole through the name dialog; markup typed into a
// name is shown and kept as the letters typed.
TEST_F(DialogRoadsJourney, TheNameDialogKeepsAStoredNameWholeAndTypedMarkupLiteral) {
  Prepare(12, "2026-01-06", {});
  WriteFile("prefs.json", R"({"FirstLoading": 1, "_GG_1": 1, "_GG_2": 1, "_GG_3": 1, "_GG_4": 1, "_GG_5": 1,
                              "_GG_6": 1, "_GG_7": 1, "_GG_8": 1, "_UserName": "Player_Graytuwood"})");
  auto storedName = [this] {
    std::ifstream file(dir + "/prefs.json");
    const nlohmann::json prefs = nlohmann::json::parse(file, nullptr, false);
    return prefs.is_object() ? prefs.value("_UserName", std::string()) : std::string();
  };
  DriveProcess drive(dir, {"--seed", "5", "--clock", kTuesday});
  drive.Send("until scene MainScene");
  drive.SettleHome();
  drive.Send("tap settings");
  drive.Send("until dialog 0003");
  EXPECT_TRUE(DriveProcess::Shows(drive.State(), "Player_Graytuwood"));
  drive.Send("tap profile");
  drive.Send("until dialog 0301");
  drive.Send("wait 1");
  EXPECT_TRUE(DriveProcess::Shows(drive.State(), "Player_Graytuwood"));
  drive.Send("tap ok");
  drive.Send("wait 1");
  EXPECT_EQ(storedName(), "Player_Graytuwood");

  drive.Send("tap profile");
  drive.Send("until dialog 0301");
  drive.Send("wait 1");
  drive.Send("tap name_clear");
  drive.Send("type <b>Ann");
  drive.Send("tap ok");
  drive.Send("wait 1");
  drive.Shot("name_with_markup");
  EXPECT_EQ(storedName(), "<b>Ann");
  EXPECT_TRUE(DriveProcess::Shows(drive.State(), "<b>Ann"));
}

// A stored name far wider than the name field stays inside it, and inside the settings' line, and is kept whole.
TEST_F(DialogRoadsJourney, AStoredNameWiderThanTheFieldStaysInsideIt) {
  const std::string name(40, 'W');
  Prepare(12, "2026-01-06", {});
  WriteFile("prefs.json", R"({"FirstLoading": 1, "_GG_1": 1, "_GG_2": 1, "_GG_3": 1, "_GG_4": 1, "_GG_5": 1,
                              "_GG_6": 1, "_GG_7": 1, "_GG_8": 1, "_UserName": ")" +
                              name + R"("})");
  DriveProcess drive(dir, {"--seed", "5", "--clock", kTuesday});
  drive.Send("until scene MainScene");
  drive.SettleHome();
  drive.Send("tap settings");
  drive.Send("until dialog 0003");
  drive.Send("tap profile");
  drive.Send("until dialog 0301");
  drive.Send("wait 1");
  drive.Shot("wide_name_in_the_field");
  const nlohmann::json state = drive.State();
  EXPECT_TRUE(DriveProcess::Shows(state, name));
  EXPECT_TRUE(state["unfit"].empty()) << state["unfit"].dump();
  drive.Send("tap ok");
  drive.Send("wait 1");
  std::ifstream file(dir + "/prefs.json");
  EXPECT_EQ(nlohmann::json::parse(file, nullptr, false).value("_UserName", std::string()), name);
}

// A player's name stands as typed wherever rivals are listed beside it, on the weekly podium and in the speed
// race's lanes: neither translated nor read for tags. A name that reads like a text's id shows it, since the
// drive reports a label's text before its tags are read.
TEST_F(DialogRoadsJourney, ThePlayersNameStandsAsTypedOnThePodiumAndInTheRace) {
  const std::string name = "tx0493", translated = "Out of space!";
  Prepare(56, "2026-01-05", {"speed"});
  WriteFile("prefs.json", R"({"FirstLoading": 1, "_GG_1": 1, "_GG_2": 1, "_GG_3": 1, "_GG_4": 1, "_GG_5": 1,
                              "_GG_6": 1, "_GG_7": 1, "_GG_8": 1, "_UserName": ")" +
                              name + R"("})");
  // Last week ended in second place: the player stands on the podium and in the list below it.
  WriteSave(dir, "WeekRankRecords",
            R"({"rank":2,"endTime":"2026-01-04 00:00:00","lastRank":0,"$type":"WeekRankRecords"})");
  auto expectAsTyped = [&](const nlohmann::json& state, const std::string& where) {
    EXPECT_TRUE(DriveProcess::Shows(state, name)) << where << ": " << state["texts"].dump();
    EXPECT_FALSE(DriveProcess::Shows(state, translated)) << where << " translates the name";
  };
  DriveProcess drive(dir, {"--seed", "5", "--clock", kMonday});
  drive.Send("until scene MainScene");
  std::set<std::string> seen;
  for (int i = 0; i < 4 && !seen.count("0731"); ++i) {
    drive.SettleHome({"0501", "0730"});
    const nlohmann::json state = drive.State();
    if (DriveProcess::HasDialog(state, "0501") && !seen.count("0501")) {
      seen.insert("0501");
      expectAsTyped(state, "the weekly podium");
      drive.Shot("name_on_the_podium");
      drive.Send("tap ok");
    } else if (DriveProcess::HasDialog(state, "0730")) {
      drive.Send("tap ok");
      drive.Send("until dialog 0731");
      drive.Send("wait 2");
      seen.insert("0731");
      expectAsTyped(drive.State(), "the race's lanes");
      drive.Shot("name_in_the_race");
    }
  }
  EXPECT_EQ(seen, (std::set<std::string>{"0501", "0731"}));
}

// The stuck prompt stands over the booster tray without locking the level: the pause and the boosters answer
// while it shows, a booster hides it, and its own button still leads to the revive offer.
TEST_F(DialogRoadsJourney, TheStuckPromptLeavesTheBoostersAndThePauseWorking) {
  for (const bool giveUp : {false, true}) {
    SCOPED_TRACE(giveUp ? "give up" : "booster");
    WriteFile("prefs.json", R"({"FirstLoading": 0, "_GG_1": 1, "_GG_2": 1, "_GG_3": 1, "_GG_4": 1, "_GG_5": 1,
                                "_GG_6": 1, "_GG_7": 1, "_GG_8": 1})");
    WriteSave(dir, "LevelRecords", R"({"levelidx":11,"showLevel":0,"victorycount_streak":0,"$type":"LevelRecords"})");
    WriteSave(dir, "UnlockRecords",
              R"({"idArr":["tol_06","tol_04","tol_07","tol_03","tol_08","tol_05","tol_09"],"$type":"UnlockRecords"})");
    WriteSave(dir, "ResRecords",
              R"({"idNumArr":[{"id":"tol_09","num":2},{"id":"tol_06","num":2}],"$type":"ResRecords"})");
    DriveProcess drive(dir, {"--seed", "4", "--clock", kTuesday});
    drive.Send("fixture prompt 12");
    drive.Send("until scene GameScene");
    drive.Send("wait 3");
    // The first goods of the second shelf into the first shelf's gap: one slot stays open, no three can meet.
    const nlohmann::json shelves = drive.State()["board"]["shelves"];
    const nlohmann::json& from = shelves[1]["slots"][0];
    const nlohmann::json& to = shelves[0]["slots"][2];
    auto at = [](const nlohmann::json& slot, int dy) {
      return std::to_string(slot["x"].get<int>()) + " " + std::to_string(slot["y"].get<int>() + dy);
    };
    drive.Send("drag " + at(from, 0) + " " + at(to, 10));
    drive.Send("wait 2");
    nlohmann::json state = drive.State();
    ASSERT_TRUE(DriveProcess::Offers(state, "stuck_ok")) << state["dialogs"].dump();
    for (const char* control : {"pause", "tol_09", "tol_06"})
      EXPECT_TRUE(DriveProcess::Offers(state, control)) << control;
    drive.Shot("stuck_prompt");
    if (giveUp) {
      drive.Send("tap stuck_ok");
      drive.Send("until dialog 0025");
      continue;
    }
    drive.Send("tap pause");
    drive.Send("until dialog 0020");
    drive.Send("wait 1");
    drive.Send("tap resume");
    drive.Send("wait 1");
    EXPECT_TRUE(DriveProcess::Offers(drive.State(), "stuck_ok")) << "the prompt stays over a pause";
    drive.Send("tap tol_09");
    drive.Send("wait 0.5");
    state = drive.State();
    EXPECT_FALSE(DriveProcess::Offers(state, "stuck_ok")) << "a booster hides the prompt";
    EXPECT_TRUE(state["dialogs"].empty()) << state["dialogs"].dump();
    EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
  }
}

}  // namespace
}  // namespace larder::testing

// The king's treasure, the star exchange and the daily challenge as a player meets them, through the drive with
// a moved clock and real save files: their icons once unlocked, their dialogs, steps taken by real taps (free,
// bought, paid with stars and with a video), the day's goals claimed and its challenge levels played, each grant
// made once even when the game is quit straight after the tap, and every run's expiry and the next run.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "drive_process.h"

namespace larder::testing {
namespace {

// A Tuesday morning: the three are open; of the races only the weekly rank runs at level 30.
const std::vector<std::string> kTuesday{"--seed", "5", "--clock", "2026-01-06 11:00:00"};

class LaddersJourneyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = (std::filesystem::temp_directory_path() / ("larder-ladders-" + std::to_string(getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name()))
              .string();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Write("prefs.json", R"({"FirstLoading": 1, "_GG_1": 1, "_GG_2": 1, "_GG_3": 1, "_GG_4": 1, "_GG_5": 1,
                           "_GG_6": 1, "_GG_7": 1, "_GG_8": 1})");
    Write("LevelRecords", R"({"levelidx":29,"showLevel":0,"victorycount_streak":0,"$type":"LevelRecords"})");
    Write("UnlockRecords", R"({"idArr":["tol_06","tol_04","tol_07","tol_03","tol_08","tol_05","tol_09"],)"
                           R"("$type":"UnlockRecords"})");
    QuietActivities(dir, "2026-01-06", {"king", "exchange", "daily"});
  }
  void TearDown() override {
    if (!HasFailure()) std::filesystem::remove_all(dir);
  }

  void Write(const std::string& name, const std::string& content) const {
    std::ofstream(dir + "/" + name, std::ios::binary) << content;
  }
  nlohmann::json ReadSave(const std::string& name) const {
    std::ifstream file(dir + "/" + name, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(file), {}};
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return nlohmann::json::parse(text, nullptr, false);
  }
  void Patch(const std::string& name, const nlohmann::json& changes) const {
    nlohmann::json saved = ReadSave(name);
    ASSERT_TRUE(saved.is_object()) << name;
    saved.merge_patch(changes);
    Write(name, saved.dump());
  }
  int Held(const std::string& item) const {
    const nlohmann::json held = ReadSave("ResRecords");
    for (const auto& entry : held["idNumArr"]) {
      if (entry["id"] == item) return entry["num"];
    }
    return 0;
  }
  // The stars the player has won in all (no file before the first gain); the star wheel's own count starts over
  // with each of its goals.
  int RealStars() const {
    const nlohmann::json saved = ReadSave("StarRecords");
    return saved.is_object() ? saved.value("totalStarCount", 0) : 0;
  }
  // The stars the player holds.
  int StarBalance() const {
    const nlohmann::json saved = ReadSave("StarRecords");
    return saved.is_object() ? saved.value("starCount", 0) : 0;
  }
  int Events(const std::string& text) const {
    std::ifstream file(dir + "/analytics.jsonl");
    int count = 0;
    for (std::string line; std::getline(file, line);) count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
  }

  static bool Has(const std::vector<std::string>& seen, const std::string& nick) {
    return std::find(seen.begin(), seen.end(), nick) != seen.end();
  }
  // Answers whatever the home queue shows until home is clear; the nicknames seen.
  static std::vector<std::string> Settle(DriveProcess& drive) {
    std::vector<std::string> seen = drive.SettleHome();
    const nlohmann::json state = drive.State();
    EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
    return seen;
  }
  // A first visit starts the day's challenge; its saved record with the 22 goals counted and claimed as given.
  nlohmann::json StartDay(const std::function<int(int)>& count, const std::function<bool(int)>& claimed) {
    {
      DriveProcess drive(dir, kTuesday);
      drive.Send("until scene MainScene");
      Settle(drive);
    }
    nlohmann::json saved = ReadSave("DailyTasksRecord");
    nlohmann::json clips = nlohmann::json::array();
    for (int tid = 1; tid <= 22; ++tid) clips.push_back({{"tid", tid}, {"count", count(tid)}, {"isGet", claimed(tid)}});
    saved["_clipRecords"] = clips;
    return saved;
  }
  static void OpenFromIcon(DriveProcess& drive, const std::string& icon, const std::string& nick) {
    drive.Send("tap " + icon);
    drive.Send("until dialog " + nick);
    drive.Send("wait 1");
  }

  std::string dir;
};

TEST_F(LaddersJourneyTest, KingsTreasureStepsChestsAndTheNextRun) {
  // Before level 14 none of the three shows; from there on each unlocks at its own level (14, 20, 28).
  Write("LevelRecords", R"({"levelidx":12,"showLevel":0,"victorycount_streak":0,"$type":"LevelRecords"})");
  {
    DriveProcess drive(dir, kTuesday);
    drive.Send("until scene MainScene");
    Settle(drive);
    const nlohmann::json home = drive.State();
    for (const char* icon : {"king", "star_exchange", "daily"}) EXPECT_FALSE(DriveProcess::Offers(home, icon)) << icon;
  }
  const nlohmann::json locked = ReadSave("KingTreasureRecords");
  EXPECT_TRUE(!locked.is_object() || !locked.value("isStart", false)) << "no run before the unlock";
  Patch("LevelRecords", {{"levelidx", 29}});
  int coins = 0;
  {
    DriveProcess drive(dir, kTuesday);
    drive.Send("until scene MainScene");
    const std::vector<std::string> seen = Settle(drive);
    EXPECT_TRUE(Has(seen, "0610")) << "the first visit of the day pops the ladder up";
    ASSERT_TRUE(DriveProcess::Offers(drive.State(), "king"));
    coins = Held("tol_01");
    OpenFromIcon(drive, "king", "0610");
    EXPECT_TRUE(DriveProcess::Shows(drive.State(), "Free"));
    // A later step only tells to take the one before.
    drive.Send("tap locked3");
    drive.Send("wait 0.3");
    EXPECT_TRUE(DriveProcess::Shows(drive.State(), "Take the gift before this one first"));
    drive.Send("tap step1");
    drive.Send("wait 1.5");
    EXPECT_FALSE(DriveProcess::Offers(drive.State(), "step1")) << "a taken step folds away";
    drive.Send("tap step2");
    drive.Send("wait 1.5");
    drive.Shot("ladders_king_dialog");
    // The third step is sold; the store answers three times, and the game is left straight after.
    drive.Send("store repeat 2");
    drive.Send("tap step3");
    drive.Send("until control ok");
    drive.Send("tap ok");
    drive.Send("wait 0.5");
  }
  nlohmann::json king = ReadSave("KingTreasureRecords");
  EXPECT_EQ(king["step"], 3) << "one purchase, one step";
  // Steps 1 to 3 pay 50, 30 and 300 coins.
  EXPECT_EQ(Held("tol_01"), coins + 380);

  // Three more free and bought steps fill the first chest; it is opened once, even when left at once.
  Patch("KingTreasureRecords", {{"step", 5}});
  {
    DriveProcess drive(dir, kTuesday);
    drive.Send("until scene MainScene");
    Settle(drive);
    OpenFromIcon(drive, "king", "0610");
    drive.Send("tap chest6");
    drive.Send("wait 0.5");
    EXPECT_TRUE(DriveProcess::Shows(drive.State(), "x100")) << "a locked chest shows what it holds";
    coins = Held("tol_01");
    drive.Send("tap step6");
    drive.Send("until control ok");
    drive.Send("tap ok");
    drive.Send("wait 1.5");
    drive.Send("tap chest6");
    drive.Send("until dialog 0010");
    drive.Shot("ladders_king_chest");
  }
  king = ReadSave("KingTreasureRecords");
  EXPECT_EQ(king["step"], 6);
  ASSERT_EQ(king["stepTakes"].size(), 1u);
  EXPECT_TRUE(king["stepTakes"][0]["isTake"].get<bool>());
  // Step 6 pays 300 coins (tolP122), the chest 100 (tolP41).
  EXPECT_EQ(Held("tol_01"), coins + 400);
  coins = Held("tol_01");
  {
    DriveProcess drive(dir, kTuesday);
    drive.Send("until scene MainScene");
    const std::vector<std::string> seen = Settle(drive);
    EXPECT_FALSE(Has(seen, "0610")) << "once a day";
    OpenFromIcon(drive, "king", "0610");
    drive.Send("tap chest6");
    drive.Send("wait 1");
    EXPECT_FALSE(DriveProcess::HasDialog(drive.State(), "0010")) << "an opened chest only shows its pack";
  }
  EXPECT_EQ(Held("tol_01"), coins);

  // The run ends on the Monday after, at the time it began: the icon's countdown runs out while home shows, and
  // a new run starts there with nothing taken.
  {
    DriveProcess drive(dir, {"--seed", "5", "--clock", "2026-01-12 10:58:00"});
    drive.Send("until scene MainScene");
    Settle(drive);
    EXPECT_EQ(ReadSave("KingTreasureRecords")["step"], 6) << "still the first run";
    drive.Send("clock 180");
    drive.Send("wait 2.5");
    EXPECT_TRUE(DriveProcess::Offers(drive.State(), "king"));
  }
  king = ReadSave("KingTreasureRecords");
  EXPECT_EQ(king["step"], 0);
  EXPECT_EQ(king["endTiming"].get<std::string>().substr(0, 13), "2026-01-19 11");
}

TEST_F(LaddersJourneyTest, StarExchangePaysWithCountedStarsAndVideosOnce) {
  {
    DriveProcess drive(dir, kTuesday);
    drive.Send("until scene MainScene");
    Settle(drive);
  }
  nlohmann::json exchange = ReadSave("StarExchangeRecords");
  ASSERT_TRUE(exchange["isStart"].get<bool>()) << "level 30 unlocks it and Tuesday lies in a window";
  EXPECT_EQ(exchange["endDay"], "2026-01-08 00:00:00");
  // Stars won count here; a real win adds to the run's own count.
  Patch("StarExchangeRecords", {{"star", 44}});
  int stars = 0;
  {
    DriveProcess drive(dir, kTuesday);
    drive.Send("until scene MainScene");
    Settle(drive);
    stars = RealStars();
    drive.PlayAndWin();
    drive.Send("wait 3");
    drive.Send("tap ok");
    // An affordable step calls the player home, where the exchange pops up.
    drive.Send("until scene MainScene");
    const std::vector<std::string> seen = Settle(drive);
    EXPECT_TRUE(Has(seen, "0620"));
  }
  exchange = ReadSave("StarExchangeRecords");
  const int won = RealStars() - stars;
  ASSERT_GT(won, 0);
  EXPECT_EQ(exchange["star"], 44 + won);
  const int counted = exchange["star"];
  const int realStars = StarBalance();
  const int coins = Held("tol_01");
  const int hammers = Held("tol_03");
  {
    DriveProcess drive(dir, kTuesday);
    drive.Send("until scene MainScene");
    Settle(drive);
    OpenFromIcon(drive, "star_exchange", "0620");
    drive.Shot("ladders_star_dialog");
    drive.Send("tap swap1");
    drive.Send("tap swap1", true);
    drive.Send("wait 1");
    // The video step: watched to its end, then the game is left at once.
    drive.Send("tap video2");
    drive.Send("wait 4");
  }
  exchange = ReadSave("StarExchangeRecords");
  EXPECT_EQ(exchange["step"], 2);
  EXPECT_EQ(exchange["star"], counted - 30) << "one payment of 30 counted stars";
  EXPECT_EQ(StarBalance(), realStars) << "the real balance is untouched";
  EXPECT_EQ(Held("tol_01"), coins + 60);
  EXPECT_EQ(Held("tol_03"), hammers + 1);

  // The window closes at Thursday 00:00 while home shows: the icon goes; Thursday has none, Friday starts afresh.
  {
    DriveProcess drive(dir, {"--seed", "5", "--clock", "2026-01-07 23:58:00"});
    drive.Send("until scene MainScene");
    Settle(drive);
    EXPECT_TRUE(DriveProcess::Offers(drive.State(), "star_exchange"));
    drive.Send("clock 180");
    drive.Send("wait 2.5");
    EXPECT_FALSE(DriveProcess::Offers(drive.State(), "star_exchange"));
  }
  {
    DriveProcess drive(dir, {"--seed", "5", "--clock", "2026-01-08 10:00:00"});
    drive.Send("until scene MainScene");
    Settle(drive);
    EXPECT_FALSE(DriveProcess::Offers(drive.State(), "star_exchange"));
  }
  {
    DriveProcess drive(dir, {"--seed", "5", "--clock", "2026-01-09 10:00:00"});
    drive.Send("until scene MainScene");
    Settle(drive);
    EXPECT_TRUE(DriveProcess::Offers(drive.State(), "star_exchange"));
  }
  exchange = ReadSave("StarExchangeRecords");
  EXPECT_EQ(exchange["step"], 0);
  EXPECT_EQ(exchange["star"], 0);
  EXPECT_EQ(exchange["endDay"], "2026-01-12 00:00:00");
}

// The video step waits for a video to be ready, without a daily cap of its own; its tap reports the button with
// the step's placement.
TEST_F(LaddersJourneyTest, TheStarExchangesVideoStepWaitsForAVideoAndReportsItsButtonWithItsPlacement) {
  {
    DriveProcess drive(dir, kTuesday);
    drive.Send("until scene MainScene");
    Settle(drive);
  }
  ASSERT_TRUE(ReadSave("StarExchangeRecords")["isStart"].get<bool>());
  Patch("StarExchangeRecords", {{"step", 1}});
  auto reported = [&] {
    std::ifstream file(dir + "/analytics.jsonl");
    int count = 0;
    for (std::string line; std::getline(file, line);) {
      count += line.find(R"("ads_status":"show_button")") != std::string::npos &&
               line.find(R"("event_page":"star_exchange")") != std::string::npos;
    }
    return count;
  };
  std::vector<std::string> noVideos = kTuesday;
  noVideos.insert(noVideos.end(), {"--ads", "none"});
  {
    DriveProcess drive(dir, noVideos);
    drive.Send("until scene MainScene");
    Settle(drive);
    OpenFromIcon(drive, "star_exchange", "0620");
    drive.Send("tap video2", true);
    drive.Send("wait 4");
    drive.Shot("ladders_star_no_video");
  }
  EXPECT_EQ(ReadSave("StarExchangeRecords")["step"], 1) << "no video, no payment";
  EXPECT_EQ(reported(), 0);
  {
    DriveProcess drive(dir, kTuesday);
    drive.Send("until scene MainScene");
    Settle(drive);
    OpenFromIcon(drive, "star_exchange", "0620");
    drive.Send("tap video2");
    drive.Send("wait 4");
  }
  EXPECT_EQ(ReadSave("StarExchangeRecords")["step"], 2);
  EXPECT_EQ(reported(), 1);
}

TEST_F(LaddersJourneyTest, DailyChallengeClaimsGoalsPlaysLevelsAndEndsTheDay) {
  {
    DriveProcess drive(dir, kTuesday);
    drive.Send("until scene MainScene");
    Settle(drive);
    EXPECT_TRUE(DriveProcess::Offers(drive.State(), "daily"));
  }
  EXPECT_EQ(Events("challenge_join"), 1);
  nlohmann::json daily = ReadSave("DailyTasksRecord");
  ASSERT_TRUE(daily["isStart"].get<bool>());

  // Two goals reached (20 stars won, 100 coins spent): opening the dialog claims both with one pop-up.
  auto withCounts = [&](const std::map<int, int>& counts, const std::set<int>& claimed) {
    nlohmann::json saved = ReadSave("DailyTasksRecord");
    nlohmann::json clips = nlohmann::json::array();
    for (int tid = 1; tid <= 22; ++tid) {
      clips.push_back(
          {{"tid", tid}, {"count", counts.contains(tid) ? counts.at(tid) : 0}, {"isGet", claimed.contains(tid)}});
    }
    saved["_clipRecords"] = clips;
    Write("DailyTasksRecord", saved.dump());
  };
  withCounts({{1, 20}, {2, 150}}, {});
  int coins = Held("tol_01");
  {
    DriveProcess drive(dir, kTuesday);
    drive.Send("until scene MainScene");
    drive.Send("until dialog 0720");
    drive.Send("wait 1.2");
    drive.Shot("ladders_daily_task1");
    drive.Send("tap close");
    drive.Send("wait 0.3");
    EXPECT_TRUE(DriveProcess::HasDialog(drive.State(), "0720")) << "the close waits while the claim is told";
    // Left in the middle of the points' flight: everything was paid at the claim.
  }
  daily = ReadSave("DailyTasksRecord");
  EXPECT_EQ(daily["_taskValue"], 80);
  EXPECT_EQ(Held("tol_01"), coins + 50) << "clip rewards of 20 and 30 coins";
  coins = Held("tol_01");
  {
    DriveProcess drive(dir, kTuesday);
    drive.Send("until scene MainScene");
    Settle(drive);
    OpenFromIcon(drive, "daily", "0720");
    drive.Send("wait 2");
    EXPECT_FALSE(DriveProcess::HasDialog(drive.State(), "0010")) << "nothing is claimed twice";
  }
  EXPECT_EQ(Held("tol_01"), coins);

  // Every goal of task 1 but one claimed, the last reached: task 1's pack is paid and task 2 follows.
  std::set<int> firstTask;
  for (int tid = 1; tid <= 11; ++tid) firstTask.insert(tid);
  withCounts({{12, 1}}, firstTask);
  Patch("DailyTasksRecord", {{"_taskValue", 440}});
  const int refreshes = Held("tol_09");
  {
    DriveProcess drive(dir, kTuesday);
    drive.Send("until scene MainScene");
    drive.Send("until dialog 0010");
    drive.Send("wait 1");
    drive.Shot("ladders_daily_claim");
    drive.Send("tap ok");
    drive.Send("wait 1.5");
    EXPECT_TRUE(DriveProcess::Shows(drive.State(), "Task 2 of 3")) << drive.State().dump();
    drive.Shot("ladders_daily_task2");
    drive.Send("tap close");
    drive.Send("wait 1");
    EXPECT_FALSE(DriveProcess::HasDialog(drive.State(), "0720")) << "once the pop-up has been told it closes";
  }
  daily = ReadSave("DailyTasksRecord");
  EXPECT_EQ(daily["currentTaskId"], 2);
  EXPECT_EQ(daily["_taskValue"], 480);
  EXPECT_EQ(Held("tol_09"), refreshes + 1) << "task 1's pack (tolP60)";

  // Task 3: a challenge level from the dialog, won, is the first of the chain.
  std::set<int> twoTasks = firstTask;
  for (int tid = 12; tid <= 17; ++tid) twoTasks.insert(tid);
  withCounts({}, twoTasks);
  const int results = Events("\"level_result\"");
  {
    DriveProcess drive(dir, kTuesday);
    drive.Send("until scene MainScene");
    Settle(drive);
    OpenFromIcon(drive, "daily", "0720");
    EXPECT_TRUE(DriveProcess::Shows(drive.State(), "Task 3 of 3"));
    drive.Shot("ladders_daily_task3");
    drive.Send("tap ok");
    drive.Send("until scene GameScene");
    drive.Send("wait 3");
    drive.Send("solve");
    drive.Send("until scene MainScene");
    Settle(drive);
  }
  daily = ReadSave("DailyTasksRecord");
  bool firstWon = false;
  for (const auto& clip : daily["_clipRecords"]) firstWon = firstWon || (clip["tid"] == 18 && clip["isGet"] == true);
  EXPECT_TRUE(firstWon);
  EXPECT_EQ(ReadSave("LevelRecords")["levelidx"], 29) << "a challenge level does not advance the levels";
  EXPECT_EQ(Events("\"level_result\""), results + 1) << "a challenge level won reports its result";

  // The next challenge level runs out of time: the first failure ends the day, whatever comes after it.
  const nlohmann::json beforeLoss = ReadSave("DailyTasksRecord");
  {
    DriveProcess drive(dir, kTuesday);
    drive.Send("until scene MainScene");
    Settle(drive);
    OpenFromIcon(drive, "daily", "0720");
    drive.Send("tap ok");
    drive.Send("until scene GameScene");
    drive.Send("wait 3");
    drive.LoseByTime();
  }
  EXPECT_TRUE(ReadSave("DailyTasksRecord")["_isFail"].get<bool>());
  {
    DriveProcess drive(dir, kTuesday);
    drive.Send("until scene MainScene");
    Settle(drive);
    EXPECT_FALSE(DriveProcess::Offers(drive.State(), "daily")) << "over for today";
  }
  Write("DailyTasksRecord", beforeLoss.dump());

  // The whole chain won: its pack is paid on opening, the day ends and nothing pays again after a restart.
  for (int tid = 18; tid <= 22; ++tid) twoTasks.insert(tid);
  withCounts({}, twoTasks);
  const int freezes = Held("tol_08");
  {
    DriveProcess drive(dir, kTuesday);
    drive.Send("until scene MainScene");
    // Popped up by itself or opened from the icon, it pays the pack and then closes everything.
    if (!Has(Settle(drive), "0010")) {
      OpenFromIcon(drive, "daily", "0720");
      drive.Send("until dialog 0010");
      drive.Send("wait 1");
      drive.Send("tap ok");
    }
    drive.Send("wait 1.5");
    nlohmann::json state = drive.State();
    EXPECT_TRUE(state["dialogs"].empty());
    EXPECT_FALSE(DriveProcess::Offers(state, "daily")) << "over for today";
  }
  EXPECT_EQ(Held("tol_08"), freezes + 1) << "task 3's pack (tolP62)";
  EXPECT_EQ(Events("challenge_complete_03"), 1);
  {
    DriveProcess drive(dir, kTuesday);
    drive.Send("until scene MainScene");
    Settle(drive);
    EXPECT_FALSE(DriveProcess::Offers(drive.State(), "daily"));
  }
  EXPECT_EQ(Held("tol_08"), freezes + 1);

  // The next day begins anew, and its first level's stars count at once, whether or not its pop-up showed.
  const int stars = RealStars();
  {
    DriveProcess drive(dir, {"--seed", "5", "--clock", "2026-01-07 09:00:00"});
    drive.Send("until scene MainScene");
    Settle(drive);
    EXPECT_TRUE(DriveProcess::Offers(drive.State(), "daily"));
    drive.PlayAndWin();
  }
  daily = ReadSave("DailyTasksRecord");
  EXPECT_EQ(daily["_taskValue"], 0);
  EXPECT_EQ(Events("challenge_join"), 2);
  int counted = -1;
  for (const auto& clip : daily["_clipRecords"]) {
    if (clip["tid"] == 1) counted = clip["count"];
  }
  EXPECT_EQ(counted, RealStars() - stars);
  EXPECT_GT(counted, 0);
}

// Task 2 shows one goal at a time: once its active goal is claimed, the claimed one leaves the active place and
// the next one takes it while the dialog stays open.
TEST_F(LaddersJourneyTest, TheSecondTaskMovesToItsNextGoalAfterAClaimWithoutReopening) {
  nlohmann::json saved = StartDay([](int tid) { return tid == 13 ? 80 : 0; }, [](int tid) { return tid <= 12; });
  ASSERT_TRUE(saved["isStart"].get<bool>());
  saved["_taskValue"] = 480;
  saved["currentTaskId"] = 2;
  Write("DailyTasksRecord", saved.dump());
  {
    DriveProcess drive(dir, kTuesday);
    drive.Send("until scene MainScene");
    drive.Send("until dialog 0010");
    drive.Send("wait 1");
    drive.Send("tap ok");
    drive.Send("wait 1.5");
    const nlohmann::json state = drive.State();
    EXPECT_EQ(state["dialogs"], nlohmann::json::array({"0720"}));
    EXPECT_FALSE(DriveProcess::Shows(state, "80/80")) << "the claimed goal has left";
    EXPECT_TRUE(DriveProcess::Shows(state, "0/500")) << "spending 500 coins is the active goal now";
    EXPECT_TRUE(DriveProcess::Shows(state, "13/17"));
    drive.Shot("ladders_daily_task2_next");
  }
}

// A goal that a claim itself reaches (its coins count towards "collect 200 coins") is claimed while the dialog
// stays open, after the first pop-up, without opening the dialog again.
TEST_F(LaddersJourneyTest, ADailyGoalReachedWhileTheDialogIsOpenIsClaimedThere) {
  const nlohmann::json saved =
      StartDay([](int tid) { return tid == 1   ? 20
                                    : tid == 6 ? 180
                                               : 0; }, [](int) { return false; });
  ASSERT_TRUE(saved["isStart"].get<bool>());
  Write("DailyTasksRecord", saved.dump());
  const int coins = Held("tol_01");
  {
    DriveProcess drive(dir, kTuesday);
    drive.Send("until scene MainScene");
    drive.Send("until dialog 0010");
    drive.Send("wait 1");
    drive.Send("tap ok");
    // The first pop-up closes; the goal its coins finished is claimed with a second one.
    drive.Send("wait 2");
    nlohmann::json state = drive.State();
    EXPECT_EQ(state["dialogs"], nlohmann::json::array({"0720", "0010"}));
    EXPECT_TRUE(DriveProcess::Shows(state, "x40")) << "the second goal's 40 coins";
    drive.Shot("ladders_daily_live");
    drive.Send("tap ok");
    drive.Send("wait 1.5");
    state = drive.State();
    EXPECT_FALSE(DriveProcess::HasDialog(state, "0010"));
    EXPECT_TRUE(DriveProcess::HasDialog(state, "0720"));
    EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
  }
  const nlohmann::json daily = ReadSave("DailyTasksRecord");
  std::set<int> claimed;
  for (const auto& clip : daily["_clipRecords"]) {
    if (clip["isGet"].get<bool>()) claimed.insert(clip["tid"].get<int>());
  }
  EXPECT_EQ(claimed, (std::set<int>{1, 6}));
  EXPECT_EQ(daily["_taskValue"], 80);
  EXPECT_EQ(Held("tol_01"), coins + 20 + 40);
}

}  // namespace
}  // namespace larder::testing

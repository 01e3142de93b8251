// The flower house as a player meets it, through the drive with a moved clock and real save files: the run
// opening with its instructions, gift and the whole tutorial; growing, harvesting and delivering; drops from a won
// level; the shop and the gold track paid exactly once across a quit; the run's end, cool-down and the next run.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "drive_process.h"

namespace larder::testing {
namespace {

const std::vector<std::string> kWednesday{"--seed", "3", "--clock", "2026-01-07 10:00:00"};
const std::set<std::string> kFlowerDialogs{"0750", "0751", "0752", "0753", "0755", "0756"};

std::string Saved(const std::string& json) { return "\xEF\xBB\xBF" + json; }

class FlowersJourneyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = (std::filesystem::temp_directory_path() / ("larder-flowers-" + std::to_string(getpid()))).string();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // A player before level 45 with every lesson behind them: the flower house opens from level 36.
    Write("prefs.json", R"({"FirstLoading": 1, "_GG_1": 1, "_GG_2": 1, "_GG_3": 1, "_GG_4": 1, "_GG_5": 1,
                           "_GG_6": 1, "_GG_7": 1, "_GG_8": 1})");
    Write("LevelRecords", Saved(R"({"levelidx":44,"showLevel":0,"victorycount_streak":0,"$type":"LevelRecords"})"));
    Write("UnlockRecords", Saved(R"({"idArr":["tol_06","tol_04","tol_07","tol_03","tol_08","tol_05","tol_09"],)"
                                 R"("$type":"UnlockRecords"})"));
    QuietActivities(dir, "2026-01-07", {"flowers"});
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
  int Held(const std::string& id) const {
    const nlohmann::json held = ReadSave("ResRecords");
    if (!held.is_object()) return 0;
    for (const auto& item : held["idNumArr"]) {
      if (item["id"] == id) return item["num"];
    }
    return 0;
  }
  // The tutorial's saved step, by name ("None" before it begins).
  std::string GuideStep() const {
    const nlohmann::json guide = ReadSave("FlowerGuideRecord");
    return guide.is_object() && guide.contains("step") ? guide["step"].get<std::string>() : "None";
  }
  // A run already opened today: its instructions, gift and pop-ups are behind the player.
  void RunOpenedToday(const std::string& packs = "[]") const {
    Write("FlowerHouseRecord", Saved(R"({"todayTiming":"2026-01-07","endDateTime":"2026-01-09 10:00:00",)"
                                     R"("isStart":true,"isEnd":false,"isAutoPop":true,"iconToday":"2026-01-07",)"
                                     R"("isFirstPlay":true,"flowerShopPopDate":"2026-01-07","flowerPacks":)" +
                                     packs + R"(,"$type":"FlowerHouseRecord"})"));
  }
  // The tutorial already behind the player, so the house opens plainly.
  void SkipTutorial() const { Write("FlowerGuideRecord", Saved(R"({"step":"GuideOK","$type":"FlowerGuideRecord"})")); }

  std::string dir;
};

TEST_F(FlowersJourneyTest, TheFirstOpeningTeachesTheWholeHouseAndGivesItsGiftOnce) {
  DriveProcess drive(dir, kWednesday);
  drive.Send("until scene MainScene");
  // The run opens with the house and its instructions on top.
  drive.SettleHome({"0752"});
  drive.Send("until dialog 0752");
  drive.Shot("flowers-instructions");
  EXPECT_EQ(Held("ZH07"), 3) << "the gift is granted as the run's first opening begins";
  EXPECT_EQ(Held("ZH08"), 2);
  EXPECT_EQ(Held("WaterDrop"), 0) << "the gift's drops go to the flower pass";
  EXPECT_EQ(ReadSave("FlowerPassRecord")["waterDrop"], 10);
  drive.Send("tap ok");

  // The whole tutorial by taps: the bubble or the hand, and the reward pop-ups it opens.
  std::set<std::string> shown;
  for (int i = 0; i < 80 && GuideStep() != "GuideOK"; ++i) {
    drive.Send("wait 0.6");
    const nlohmann::json state = drive.State();
    ASSERT_FALSE(state["dialogs"].empty()) << "the tutorial left every dialog at step " << GuideStep();
    const std::string top = state["dialogs"].back();
    if (!shown.count(top + GuideStep())) {
      shown.insert(top + GuideStep());
      drive.Shot("flowers-guide-" + GuideStep() + "-" + top);
    }
    if (top == "0010") {
      drive.Send("tap ok");
    } else if (DriveProcess::Offers(state, "guide")) {
      drive.Send("tap guide");
    }
  }
  ASSERT_EQ(GuideStep(), "GuideOK");
  drive.Send("wait 1");
  const nlohmann::json pass = ReadSave("FlowerPassRecord");
  EXPECT_EQ(pass["takeRewards"], nlohmann::json::array({1})) << "the tutorial's claim takes the first tier";
  EXPECT_EQ(Held("ZH07"), 3 - 1 + 2) << "one bucket watered, two came with the first tier";
  EXPECT_EQ(Held("ZH08"), 1);
  const nlohmann::json house = ReadSave("FlowerHouseRecord");
  EXPECT_TRUE(house["isFirstPlay"].get<bool>());
  for (const auto& pack : house["flowerPacks"]) {
    if (pack["id"] != "ZH01") continue;
    EXPECT_EQ(pack["lv"], 5);
    EXPECT_EQ(pack["flowerCount"], 8) << "one slot of the ten grown flowers harvested";
  }
  EXPECT_EQ(Held("ZH01"), 0) << "the two harvested tulips went into the tutorial's order";
  EXPECT_EQ(house["billRecord"]["round"], 1) << "the tutorial's order led to the first round";
  drive.Close();

  // A restart the same day shows neither the instructions nor the gift again, and keeps the tutorial done.
  DriveProcess again(dir, kWednesday);
  again.Send("until scene MainScene");
  const std::vector<std::string> seen = again.SettleHome();
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "0752"), 0);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "0750"), 0);
  EXPECT_EQ(Held("ZH07"), 4);
  EXPECT_EQ(GuideStep(), "GuideOK");
}

TEST_F(FlowersJourneyTest, TheHouseOpensOnceItsLevelIsReached) {
  Write("LevelRecords", Saved(R"({"levelidx":34,"showLevel":0,"victorycount_streak":0,"$type":"LevelRecords"})"));
  DriveProcess drive(dir, kWednesday);
  drive.Send("until scene MainScene");
  drive.SettleHome();
  EXPECT_FALSE(DriveProcess::Offers(drive.State(), "flowers")) << "locked before level 36";
  drive.Send("campaign 37");
  drive.Send("until scene MainScene");
  drive.SettleHome();
  EXPECT_TRUE(DriveProcess::Offers(drive.State(), "flowers"));
  EXPECT_TRUE(ReadSave("FlowerHouseRecord")["isStart"].get<bool>()) << "a run started";
}

TEST_F(FlowersJourneyTest, AFlowerGrowsIsHarvestedAndTheRunEndsAndComesBack) {
  SkipTutorial();
  Write("ResRecords", Saved(R"({"idNumArr":[{"id":"tol_01","num":1000},{"id":"ZH07","num":6},)"
                            R"({"id":"ZH08","num":1},{"id":"ZH01","num":10},{"id":"ZH02","num":10}],)"
                            R"("$type":"ResRecords"})"));
  DriveProcess drive(dir, kWednesday);
  drive.Send("until scene MainScene");
  drive.SettleHome();
  const nlohmann::json home = drive.State();
  ASSERT_TRUE(DriveProcess::Offers(home, "flowers")) << "the icon shows while the run is on";
  drive.Shot("flowers-home");
  drive.Send("tap flowers");
  drive.Send("until dialog 0750");
  drive.Send("wait 1");
  drive.Shot("flowers-house");

  // The sunflower from seed to full bloom: water, wait (fertilizer once), and harvest all five slots.
  drive.Send("tap flower_ZH03");
  drive.Send("until dialog 0751");
  drive.Send("wait 1");
  drive.Shot("flowers-info-empty");
  for (int level = 0; level < 5; ++level) {
    drive.Send("tap water");
    drive.Send("wait 1.5");
    if (level == 1) {
      drive.Shot("flowers-info-growing");
      drive.Send("tap fertilizer");
      drive.Send("wait 1.5");
    }
    drive.Send("clock 7300");
    drive.Send("wait 1.5");
    const nlohmann::json state = drive.State();
    if (DriveProcess::Offers(state, "claim")) {
      drive.Shot("flowers-info-start-reward");
      drive.Send("tap claim");
      drive.Send("wait 1");
      drive.Send("tap ok");
      drive.Send("wait 1");
    }
  }
  drive.Shot("flowers-info-grown");
  nlohmann::json house = ReadSave("FlowerHouseRecord");
  int grown = -1;
  for (const auto& pack : house["flowerPacks"]) {
    if (pack["id"] == "ZH03") grown = pack["lv"];
  }
  EXPECT_EQ(grown, 5);
  for (int slot = 1; slot <= 5; ++slot) {
    drive.Send("tap harvest_" + std::to_string(slot));
    drive.Send("wait 0.25");
    if (slot == 1) drive.Shot("flowers-info-harvest");
    drive.Send("wait 0.25");
  }
  EXPECT_EQ(Held("ZH03"), 6 + 12) << "every grown sunflower reached the inventory";
  drive.Send("wait 1");
  EXPECT_FALSE(DriveProcess::HasDialog(drive.State(), "0751")) << "a finished flower closes its dialog";
  house = ReadSave("FlowerHouseRecord");
  for (const auto& pack : house["flowerPacks"]) {
    if (pack["id"] == "ZH03") EXPECT_EQ(pack["lv"], -1) << "and starts over";
  }

  // Orders by tap: with tulips and roses in stock any order of rounds 1 and 2 is delivered (its flowers spent, its
  // pack paid, the chain moved on); every order of round 3 needs daisies, so its button leads to a flower missing.
  drive.Send("tap order");
  drive.Send("until dialog 0753");
  drive.Send("wait 1");
  drive.Shot("flowers-order");
  auto flowers = [this] { return Held("ZH01") + Held("ZH02") + Held("ZH03") + Held("ZH04"); };
  for (int round = 1; round <= 2; ++round) {
    const int coins = Held("tol_01");
    const int before = flowers();
    drive.Send("tap ok");
    drive.Send("until dialog 0010");
    drive.Send("wait 1");
    drive.Send("tap ok");
    drive.Send("wait 1");
    EXPECT_LT(flowers(), before) << "round " << round;
    EXPECT_GT(Held("tol_01"), coins) << "round " << round;
    EXPECT_EQ(ReadSave("FlowerHouseRecord")["billRecord"]["round"], round + 1);
  }
  drive.Send("tap ok");
  drive.Send("wait 1");
  EXPECT_TRUE(DriveProcess::HasDialog(drive.State(), "0751")) << "the missing flower's dialog";
  EXPECT_FALSE(DriveProcess::HasDialog(drive.State(), "0753"));
  drive.Send("tap close");
  drive.Send("wait 1");
  drive.Send("tap close");
  drive.Send("wait 1");

  // A won level drops water into the pass while the run is on.
  const int before = ReadSave("FlowerPassRecord").value("waterDrop", 0);
  drive.Send("campaign 46");
  drive.Send("until scene MainScene");
  EXPECT_GT(ReadSave("FlowerPassRecord").value("waterDrop", 0), before);
  drive.SettleHome();

  // Past the run's end the icon hides for the cool-down; an hour later a new, cleared run opens.
  drive.Send("clock 260000");
  drive.Send("campaign 47");
  drive.Send("until scene MainScene");
  drive.SettleHome();
  EXPECT_FALSE(DriveProcess::Offers(drive.State(), "flowers"));
  drive.Send("clock 3700");
  drive.Send("campaign 48");
  drive.Send("until scene MainScene");
  const std::vector<std::string> seen = drive.SettleHome({"0752"});
  EXPECT_NE(std::find(seen.begin(), seen.end(), "0752"), seen.end()) << "a new run opens with its instructions";
  house = ReadSave("FlowerHouseRecord");
  EXPECT_TRUE(house["flowerPacks"].empty() || house["flowerPacks"][0]["lv"] == -1);
}

TEST_F(FlowersJourneyTest, ShopPacksAndTheGoldTrackArePaidOnceAcrossAQuit) {
  SkipTutorial();
  RunOpenedToday();
  Write("FlowerPassRecord", Saved(R"({"waterDrop":25,"showWaterDrop":25,"unlocks":[1,2],"takeRewards":[1],)"
                                  R"("$type":"FlowerPassRecord"})"));
  DriveProcess drive(dir, kWednesday);
  drive.Send("until scene MainScene");
  drive.SettleHome();
  const int coins = Held("tol_01");
  drive.Send("tap flowers");
  drive.Send("until dialog 0750");
  drive.Send("wait 1");
  drive.Send("tap shop");
  drive.Send("until dialog 0755");
  drive.Send("wait 1");
  drive.Shot("flowers-shop");
  drive.Send("tap buy_101");
  drive.Send("wait 1");
  drive.Send("tap ok");
  drive.Close();

  DriveProcess again(dir, kWednesday);
  again.Send("until scene MainScene");
  again.SettleHome();
  EXPECT_EQ(Held("tol_01"), coins + 500) << "the pack's gold, once";
  EXPECT_EQ(Held("ZH01"), 2) << "its tulips, written zh01 in the table";

  // The free pack pays after its video, also when the game is quit straight afterwards.
  again.Send("tap flowers");
  again.Send("until dialog 0750");
  again.Send("wait 1");
  again.Send("tap shop");
  again.Send("until dialog 0755");
  again.Send("wait 1");
  again.Send("tap video");
  again.Send("wait 4");
  again.Close();
  DriveProcess watched(dir, kWednesday);
  watched.Send("until scene MainScene");
  watched.SettleHome();
  EXPECT_EQ(Held("ZH07"), 1) << "the video's bucket, once";
  watched.Close();
  DriveProcess gold(dir, kWednesday);
  gold.Send("until scene MainScene");
  gold.SettleHome();

  // The gold track, once: the gold of every tier taken before it.
  gold.Send("tap flowers");
  gold.Send("until dialog 0750");
  gold.Send("wait 1");
  gold.Send("tap pass");
  gold.Send("until dialog 0756");
  gold.Send("wait 1.5");
  gold.Shot("flowers-pass");
  // The unlocked tier is claimed first, then the gold track pays the gold of both taken tiers.
  gold.Send("tap claim_2");
  gold.Send("wait 1");
  gold.Send("tap ok");
  gold.Send("wait 1");
  gold.Send("tap gold");
  gold.Send("wait 1");
  gold.Send("tap ok");
  gold.Close();

  DriveProcess third(dir, kWednesday);
  third.Send("until scene MainScene");
  third.SettleHome();
  const nlohmann::json pass = ReadSave("FlowerPassRecord");
  EXPECT_EQ(pass["takeRewards"], nlohmann::json::array({1, 2}));
  EXPECT_EQ(Held("tol_01"), coins + 500 + 120 + 140) << "tier 1's and tier 2's gold";
  EXPECT_EQ(Held("ZH08"), 2) << "tier 2's free reward";
  third.Send("tap flowers");
  third.Send("until dialog 0750");
  third.Send("wait 1");
  third.Send("tap pass");
  third.Send("until dialog 0756");
  third.Send("wait 1.5");
  third.Shot("flowers-pass-gold");
  EXPECT_FALSE(DriveProcess::Offers(third.State(), "gold")) << "the gold track is bought once";
}

// The count-up reaches tier 1 while the pass is open: the tier unlocks in the record at once, its row bursts its
// lock and only then offers its claim. The gold track shows the store's price.
TEST_F(FlowersJourneyTest, ATierTheCountUpReachesUnlocksWithItsFlourish) {
  SkipTutorial();
  RunOpenedToday();
  Write("FlowerPassRecord", Saved(R"({"waterDrop":14,"showWaterDrop":8,"unlocks":[],"takeRewards":[],)"
                                  R"("$type":"FlowerPassRecord"})"));
  DriveProcess drive(dir, kWednesday);
  drive.Send("until scene MainScene");
  // Something to collect: the pass pops up by itself.
  drive.Send("until dialog 0756");
  drive.Send("wait 0.75");
  nlohmann::json state = drive.State();
  EXPECT_EQ(ReadSave("FlowerPassRecord")["unlocks"], nlohmann::json::array({1}));
  EXPECT_FALSE(DriveProcess::Offers(state, "claim_1")) << "the lock is still bursting";
  EXPECT_TRUE(DriveProcess::Shows(state, "$2.99")) << "the store's price, not the authored text";
  drive.Shot("flowers-pass-unlock");
  drive.Send("wait 0.6");
  state = drive.State();
  EXPECT_TRUE(DriveProcess::Offers(state, "claim_1"));
  EXPECT_FALSE(DriveProcess::Offers(state, "claim_2")) << "tier 2 needs 20 drops";
  EXPECT_TRUE(DriveProcess::Shows(state, "4 / 10"));
  drive.Shot("flowers-pass-unlocked");
  const int cans = Held("ZH07");
  drive.Send("tap claim_1");
  drive.Send("until dialog 0010");
  drive.Send("wait 1");
  drive.Send("tap ok");
  drive.Send("wait 1");
  EXPECT_TRUE(drive.State()["errors"].empty());
  drive.Close();
  EXPECT_EQ(Held("ZH07"), cans + 2) << "tier 1's free reward";
  EXPECT_EQ(ReadSave("FlowerPassRecord")["takeRewards"], nlohmann::json::array({1}));
}

TEST_F(FlowersJourneyTest, TheTutorialMovesOnWhereverItCannotAct) {
  // A run already opened today, its gift given; the tutorial was quit while it waited (999); the pass has no drops
  // left to count and its only reached tier is taken; no bucket, no plant food, no flowers. The rose was left full
  // grown with nothing more to take.
  RunOpenedToday(R"([{"id":"ZH02","lv":5,"flowerCount":0}])");
  Write("FlowerGuideRecord", Saved(R"({"step":"GuideWating","$type":"FlowerGuideRecord"})"));
  Write("FlowerPassRecord", Saved(R"({"waterDrop":10,"showWaterDrop":10,"unlocks":[1],"takeRewards":[1],)"
                                  R"("$type":"FlowerPassRecord"})"));
  DriveProcess drive(dir, kWednesday);
  drive.Send("until scene MainScene");
  drive.SettleHome();
  drive.Send("tap flowers");
  drive.Send("until dialog 0750");
  drive.Send("wait 1");
  EXPECT_EQ(GuideStep(), "None") << "a tutorial quit while waiting starts over from the house";
  std::vector<std::string> steps;
  for (int i = 0; i < 60 && GuideStep() != "GuideOK"; ++i) {
    drive.Send("wait 0.6");
    const nlohmann::json state = drive.State();
    ASSERT_FALSE(state["dialogs"].empty()) << "the tutorial left every dialog at step " << GuideStep();
    if (steps.empty() || steps.back() != GuideStep()) steps.push_back(GuideStep());
    if (state["dialogs"].back() == "0010") {
      drive.Send("tap ok");
    } else if (DriveProcess::Offers(state, "guide")) {
      drive.Send("tap guide");
    }
  }
  ASSERT_EQ(GuideStep(), "GuideOK") << "it reached its end";
  for (const char* passed : {"ShowPassDialogText2", "ShowPassDialogTakeRewards", "FlowerInfoDialogShowFertilizer",
                             "FlowerInfoDialogShowText", "FlowerInfoDialogOK", "FlowerBillDialogShowText"}) {
    EXPECT_NE(std::find(steps.begin(), steps.end(), passed), steps.end()) << "step " << passed << " was passed";
  }
  EXPECT_EQ(ReadSave("FlowerPassRecord")["takeRewards"], nlohmann::json::array({1})) << "no tier claimed twice";

  // Opening the finished rose starts it over.
  drive.Send("wait 1");
  drive.Send("tap flower_ZH02");
  drive.Send("until dialog 0751");
  drive.Send("wait 1");
  const nlohmann::json house = ReadSave("FlowerHouseRecord");
  for (const auto& pack : house["flowerPacks"]) {
    if (pack["id"] == "ZH02") EXPECT_EQ(pack["lv"], -1);
  }
}

}  // namespace
}  // namespace larder::testing

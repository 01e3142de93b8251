// The shop as a player meets it, through the drive on real save files: a pack bought once whatever the local
// store answers, kept over a restart; and both remove-ads products taking the banner and the interstitials away.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "programs.h"

namespace {

using namespace larder::testing;

// Each Drive call is a complete run of the program on the same data folder, so a second call
// within one test plays the part of a restart. `scene` is read at the call, and a test that wants
// another scene sets it first.
class ShopJourney : public ProcessTest {
 protected:
  // The state replies to `script` in the shop's developer scene; every command of it must succeed.
  std::vector<nlohmann::json> Drive(const std::string& script, std::vector<std::string> options = {}) {
    std::vector<std::string> args{drive, "--data-dir", dir + "/data", "--scene", scene};
    args.insert(args.end(), options.begin(), options.end());
    const Result r = RunProgram(args, {}, script);
    EXPECT_EQ(r.code, 0) << r.out << r.err;
    std::vector<nlohmann::json> replies;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
      // Parsing without exceptions turns a broken line into a value that is no object, so the
      // check below fails and shows the line instead of the test ending in a throw.
      auto reply = nlohmann::json::parse(line, nullptr, false);
      EXPECT_TRUE(reply.is_object() && reply.value("ok", false)) << line;
      // Only replies with texts are kept, so the indexes in the tests count the `state` commands
      // and not the waits and taps between them.
      if (reply.is_object() && reply.contains("texts")) replies.push_back(reply);
    }
    return replies;
  }
  // The coin counter is read as the first text of the screen, so a scene used here has to list it
  // before its other texts.
  static std::string CoinsShown(const nlohmann::json& state) { return state["texts"][0]; }
  std::string scene = "ShopSample";
  // Counts texts equal to the whole string; a longer text that merely contains it does not count.
  static int Count(const nlohmann::json& state, const std::string& text) {
    const auto& texts = state["texts"];
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
  }
};

// Opens the shop dialog and scrolls to its coin packs.
const std::string kToCoins =
    "wait 2\ntap shop\nwait 1\n"
    "drag 270 800 270 100\ndrag 270 800 270 100\ndrag 270 800 270 100\n"
    "drag 270 800 270 100\nwait 1\n";

TEST_F(ShopJourney, APackIsGrantedOnceAndKept) {
  // Four attempts, each followed by one `state`: the sheet closed, a failure, a store error, and a
  // purchase whose completion is repeated twice. Only the last one is confirmed with `ok` and may
  // change the coins.
  const auto states = Drive(kToCoins +
                            "tap buy_4\nwait 1\ntap close\nwait 1\nstate\n"
                            "store next fail\ntap buy_5\nwait 1\nstate\n"
                            "store next error\ntap buy_6\nwait 1\nstate\n"
                            "store repeat 2\ntap buy_4\nwait 1\ntap ok\nwait 2\nstate\n");
  ASSERT_EQ(states.size(), 4u);
  EXPECT_EQ(CoinsShown(states[0]), "500") << "a purchase closed on its sheet grants nothing";
  EXPECT_EQ(CoinsShown(states[1]), "500") << "a failure grants nothing";
  EXPECT_EQ(CoinsShown(states[2]), "500") << "a store error grants nothing";
  // One completion and two repeats make three deliveries of a 500 coin pack: 500 + 500 = 1000.
  // Granting each would show 2000.
  EXPECT_EQ(CoinsShown(states[3]), "1000") << "a completion delivered three times grants once";
  EXPECT_EQ(states[3]["dialogs"], nlohmann::json::array({"0001", "0010"}));

  const auto after = Drive("wait 2\nstate\n");
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(CoinsShown(after[0]), "1000") << "kept over a restart";
}

TEST_F(ShopJourney, RemovingAdsForeverStopsTheBannerAndInterstitials) {
  // The three states are the banner on show, the moment after the purchase, and a new request for
  // both the banner and an interstitial, which must bring up neither.
  const auto states = Drive(
      "wait 3\ntap banner\nwait 1\nstate\n"
      "tap buy_2\nwait 1\ntap ok\nwait 2\nstate\n"
      "tap ok\nwait 1\ntap banner\nwait 1\ntap interstitial\nwait 1\nstate\n",
      {"--ads", "all"});
  ASSERT_EQ(states.size(), 3u);
  EXPECT_EQ(Count(states[0], "Advertisement"), 1) << "the banner shows before";
  EXPECT_EQ(Count(states[1], "Advertisement"), 0) << "the purchase takes it down";
  EXPECT_EQ(Count(states[2], "Advertisement"), 0);
  EXPECT_EQ(Count(states[2], "A local stand-in: no real advert is shown."), 0) << "no interstitial either";
}

TEST_F(ShopJourney, TheSevenDayProductStopsThemForSevenDays) {
  const auto states = Drive(
      "wait 3\ntap banner\nwait 1\ntap no_ads\nwait 1\ntap buy_7d\nwait 1\ntap ok\nwait 2\nstate\n"
      "tap ok\nwait 1\ntap close\nwait 1\ntap interstitial\nwait 1\nstate\n",
      {"--ads", "all"});
  ASSERT_EQ(states.size(), 2u);
  // The banner was asked for before the purchase, so its absence here shows that buying takes down
  // one already on screen.
  EXPECT_EQ(Count(states[0], "Advertisement"), 0) << "the banner went at once";
  EXPECT_EQ(states[0]["dialogs"], nlohmann::json::array({"9900", "0010"}));
  EXPECT_EQ(Count(states[1], "A local stand-in: no real advert is shown."), 0);

  // A second run on the same folder, so the ad-free time has to come from the save files. The
  // first state is taken within the seven days, the second after the clock has moved on.
  const auto later = Drive(
      "wait 3\ntap banner\nwait 1\ntap interstitial\nwait 1\nstate\n"
      "clock 605000\nwait 2\ntap banner\nwait 1\nstate\n",
      {"--ads", "all"});
  // Seven days are 7 * 86400 = 604800 seconds. Moving on by 605000 leaves 200 to spare, which
  // covers the few seconds the first run played before it bought.
  ASSERT_EQ(later.size(), 2u);
  EXPECT_EQ(Count(later[0], "Advertisement"), 0) << "still within the seven days after a restart";
  EXPECT_EQ(Count(later[1], "Advertisement"), 1) << "back once they have passed";
}

// The free coins used up for today open again at midnight while the shop stays open; with no video to be had
// the tile says so instead of calling itself sold out.
TEST_F(ShopJourney, TheFreeCoinsOpenAgainAtMidnightAndSayWhenNoVideoIsReady) {
  // The record has to be in place before the drive starts. It says that all 5 of 5 views were used
  // on 2026-01-05, the day on which the drive's clock begins.
  std::filesystem::create_directories(dir + "/data");
  std::ofstream(dir + "/data/DailyCountRecords")
      << "\xEF\xBB\xBF"
      << R"({"dailyCountList":[{"id":"ShopJson10","lastDate":"2026-01-05","todayCount":5,"maxTodayCount":5}],)"
      << R"("$type":"DailyCountRecords"})";
  // 86400 seconds is exactly one day, so the date changes with the shop still open. The two states
  // show the same tile before and after.
  const auto states = Drive(kToCoins + "state\nclock 86400\nwait 1\nstate\n");
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(Count(states[0], "Sold out"), 1) << states[0]["texts"].dump();
  EXPECT_FALSE(Offers(states[0], "video"));
  EXPECT_EQ(Count(states[1], "Sold out"), 0) << "a new day's views, without leaving the shop";
  EXPECT_TRUE(Offers(states[1], "video"));

  // The same folder again, now with no adverts to be had: the tile must give the missing video as
  // its reason.
  const auto none = Drive(kToCoins + "state\n", {"--ads", "none"});
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(Count(none[0], "No video yet"), 1) << none[0]["texts"].dump();
  EXPECT_EQ(Count(none[0], "Sold out"), 0);
}

// The second page set: every tile bought by a player's taps, each through its row, each once, each telling what
// it gave (the gift packs in the list pop-up, the single rewards in "0011"), and all of it kept over a restart.
TEST_F(ShopJourney, EveryTileOfTheSecondPageSetCanBeBought) {
  scene = "ShopPagesSample";
  // One purchase from start to end: tap the tile, confirm with `ok`, wait for the reward dialog
  // named in `shows`, record one state with it open, and close it with the second `ok`. Leaving it
  // open would put the next purchase behind a dialog.
  auto buy = [](const std::string& row, const std::string& shows) {
    return "tap buy_ShopJson" + row + "\nwait 0.5\ntap ok\nuntil dialog " + shows + "\nwait 1\nstate\ntap ok\nwait 1\n";
  };
  const std::string down = "drag 270 850 270 750\nwait 2\n";
  const auto states =
      Drive("wait 2\ntap buy_ShopJson1\nuntil dialog 0015\nwait 1\ntap ok\nwait 0.5\ntap ok\nwait 2\n" +
            buy("2", "0011") + buy("3", "0010") + buy("8", "0010") + down + buy("11", "0010") + down +
            buy("12", "0010") + buy("13", "0010") + down + buy("14", "0010") + down + buy("17", "0010") + down +
            "tap video_ShopJson10\nwait 4\nuntil dialog 0011\nwait 1\nstate\ntap ok\nwait 1\n" + buy("4", "0011") +
            "drag 270 800 270 200\nwait 2\n" + buy("5", "0011") + buy("6", "0011") + buy("18", "0011") + "state\n");
  // Twelve calls of `buy` and the video tile give one state each, and the closing `state` makes
  // 14. The first tile, ShopJson1, is bought without recording one.
  ASSERT_EQ(states.size(), 14u);
  // Stops before the last state, which is taken after every dialog was closed and is checked on
  // its own below.
  for (size_t i = 0; i + 1 < states.size(); ++i) {
    EXPECT_EQ(states[i]["dialogs"].size(), 1u) << i << " " << states[i]["dialogs"].dump();
    EXPECT_TRUE(states[i]["errors"].empty()) << states[i]["errors"].dump();
  }
  EXPECT_EQ(states[0]["dialogs"][0], "0011") << "the remove-ads tile shows its one reward";
  EXPECT_EQ(states[1]["dialogs"][0], "0010") << "a gift pack shows its list";
  // 500 to start, and every pack's coins once.
  EXPECT_EQ(CoinsShown(states.back()), "53550");
  EXPECT_TRUE(states.back()["dialogs"].empty());

  const auto after = Drive("wait 2\nstate\n");
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(CoinsShown(after[0]), "53550") << "kept over a restart";
  EXPECT_EQ(Count(after[0], "Sold out"), 4) << "the pass, remove ads, the starter and the limited pack";
}

}  // namespace

namespace {

TEST_F(ShopJourney, TheEditorRoadSimulatesPurchasesAndVideos) {
  // The states are the simulated purchase on show, the coins after confirming it, the simulated
  // video on show, and the coins after closing that one. Dialog 9001 serves both simulations, so
  // their texts tell them apart.
  const auto states =
      Drive(kToCoins +
                "tap buy_4\nuntil dialog 9001\nwait 1\nstate\ntap ok\nwait 1\nstate\n"
                "tap ok\nwait 1\ntap video\nuntil dialog 9001\nwait 1\nstate\ntap close\nwait 1\nstate\n",
            {"--editor"});
  ASSERT_EQ(states.size(), 4u);
  EXPECT_EQ(Count(states[0], "SKU : larder.coins_s"), 1);
  EXPECT_EQ(CoinsShown(states[1]), "1000") << "a confirmed simulation buys";
  EXPECT_EQ(Count(states[2], "event_page : free_coin"), 1);
  EXPECT_EQ(CoinsShown(states[3]), "1000") << "a closed video simulation pays nothing";
  // Only the shop itself is left open: closing the video simulation brought up no reward dialog.
  EXPECT_EQ(states[3]["dialogs"], nlohmann::json::array({"0001"}));
}

}  // namespace

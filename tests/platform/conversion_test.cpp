// The first-week milestones of both services: revenue in the first three days, the level gates where the two
// services differ, counts that survive a quit, and the per-level attribution reports.
#include <limits>

#include <gtest/gtest.h>

#include "data/config/key_words.h"
#include "data/ports.h"
#include "platform/conversion/adjust_firebase.h"
#include "platform/conversion/level_attribution.h"
#include "platform/record_ports.h"
#include "platform_world.h"

namespace larder {
namespace {

using testing::PlatformWorld;

// Looks the tracker up on every call, so a test that restarts the game in between reaches the
// current tracker and not one from before.
AdjustFirebase& Tracker() { return *AdjustFirebase::Ins(); }

TEST(ConversionTest, RevenueMilestonesFireOnceInOrderWithinThreeDays) {
  PlatformWorld game;
  // One view worth 0.05 reaches three milestones at once in both services. The list isn't cleared
  // before the second view, which brings the sum to 0.10, so growing from 3 calls to 5 means two
  // new tokens and no repeat of the first three.
  Tracker().OnAD(0.05);
  EXPECT_EQ(game.adjust->calls, (std::vector<std::string>{"d8yvqa", "3tq2ke", "vy7xho"}));
  ASSERT_EQ(game.firebase->calls.size(), 3u);
  EXPECT_EQ(game.firebase->calls[2], "3d005_iaaiap_ltv key=EP");
  Tracker().OnAD(0.05);
  EXPECT_EQ(game.adjust->calls.size(), 5u);
  EXPECT_EQ(game.adjust->calls.back(), "k4dqsu");

  // The clock counts in seconds, so this is 302,400 of them, half a day past the limit. The
  // purchase of 9.99 must leave the sum at the 0.05 + 0.05 of the two views.
  game.data.clock->Advance(3.5 * 86400);
  Tracker().OnPurchase(9.99f);
  EXPECT_FLOAT_EQ(Tracker().adjustRecords->incomes, 0.10f) << "revenue counts in the first three days only";
}

TEST(ConversionTest, TheServicesLevelGatesDiffer) {
  PlatformWorld game;
  Tracker().OnLevelPass(6);
  EXPECT_EQ(game.adjust->calls, (std::vector<std::string>{"r2pdoh", "t0vqrz"}));
  EXPECT_EQ(game.firebase->calls, std::vector<std::string>{"level_result_total_pass_cnt_more_than_5 key=EP"});
  // Both lists are emptied so that the next expectations hold just what level 10 sends: two
  // further tokens to one service, and to the other a single event with a different name.
  game.adjust->calls.clear();
  game.firebase->calls.clear();
  Tracker().OnLevelPass(10);
  EXPECT_EQ(game.adjust->calls, (std::vector<std::string>{"w8kcyb", "7ocwue"}));
  EXPECT_EQ(game.firebase->calls, std::vector<std::string>{"level_result_level_6_pass_cnt key=EP"});

  game.data.clock->Advance(8 * 86400);
  game.adjust->calls.clear();
  Tracker().OnLevelPass(30);
  EXPECT_TRUE(game.adjust->calls.empty()) << "the first week is over";
}

TEST(ConversionTest, CountsSurviveAQuitAndAMilestoneIsNeverRepeated) {
  PlatformWorld game;
  // Three spends and one revive pass send a single token between them. After the restart three
  // more spends make six, and a different token goes out, which depends on the saved count of 3
  // being read back.
  for (int i = 0; i < 3; ++i) Tracker().OnSpendGolds();
  Tracker().OnReviveLevelPass(15);
  EXPECT_EQ(game.adjust->calls, std::vector<std::string>{"o2zdvx"});
  // Start empties the attribution list as its last step, so the expectation after the restart sees
  // calls of the new run alone.
  game.Restart();
  EXPECT_EQ(Tracker().adjustRecords->goldSpend, 3);
  Tracker().OnReviveLevelPass(16);
  for (int i = 0; i < 3; ++i) Tracker().OnSpendGolds();
  EXPECT_EQ(game.adjust->calls, std::vector<std::string>{"z9ramt"}) << "the revive milestone is not sent again";

  Tracker().OnUseItem(std::string(KeyWords::Item_Refresh));
  Tracker().OnUseItem(std::string(KeyWords::Item_Refresh));
  EXPECT_TRUE(Tracker().adjustRecords->ctol09);
  // The one call still in the list is the token from the spends above.
  EXPECT_EQ(game.adjust->calls.size(), 1u) << "the second rearrange sets its flag and sends nothing";
}

// A damaged save reads a count beyond what it holds at the top: the next event keeps it there.
TEST(ConversionTest, ACountAtTheTopStaysThere) {
  PlatformWorld game;
  // This reference points into the records of the running game; it stays usable because the test
  // never restarts.
  AdjustRecords1128& r = *Tracker().adjustRecords;
  constexpr int kTop = std::numeric_limits<int>::max();
  // Adding one to the largest int is signed overflow, which is undefined in C++, so each counter
  // has to be checked before it is raised. Pointers are used here to write through to the records;
  // the loop at the end reads copies.
  for (int* count : {&r.goldSpend, &r.uRLP, &r.utol, &r.utol04, &r.utol09, &r.uGF, &r.bit, &r.bi04}) *count = kTop;
  Tracker().OnSpendGolds();
  Tracker().OnReviveLevelPass(15);
  Tracker().OnUseItem(std::string(KeyWords::Item_Time60));
  Tracker().OnUseItem(std::string(KeyWords::Item_Refresh));
  Tracker().OnGameFail();
  Tracker().OnBuyItem(std::string(KeyWords::Item_Time60), 100);
  for (int count : {r.goldSpend, r.uRLP, r.utol, r.utol04, r.utol09, r.uGF, r.bit, r.bi04}) EXPECT_EQ(count, kTop);
}

TEST(ConversionTest, ConfiguredLevelsAreReportedOnceEvenAfterARestart) {
  PlatformWorld game;
  // Clears the list first, so the result holds the calls of one win. The component is looked up
  // each time because a restart builds the platform objects anew.
  auto win = [&](int currentLevel) {
    game.adjust->calls.clear();
    game.World().FindObjectOfType<Adjust2025_1_25>()->OnGameWin(currentLevel);
    return game.adjust->calls;
  };
  // The level reported is one less than the argument: 4 reports level 3, which has a token of its
  // own in the levels that PlatformWorld configures. The next win reports 4, which has none, so
  // only the general event goes out.
  EXPECT_EQ(win(4), (std::vector<std::string>{"lv3tok", "x3mowe level_complete=3"}));
  EXPECT_EQ(win(5), std::vector<std::string>{"x3mowe level_complete=4"});
  game.Restart();
  EXPECT_EQ(win(6), (std::vector<std::string>{"lv5tok", "x3mowe level_complete=5"}));
  game.Restart();
  // Levels 3 and 5 have both been reported by now, each in an earlier run, and neither token comes
  // back.
  EXPECT_EQ(win(7), std::vector<std::string>{"x3mowe level_complete=6"});
}

// A player at level 4 whose preferences file is then lost: the levels reported before are not reported again at
// the next win.
TEST(ConversionTest, LevelsReportedBeforeThePreferencesWereLostAreNotReportedAgain) {
  PlatformWorld game;
  auto win = [&](int currentLevel) {
    game.adjust->calls.clear();
    game.World().FindObjectOfType<Adjust2025_1_25>()->OnGameWin(currentLevel);
    return game.adjust->calls;
  };
  EXPECT_EQ(win(4), (std::vector<std::string>{"lv3tok", "x3mowe level_complete=3"}));
  // Moves the saved progress on before the preferences are wiped, so after the restart the records
  // still tell that level 3 was passed.
  RecordMgr::Ins()->levelRecords->JumpToLvIdx(3);
  game.World().Preferences().DeleteAll();
  ASSERT_TRUE(game.World().Preferences().Save());
  game.Restart();
  // Makes sure the restart noticed the loss; otherwise the last expectation could pass without
  // testing that case.
  ASSERT_TRUE(RecordMgr::Ins()->PreferencesLost());
  EXPECT_EQ(win(5), std::vector<std::string>{"x3mowe level_complete=4"});
}

TEST(RecordPortsTest, SpendsAndGainsReachTheBridgesAndTheTracker) {
  PlatformWorld game;
  auto analytics = std::make_shared<RecordAnalytics>();
  auto conversion = std::make_shared<ConversionTracker>();
  DataPorts().analytics = analytics;
  DataPorts().conversion = conversion;
  AnalyticsSources::coinUse = "revive";
  auto& inventory = *RecordMgr::Ins()->resRecords;
  const int coins = inventory.GetCashNum();
  inventory.SpendCash(100, nullptr, nullptr);
  AnalyticsSources::propGet = "ads_get";
  inventory.AddRes(KeyWords::Item_Time60, 1, false);
  // The ports and the source names are reached without going through a world, so they would carry
  // over into later tests in the same process if they were left set.
  DataPorts().analytics.reset();
  DataPorts().conversion.reset();
  AnalyticsSources::coinUse.clear();
  AnalyticsSources::propGet.clear();

  const auto spent = game.Events("coin_use");
  ASSERT_EQ(spent.size(), 1u);
  // The last amount is the balance after the spend, the starting coins less 100. Comparing just
  // the start of the text leaves any later fields open.
  EXPECT_TRUE(spent[0].starts_with(R"(coin_use {"res_source":"revive","number":100,"last_amount":)" +
                                   std::to_string(coins - 100)))
      << spent[0];
  ASSERT_EQ(game.Events("prop_get").size(), 1u);
  EXPECT_EQ(Tracker().adjustRecords->goldSpend, 1);
  EXPECT_EQ(Tracker().firebaseRecords->goldSpend, 1);
}

}  // namespace
}  // namespace larder

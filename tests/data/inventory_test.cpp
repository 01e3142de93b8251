/*
 * Exercises the resource records through a real world that starts with 500 coins, held as the
 * resource "tol_01". Tests add and spend through the records, then compare counts, events,
 * analytics lines or the saved bytes. Each test has its own DataWorld, so no count carries over to
 * the next.
 */
#include <gtest/gtest.h>

#include "data_world.h"
#include "fakes.h"

namespace larder::testing {
namespace {

class InventoryTest : public ::testing::Test {
 protected:
  void SetUp() override { game.Start(500); }
  ResRecords& Inventory() { return *game.Records().resRecords; }
  DataWorld game;
};

TEST_F(InventoryTest, GainsAndSpendsReportTheirEventsAndAnalytics) {
  Connected<AnalyticsPort, FakeAnalytics> analytics(DataPorts().analytics);
  engine::Node& owner = game.world->SceneRoot().AddChild("Bar");
  std::vector<std::string> updates, collected, spent;
  Inventory().GetOnResUpdateEvent()->AddListener(owner, [&](const std::string& id) { updates.push_back(id); });
  Inventory().GetOnCollectEvent().AddListener(
      owner, [&](ItemPack p) { collected.push_back(fmt::format("{} {}", p.itemId, p.itemCount)); });
  Inventory().GetOnCostEvent().AddListener(
      owner, [&](ItemPack p) { spent.push_back(fmt::format("{} {}", p.itemId, p.itemCount)); });

  Inventory().AddCash(30, false);  // no source set: only the user property
  // With the sources set, the next 20 coins also give a coin_get and a prop_get line, both ending
  // in the new total of 550.
  AnalyticsSources::coinGet = "racing";
  AnalyticsSources::propGet = "racing";
  Inventory().AddCash(20, false);
  Inventory().AddRes("tol_10", 1, false);
  Inventory().AddRes("flower_seed", 2, false);
  AnalyticsSources::coinUse = "buy_booster";
  // 500 + 30 + 20 is the whole purse, so this leaves 0 and the one-coin spend below must fail
  // without an event or an analytics line.
  EXPECT_TRUE(Inventory().SpendCash(550, nullptr, nullptr));
  EXPECT_TRUE(Inventory().SpendRes("tol_10", 1, nullptr, nullptr));
  EXPECT_FALSE(Inventory().SpendCash(1, nullptr, nullptr));

  EXPECT_EQ(Inventory().GetCashNum(), 0);
  EXPECT_EQ(analytics->sent,
            (std::vector<std::string>{"add total_get_coin 30", "add total_get_coin 20", "coin_get racing 20 550",
                                      "prop_get tol_01 racing 20 550", "once is_no_ads 1", "add total_use_coin 550",
                                      "coin_use buy_booster 550 0", "prop_use tol_10 level_use 1 0"}));
  EXPECT_EQ(collected, (std::vector<std::string>{"tol_01 30", "tol_01 20", "tol_10 1", "flower_seed 2"}));
  EXPECT_EQ(spent, (std::vector<std::string>{"tol_01 550", "tol_10 1"}));
  // A spend raises the update event twice.
  EXPECT_EQ(std::count(updates.begin(), updates.end(), "tol_10"), 3);
}

TEST_F(InventoryTest, AFullPurseStaysFullInsteadOfWrappingRound) {
  // 500 plus this amount lands exactly on the largest int, so the next 100 would overflow if it
  // were simply added. The negative end is tried the same way below, from a count of 0.
  Inventory().AddCash(std::numeric_limits<int>::max() - 500, false);
  Inventory().AddCash(100, false);
  EXPECT_EQ(Inventory().GetCashNum(), std::numeric_limits<int>::max());
  Inventory().AddRes("tol_06", std::numeric_limits<int>::min(), false);
  Inventory().AddRes("tol_06", -5, false);
  EXPECT_EQ(Inventory().GetResNum("tol_06"), std::numeric_limits<int>::min());
}

TEST_F(InventoryTest, AListSpendIsAllOrNothingAndCountsARepeatedIdOnce) {
  Inventory().AddRes("tol_06", 1, false);
  int failed = 0, done = 0;
  // The order needs two of "tol_06" in separate entries. With one in stock each entry would pass
  // if checked alone, so the needs must be summed per id before anything is taken; the 100 coins
  // stay too.
  const std::vector<Tol> order = {{"tol_06", 1, 0}, {"tol_01", 100, 0}, {"tol_06", 1, 0}};
  EXPECT_FALSE(Inventory().SpendRes(order, [&] { ++done; }, [&] { ++failed; }));
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(Inventory().GetResNum("tol_06"), 1);
  EXPECT_EQ(Inventory().GetCashNum(), 500);
  Inventory().AddRes("tol_06", 1, false);
  // Now both are there: 2 - 2 leaves 0 and 500 - 100 leaves 400, with a single success callback
  // for the whole list.
  EXPECT_TRUE(Inventory().SpendRes(order, [&] { ++done; }, [&] { ++failed; }));
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Inventory().GetResNum("tol_06"), 0);
  EXPECT_EQ(Inventory().GetCashNum(), 400);
}

TEST_F(InventoryTest, TimedGrantsBecomeTimersAndBoxesExpandOnce) {
  // A grant with a duration adds time and no count. The 2 does not multiply it: 900 here and 900
  // from the second grant make the 1800 seconds expected below.
  Inventory().AddRes(Tol{"tol_04", 2, 900});
  EXPECT_EQ(Inventory().GetResNum("tol_04"), 0);
  ASSERT_TRUE(game.Records().timeRecords->HasRecords("tol_04"));
  Inventory().AddRes(Tol{"tol_04", 0, 900});
  EXPECT_EQ(game.Records().timeRecords->GetRecords("tol_04")->GetLeftTimeInt(), 1800);
  game.clock->Advance(1801);
  // Only the wall clock was moved, one second past the end, and no frame ran, so the expired timer
  // is dropped by this explicit call.
  Inventory().UpdateResTime();
  EXPECT_FALSE(game.Records().timeRecords->HasRecords("tol_04"));

  // tolP90 holds tolP01 (a hammer and a magnifier) and 500 coins; its own amount is not a multiplier.
  Inventory().AddRes(Tol{"tolP90", 3, 0});
  EXPECT_EQ(Inventory().GetCashNum(), 1000);
  EXPECT_EQ(Inventory().GetResNum("tol_03"), 1);
  EXPECT_EQ(Inventory().GetResNum("tol_06"), 1);
  // An unknown box and an empty id are both accepted and leave the cash as it was.
  Inventory().AddRes(Tol{"tolP_missing", 1, 0});
  Inventory().AddRes(Tol{"", 5, 0});
  EXPECT_EQ(Inventory().GetCashNum(), 1000);
}

TEST_F(InventoryTest, ABoxThatContainsItselfStops) {
  // The table is replaced while the game is closed, since Stop drops the cached tables and Start
  // reads them again.
  game.Stop();
  game.WriteTable("tolPack", R"([{"id":"tolP41","tol":[{"id":"tol_01","sm":10},{"id":"tolP41","sm":1}]}])");
  game.Start();
  Inventory().AddRes(Tol{"tolP41", 1, 0});
  // The box pays its 10 coins eight times before the nesting is cut off, giving 580.
  EXPECT_EQ(Inventory().GetCashNum(), 500 + 10 * 8);
}

TEST_F(InventoryTest, CountsHaveNoFloorOnAddButSpendsNeverGoBelowZero) {
  Inventory().AddRes("tol_07", 2, false);
  Inventory().AddRes("tol_07", -3, false);
  EXPECT_EQ(Inventory().GetResNum("tol_07"), -1);
  EXPECT_FALSE(Inventory().HasRes("tol_07"));
  // Spending zero succeeds even for an id that was never held.
  EXPECT_TRUE(Inventory().SpendRes("unknown", 0, nullptr, nullptr));
  EXPECT_EQ(Inventory().GetResNum(""), 0);
  Inventory().Clear();
  // Read without running a frame, so Clear itself has to write the save. The comparison is byte
  // for byte, including the byte-order mark and the key order.
  EXPECT_EQ(game.ReadSave("ResRecords"), Saved(R"({"idNumArr":[],"OnResUpdateEvent":{},"$type":"ResRecords"})"));
}

}  // namespace
}  // namespace larder::testing

#include <gtest/gtest.h>

#include "data/config/level/lv_config.h"
#include "data/config/rows/config_json.h"
#include "data/records/offers/daily/daily_tasks_record.h"
#include "data/records/offers/flowers/flower_guide_record.h"
#include "data/records/offers/flowers/flower_house_record.h"
#include "data/records/offers/flowers/flower_pass_record.h"
#include "data/records/offers/offer_ports.h"
#include "data/records/record_mgr.h"
#include "data_world.h"

namespace larder::testing {
namespace {

using engine::LocalTime;

// 2026-01-05 is a Monday.
LocalTime Day(int day, int hour, int minute = 0) { return LocalTime::FromCivil(2026, 1, day, hour, minute, 0); }

class OffersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ConnectOfferPorts();
    game.clock->Set(Day(5, 10));
    game.Start();
  }
  RecordMgr& R() { return game.Records(); }
  int Gold() { return R().resRecords->GetCashNum(); }
  void AtLevel(int level) { R().levelRecords->levelidx = level - 1; }
  const PassJson& Tier(size_t i) { return *(*PassRecords::Tiers())[i]; }
  DataWorld game;
};

TEST_F(OffersTest, ThePassTakesKeysUntilItsLastDayAndStartsAFreshPeriodWhenItsTimerEnds) {
  auto& pass = *R().passRecords;
  EXPECT_EQ(pass.round, 1);
  EXPECT_EQ(pass.GetTimeClip()->GetFinishDateTime().Format(), "2026-01-12 10:00:00");
  pass.AddKey(2);  // before the unlock, too
  EXPECT_FALSE(pass.CheckUnlock("lv_9"));
  EXPECT_TRUE(pass.CheckUnlock("lv_10"));
  struct Case {
    double hoursBeforeEnd;
    int keys;
  };
  for (auto [hours, keys] : std::vector<Case>{{25, 3}, {23, 3}}) {
    game.clock->Set(Day(12, 10).AddSeconds(-hours * 3600));
    pass.AddKey(1);
    EXPECT_EQ(pass.keyCount, keys) << hours;
  }
  R().purchaseRecords->AddPurchase(PassRecords::ShopKey);
  R().resRecords->AddRes("tol_11", 1, false);
  ASSERT_TRUE(pass.UnlockTier(Tier(0)));
  // The timer ends while the game runs: the ticking record starts the next period.
  game.clock->Set(Day(12, 10));
  game.Run(2);
  EXPECT_EQ(pass.round, 2);
  EXPECT_EQ(pass.keyCount, 0);
  EXPECT_TRUE(pass.unlockPass.empty());
  EXPECT_FALSE(pass.IsPurchased());
  EXPECT_EQ(R().resRecords->GetResNum("tol_11"), 0);
  // Closed across the next end, the start-up begins the period; a clock moved back changes nothing.
  game.Stop();
  game.clock->Set(Day(20, 9));
  game.Start();
  EXPECT_EQ(R().passRecords->round, 3);
  game.Restart();
  game.clock->Set(Day(19, 9));
  game.Restart();
  EXPECT_EQ(R().passRecords->round, 3);
}

TEST_F(OffersTest, PassUnlocksFollowTheGreedyPlanAndClaimsDependOnThePremiumTrack) {
  auto& pass = *R().passRecords;
  // The shipped tiers cost 1, 1, 1, 1, 1, 2 ... keys.
  struct Case {
    int keys;
    size_t planned;
    int count;  // the entry's figure
  };
  for (auto [keys, planned, count] : std::vector<Case>{{0, 0, 0}, {3, 3, 3}, {7, 6, 6}}) {
    pass.keyCount = keys;
    EXPECT_EQ(pass.PlanUnlocks().size(), planned) << keys;
    EXPECT_EQ(pass.GetPassCount(), count) << keys;
  }
  pass.keyCount = 3;
  for (const PassJson* tier : pass.PlanUnlocks()) ASSERT_TRUE(pass.UnlockTier(*tier));
  EXPECT_FALSE(pass.UnlockTier(Tier(3)));  // no keys left
  EXPECT_EQ(pass.currentJsonId, Tier(3).id);
  const int gold = Gold();
  EXPECT_EQ(pass.Claim(Tier(1)).size(), 1u);  // without the premium track: that tier's free reward
  EXPECT_EQ(Gold() - gold, 40);
  EXPECT_TRUE(pass.Claim(Tier(3)).empty());  // locked
  R().purchaseRecords->AddPurchase(PassRecords::ShopKey);
  // With it, every open reward of every unlocked tier: free 1 and 3, premium 1, 2 and 3 (with a booster).
  EXPECT_EQ(pass.Claim(Tier(0)).size(), 6u);
  EXPECT_EQ(Gold() - gold, 40 + 30 + 50 + 80 + 100 + 120);
  EXPECT_TRUE(pass.ClaimAll().empty());
  // The last day settles at once: everything affordable unlocks and is claimed.
  pass.keyCount = 2;
  game.clock->Set(Day(11, 12));
  EXPECT_TRUE(pass.IsLastDay());
  EXPECT_EQ(pass.SettleLastDay().size(), 4u);
  EXPECT_EQ(pass.keyCount, 0);
}

TEST_F(OffersTest, TheStreakCountsThreeStepsFromItsLevelAndGivesTheirSeconds) {
  auto& streak = *R().winRecord;
  streak.AddOne();
  EXPECT_EQ(streak.winState, 0);  // locked: nothing counts
  EXPECT_FALSE(streak.CheckUnlock("lv_7"));
  EXPECT_TRUE(streak.CheckUnlock("lv_8"));
  EXPECT_FALSE(streak.HasWin());
  for (int seconds : {10, 20, 30, 30}) {
    streak.AddOne();
    EXPECT_EQ(streak.GetWinTime(), seconds);
  }
  EXPECT_EQ(streak.winState, 3);
  streak.Clear();
  EXPECT_EQ(streak.GetWinTime(), 0);
}

TEST_F(OffersTest, TheChestsFollowEachOtherInACycleAndCarryTheSurplus) {
  auto& chest = *R().victoryRecords;
  EXPECT_TRUE(chest.OpenChest().empty());
  chest.AddVictory(7);  // needs 3
  EXPECT_FLOAT_EQ(chest.GetVictoryWheel().GetProgress(), 7.0f / 3);
  EXPECT_EQ(chest.OpenChest().size(), 1u);
  EXPECT_EQ(chest.victoryCount, 4);
  EXPECT_EQ(chest.GetVictoryWheel().wheel, 2);
  for (int wheel : {3, 4, 5, 1}) {
    chest.victoryCount = 10;
    ASSERT_FALSE(chest.OpenChest().empty());
    EXPECT_EQ(chest.GetVictoryWheel().wheel, wheel);
  }
  chest.Clear();  // the developer reset keeps the chest
  EXPECT_EQ(chest.GetVictoryWheel().wheel, 1);
}

TEST_F(OffersTest, CollectionGoalsCloseWithTheirRewardsAndTheDayChoosesOneItem) {
  auto& wheel = *R().collectRecords;
  struct Case {
    int count, shown, count2, shown2;
  };
  for (auto [count, shown, count2, shown2] : std::vector<Case>{{12, 3, 2, 0}, {12, 12, 2, 2}, {9, 9, 9, 9}}) {
    wheel.Clear();
    wheel.colCount = count;
    wheel.showColCount = shown;
    wheel.StartNextWheel();
    EXPECT_EQ(wheel.colCount, count2);
    EXPECT_EQ(wheel.showColCount, shown2);
  }
  // The last goal closed: a new round on the first goal.
  wheel.Clear();
  const auto* rows = MainRows<CollectionJson>();
  for (const auto& row : *rows) {
    wheel.colCount = row->mu;
    ASSERT_FALSE(wheel.StartNextWheel().empty());
  }
  EXPECT_EQ(wheel.round, 2);
  EXPECT_TRUE(wheel.takes.empty());
  EXPECT_EQ(wheel.GetCollectWheel().wheel, 1);
  // One collect item a day, the same after a restart; none before a collect kind is unlocked.
  EXPECT_EQ(wheel.GetCollectItem(), nullptr);
  for (auto* rows : {MainRows<GridItem>(), JsonManager::Ins()->GetJsonObjectArray<GridItem>()}) {
    for (auto& kind : *rows) {
      if (kind->IsCollectItem()) kind->Unlock();
    }
  }
  wheel.updateTime.clear();
  const GridItem* today = wheel.GetCollectItem();
  ASSERT_NE(today, nullptr);
  const int todayId = today->id;
  wheel.AddCollect(0);
  game.Restart();
  EXPECT_EQ(R().collectRecords->GetCollectItem()->id, todayId);
}

TEST_F(OffersTest, ThePiggyBankFillsFromLevelTwoAndPaysWhatItHeldWhenThePurchaseBegan) {
  auto& bank = *R().piggyBankRecord;
  bank.OnWin(1);
  EXPECT_FALSE(bank.IsUnlock());
  bank.OnWin(2);
  EXPECT_EQ(bank.gold, 400);
  EXPECT_EQ(bank.BeginPurchase(), 0);  // below 1500
  EXPECT_FALSE(bank.ShouldAutoPopDialog());
  for (int i = 0; i < 3; ++i) bank.OnWin(5);
  EXPECT_TRUE(bank.ShouldAutoPopDialog());
  bank.MarkAutoPopDialog();
  EXPECT_FALSE(bank.ShouldAutoPopDialog());
  for (int i = 0; i < 5; ++i) bank.OnWin(5);
  EXPECT_EQ(bank.gold, 3000);
  EXPECT_TRUE(bank.isFull);
  EXPECT_EQ(bank.fullTime, "2026-01-06 10:00:00");
  EXPECT_TRUE(bank.ShouldAutoPopDialog());  // the full bank's pop-up
  // The purchase begins; the full bank's wait ends before the store answers and empties it.
  EXPECT_EQ(bank.BeginPurchase(), 3000);
  game.clock->Set(Day(6, 10, 1));
  bank.CheckActivityTimePeriod();
  EXPECT_EQ(bank.gold, 0);
  EXPECT_TRUE(bank.IsCD());
  const int gold = Gold();
  EXPECT_EQ(bank.CompletePurchase(), 3000);
  EXPECT_EQ(bank.CompletePurchase(), 0);
  EXPECT_EQ(Gold() - gold, 3000);
  // Cooling down for an hour: wins neither start nor feed it; then it starts again.
  bank.OnWin(5);
  EXPECT_EQ(bank.gold, 0);
  game.clock->Set(Day(6, 11, 2));
  EXPECT_TRUE(bank.OnHomeStart());
  bank.OnWin(5);
  EXPECT_EQ(bank.gold, 400);
  // A cancelled purchase leaves the bank as it was.
  for (int i = 0; i < 4; ++i) bank.OnWin(5);
  EXPECT_EQ(bank.BeginPurchase(), 2000);
  bank.CancelPurchase();
  EXPECT_EQ(bank.CompletePurchase(), 0);
  EXPECT_EQ(bank.gold, 2000);
}

TEST_F(OffersTest, KingsTreasureRunsToTheMondayAfterThisSundayAndRestsADayWhenDone) {
  auto& king = *R().kingTreasureRecords;
  struct Case {
    LocalTime start;
    const char* end;
  };
  for (auto [start, end] : std::vector<Case>{{Day(11, 21, 30), "2026-01-19 21:30:00"},
                                             {Day(5, 9), "2026-01-12 09:00:00"},
                                             {Day(10, 8), "2026-01-12 08:00:00"}}) {
    king.Clear();
    game.clock->Set(start);
    king.CheckStart();
    EXPECT_EQ(king.endTiming, end);
  }
  EXPECT_FALSE(king.CheckUnlock());
  AtLevel(14);
  EXPECT_TRUE(king.CheckUnlock());
  EXPECT_FALSE(king.CheckUnlock());
  // Past its end the run is replaced by a fresh one; only CheckEnd tells.
  king.step = 5;
  game.clock->Set(Day(12, 8, 1));
  king.CheckEnd();
  EXPECT_EQ(king.step, 0);
  EXPECT_EQ(king.endTiming, "2026-01-19 08:01:00");
  // Every step taken: the chests reached are full, the run rests for the day and starts again the next.
  for (size_t i = 0; i < king.GetKingTreasureSteps().size(); ++i) EXPECT_FALSE(king.TakeStep().empty());
  EXPECT_TRUE(king.TakeStep().empty());
  EXPECT_TRUE(king.isEnd);
  EXPECT_EQ(king.stepTakes.size(), 3u);
  EXPECT_TRUE(king.HasStepFullRecords());
  EXPECT_FALSE(king.HasRewords());
  EXPECT_TRUE(king.ShouldShowIcon());
  for (int chest : {6, 12, 20}) EXPECT_FALSE(king.OpenChest(chest).empty());
  EXPECT_FALSE(king.ShouldShowIcon());
  king.CheckStart();
  EXPECT_TRUE(king.isEnd);
  game.clock->Set(Day(11, 9));  // moved back
  king.CheckStart();
  EXPECT_TRUE(king.isEnd);
  game.clock->Set(Day(13, 0, 1));
  king.CheckStart();
  EXPECT_TRUE(king.isStart);
  EXPECT_EQ(king.step, 0);
}

TEST_F(OffersTest, StarExchangeCountsStarsOnlyInsideItsWindows) {
  auto& exchange = *R().starExchangeRecords;
  AtLevel(20);
  exchange.CheckUnlock();
  struct Case {
    LocalTime now;
    const char* endDay;  // "" when no run starts
  };
  for (auto [now, end] : std::vector<Case>{{Day(6, 15), "2026-01-08 00:00:00"},
                                           {Day(10, 15), "2026-01-12 00:00:00"},
                                           {Day(8, 15), ""},
                                           {Day(11, 23), "2026-01-12 00:00:00"}}) {
    exchange.Clear();
    game.clock->Set(now);
    exchange.CheckStart();
    EXPECT_EQ(exchange.endDay, end);
  }
  // A gain after the window's end first brings the run up to date, then counts in the new window.
  R().starRecords->AddStar(10);
  EXPECT_EQ(exchange.star, 10);
  game.clock->Set(Day(12, 9));
  R().starRecords->AddStar(25);
  EXPECT_EQ(exchange.star, 25);
  EXPECT_EQ(exchange.endDay, "2026-01-15 00:00:00");
  EXPECT_FALSE(exchange.HasFullStep());
  R().starRecords->AddStar(5);
  EXPECT_TRUE(exchange.HasFullStep());
  const int stars = R().starRecords->starCount;
  EXPECT_EQ(exchange.PayWithStars().size(), 1u);
  EXPECT_EQ(exchange.star, 0);
  EXPECT_EQ(R().starRecords->starCount, stars);  // the real balance is untouched
  EXPECT_FALSE(exchange.HasFullStep());        // a video step
  // Completed, it rests until the window's end.
  while (exchange.isStart) {
    exchange.star = 1000;
    if (exchange.GetExchangeStep()->IsVideo()) {
      exchange.PayWithVideo();
    } else {
      exchange.PayWithStars();
    }
  }
  game.clock->Set(Day(14, 12));
  exchange.CheckStart();
  EXPECT_TRUE(exchange.isEnd);
  R().starRecords->AddStar(5);
  EXPECT_EQ(exchange.star, 1000 - 220);
  game.clock->Set(Day(16, 0, 1));
  exchange.CheckStart();
  EXPECT_TRUE(exchange.IsStarting());
  EXPECT_EQ(exchange.star, 0);
}

}  // namespace
}  // namespace larder::testing

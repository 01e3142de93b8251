#include <fstream>
#include <limits>

#include <gtest/gtest.h>

#include "data/config/level/lv_config.h"
#include "data/config/rows/config_json.h"
#include "data/data_managers.h"
#include "data/records/offers/daily/daily_tasks_record.h"
#include "data/records/offers/flowers/flower_guide_record.h"
#include "data/records/offers/flowers/flower_house_record.h"
#include "data/records/offers/flowers/flower_pass_record.h"
#include "data/records/offers/offer_ports.h"
#include "data/records/record_mgr.h"
#include "data_world.h"
#include "fakes.h"

namespace larder::testing {
namespace {

using engine::LocalTime;

// 2026-01-05 is a Monday.
LocalTime Day(int day, int hour, int minute = 0) { return LocalTime::FromCivil(2026, 1, day, hour, minute, 0); }

struct FakeOfferEvents : OfferEventsPort {
  std::vector<std::string> sent;
  void SeasonPassClaim(int r, int lv, std::string_view t) override {
    sent.push_back(fmt::format("pass {} {} {}", r, lv, t));
  }
  void SeasonPassReward() override { sent.emplace_back("pass reward"); }
  void GamePass(int id, bool gold, std::string_view b) override {
    sent.push_back(fmt::format("flower pass {} {} {}", id, gold, b));
  }
  void Petalrally(std::string_view f, std::string_view b, int n) override {
    sent.push_back(fmt::format("house {} {} {}", f, b, n));
  }
};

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
  for (const PassJson* tier : pass.PlanUnlocks()) ASSERT_TRUE(pass.UnlockTier(*tier));
  EXPECT_EQ(pass.ClaimAll().size(), 4u);
  EXPECT_EQ(pass.keyCount, 0);
}

TEST_F(OffersTest, ThePassWheelPaysItsFullTierMovesOnAndTheClaimMarksFireOnlyWhenAsked) {
  auto& pass = *R().passRecords;
  const auto& tiers = *PassRecords::Tiers();
  EXPECT_EQ(pass.GetPassWheel().id, "1");
  EXPECT_FALSE(pass.StartNextWheel());  // no keys yet
  pass.keyCount = 3;
  const int gold = Gold();
  EXPECT_TRUE(pass.GetPassWheel().Close());
  EXPECT_EQ(Gold() - gold, 30);  // the tier's first free reward
  EXPECT_EQ(pass.keyCount, 2);
  EXPECT_EQ(pass.GetPassWheel().id, "2");
  R().purchaseRecords->AddPurchase(PassRecords::ShopKey);
  EXPECT_TRUE(pass.StartNextWheel());
  EXPECT_EQ(Gold() - gold, 30 + 40 + 100);  // with the premium track, its first premium reward too
  pass.passWheel->id = tiers.back()->id;
  pass.keyCount = tiers.back()->sm;
  EXPECT_TRUE(pass.StartNextWheel());
  EXPECT_EQ(pass.GetPassWheel().id, "1");  // after the last tier, the first
  EXPECT_EQ(pass.keyCount, 0);

  int updates = 0;
  engine::Node& owner = game.world->SceneRoot().AddChild("Pass");
  pass.GetOnDataUpdateEvent().AddListener(owner, [&] { ++updates; });
  pass.AddTake(Tier(0), false);
  pass.AddTake(Tier(0), true);  // already marked
  pass.AddTakeVip(Tier(0), true);
  EXPECT_EQ(updates, 1);
  EXPECT_TRUE(Tier(0).IsTaked());
  pass.ClearTake();
  EXPECT_FALSE(Tier(0).IsTaked());
  EXPECT_FALSE(pass.HasTakeVip(Tier(0)));
  game.clock->Set(Day(9, 5));  // 3 days and 5 hours before the period's end
  EXPECT_EQ(pass.GetTimeLeftStr("[val1]d [val2]h left"), "3d 5h left");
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

// A save damaged or left at the edge of int must not wrap round on the next gain.
TEST_F(OffersTest, CountsAtTheEdgeOfIntStayThereOnTheNextGain) {
  constexpr int kMax = std::numeric_limits<int>::max();
  auto& records = R();
  records.victoryRecords->victoryCount = kMax;
  records.victoryRecords->AddVictory(1);
  EXPECT_EQ(records.victoryRecords->victoryCount, kMax);
  records.starRecords->starCount = kMax;
  records.starRecords->totalStarCount = kMax;
  records.starRecords->AddStar(50);
  EXPECT_EQ(records.starRecords->starCount, kMax);
  EXPECT_EQ(records.starRecords->totalStarCount, kMax);
  records.collectRecords->colCount = kMax;
  records.collectRecords->AddCollect(3);
  EXPECT_EQ(records.collectRecords->colCount, kMax);
  records.passRecords->keyCount = kMax;
  records.passRecords->AddKey(1);
  EXPECT_EQ(records.passRecords->keyCount, kMax);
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

// The collection wheel opens with the first level whose goods can be collected (levels above 20 with a collect
// triple), not before: an open wheel with nothing to collect would only show its gift.
TEST_F(OffersTest, TheCollectionWheelOpensWithTheFirstLevelThatHoldsCollectGoods) {
  int first = 0;
  for (auto& row : *JsonManager::Ins()->GetJsonObjectArray<LvConfig>()) {
    const int level = row->GetLevelInt();
    if (row->IsNormalLevel() && row->ce > 0 && level > 20 && (first == 0 || level < first)) first = level;
  }
  ASSERT_GT(first, 20);
  auto& wheel = *R().collectRecords;
  EXPECT_FALSE(wheel.CheckUnlock("lv_" + std::to_string(first - 1)));
  EXPECT_FALSE(wheel.IsUnlock());
  EXPECT_TRUE(wheel.CheckUnlock("lv_" + std::to_string(first)));
  EXPECT_TRUE(wheel.IsUnlock());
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

// A quit while the store's sheet is open, with no answer ever coming: the hold waits across the restart for the
// store's late answer, but a purchase begun afresh pays what the bank holds then, once.
TEST_F(OffersTest, APiggyHoldLeftByAQuitGivesWayToTheNextPurchase) {
  R().piggyBankRecord->OnWin(2);
  for (int i = 0; i < 3; ++i) R().piggyBankRecord->OnWin(5);
  ASSERT_EQ(R().piggyBankRecord->BeginPurchase(), 1600);
  game.Restart();
  {
    auto& bank = *R().piggyBankRecord;
    EXPECT_EQ(bank.purchaseGold, 1600) << "kept for the store's late answer";
    bank.OnWin(5);
    EXPECT_EQ(bank.gold, 2000);
    // A store that refuses the new purchase (the earlier one still pending) leaves the earlier hold standing.
    EXPECT_EQ(bank.BeginPurchase(), 2000);
    bank.CancelPurchase();
    EXPECT_EQ(bank.purchaseGold, 1600);
    EXPECT_EQ(bank.BeginPurchase(), 2000);
    bank.OnWin(5);
    EXPECT_EQ(bank.BeginPurchase(), 2000) << "a second tap while the store answers keeps the amount";
    const int gold = Gold();
    EXPECT_EQ(bank.CompletePurchase(), 2000);
    EXPECT_EQ(bank.CompletePurchase(), 0);
    EXPECT_EQ(Gold() - gold, 2000);
    EXPECT_TRUE(bank.IsCD());
  }
  // The store's late answer after a restart still pays the amount held when that purchase began.
  game.clock->Set(Day(5, 12));
  ASSERT_TRUE(R().piggyBankRecord->OnHomeStart());
  for (int i = 0; i < 4; ++i) R().piggyBankRecord->OnWin(5);
  ASSERT_EQ(R().piggyBankRecord->BeginPurchase(), 1600);
  game.Restart();
  R().piggyBankRecord->OnWin(5);
  const int gold = Gold();
  EXPECT_EQ(R().piggyBankRecord->CompletePurchase(), 1600);
  EXPECT_EQ(Gold() - gold, 1600);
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
  EXPECT_FALSE(exchange.HasFullStep());          // a video step
  exchange.star = 3;
  exchange.CostStar(5);
  EXPECT_EQ(exchange.star, 0) << "never below none";
  exchange.star = std::numeric_limits<int>::max();
  exchange.AddStar(3);
  EXPECT_EQ(exchange.star, std::numeric_limits<int>::max()) << "a count a damaged save left at the top stays there";
  exchange.star = 0;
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

TEST_F(OffersTest, TheDailyChallengeCountsFromItsStartAndPaysEachClaimInOneStep) {
  auto& daily = *RecordMgr::GetDailyTasksRecord();
  bool pop = false;
  AtLevel(27);
  EXPECT_FALSE(daily.OnHomeStart(pop));
  AtLevel(28);
  ASSERT_TRUE(daily.OnHomeStart(pop));
  EXPECT_TRUE(pop);
  EXPECT_EQ(daily.endDateTime, "2026-01-05 23:59:59");
  // Right after the start the first task counts, before any screen has asked for it.
  EXPECT_TRUE(daily.OnCost("tol_01", 150));
  EXPECT_EQ(daily.GetDailyTaskClipRecord(2).count, 150);  // spend 100
  EXPECT_EQ(daily.GetDailyTaskClipRecord(8).count, 150);  // spend 300: task 1 counts every clip at once
  EXPECT_TRUE(daily.OnCollect("tol_01", 150));            // the clip that collects gold
  EXPECT_EQ(daily.GetDailyTaskClipRecord(2).count, 150);  // a spend clip ignores gains
  EXPECT_FALSE(daily.OnCost("tol_star", 3));
  EXPECT_TRUE(daily.HasCompleteTaskClipRecords());
  for (const auto* clip : daily.GetDailyTaskClipJsons(1))
    daily.GetDailyTaskClipRecord(clip->tid).count = clip->itemCount;
  const int gold = Gold();
  const auto claim = daily.ClaimFinishedClips();
  EXPECT_EQ(claim.clips.size(), 12u);
  EXPECT_EQ(claim.points, 480);
  EXPECT_EQ(claim.rewards, std::vector<int>{1});
  EXPECT_TRUE(claim.taskDone);
  EXPECT_EQ(Gold() - gold, 250 + 100);
  EXPECT_EQ(R().resRecords->GetResNum("tol_09"), 1);  // the task's pack
  EXPECT_EQ(daily.GetCurrentTaskJson()->taskId, 2);
  EXPECT_TRUE(daily.ClaimFinishedClips().clips.empty());
  // Task 2 counts its first open clip only, also after a restart.
  game.Restart();
  auto& again = *RecordMgr::GetDailyTasksRecord();
  EXPECT_EQ(again.GetCurrentTaskJson()->taskId, 2);
  EXPECT_EQ(again._taskValue, 480);
  EXPECT_TRUE(again.OnCollect("tol_star", 200));
  EXPECT_EQ(again.GetDailyTaskClipRecord(13).count, 200);
  EXPECT_EQ(again.GetDailyTaskClipRecord(17).count, 0);
  EXPECT_EQ(again.ClaimFinishedClips().rewards, std::vector<int>{2});  // 530 points
}

TEST_F(OffersTest, WithoutItsActivityRowTheDailyChallengeStartsOnItsBuiltInRow) {
  game.Stop();
  std::ifstream file(game.tables + "/activity.json");
  std::string table, line;
  while (std::getline(file, line)) {
    if (line.find(R"("id": "15")") == std::string::npos) table += line + "\n";
  }
  ASSERT_NE(table.find(R"("id": "12")"), std::string::npos);
  game.WriteTable("activity", table);
  EXPECT_EQ(ValidateDataTables(game.tables), std::nullopt) << "the game starts without the row";
  game.Start();
  auto& daily = *RecordMgr::GetDailyTasksRecord();
  bool pop = false;
  AtLevel(1);
  ASSERT_TRUE(daily.OnHomeStart(pop)) << "the built-in row opens at once, for everyone";
  EXPECT_TRUE(pop);
  ASSERT_EQ(daily.GetDailyTaskJsons().size(), 3u);
  EXPECT_EQ(daily.GetDailyTaskRewardJsons().size(), 3u);
  EXPECT_EQ(daily.GetCurrentTaskJson()->taskId, 1);
  // Its two clips count gold spent.
  EXPECT_FALSE(daily.OnCollect("tol_01", 150));
  EXPECT_TRUE(daily.OnCost("tol_01", 150));
  EXPECT_EQ(daily.GetDailyTaskClipRecord(1).count, 150);
  EXPECT_TRUE(daily.HasCompleteTaskClipRecords());
}

TEST_F(OffersTest, ALostChallengeLevelEndsTheDayUntilMidnightAndAClockMovedBackDoesNotReopenIt) {
  auto& daily = *RecordMgr::GetDailyTasksRecord();
  bool pop = false;
  AtLevel(30);
  ASSERT_TRUE(daily.OnHomeStart(pop));
  daily.OnChallengeLevelLost();
  EXPECT_TRUE(daily.IsFailToday());
  EXPECT_FALSE(daily.OnCost("tol_01", 500));
  EXPECT_FALSE(daily.OnHomeStart(pop));
  game.clock->Set(Day(4, 22));
  EXPECT_TRUE(daily.IsFailToday());
  game.clock->Set(Day(6, 0, 1));
  EXPECT_FALSE(daily.IsFailToday());
  ASSERT_TRUE(daily.OnHomeStart(pop));
  EXPECT_TRUE(pop);
  EXPECT_TRUE(daily.isStart);
  EXPECT_EQ(daily.endDateTime, "2026-01-06 23:59:59");
  // The next midnight clears the day's progress at the home check.
  daily.OnCost("tol_01", 100);
  game.clock->Set(Day(7, 9));
  ASSERT_TRUE(daily.OnHomeStart(pop));
  EXPECT_EQ(daily.GetDailyTaskClipRecord(2).count, 0);
}

TEST_F(OffersTest, TheFlowerPassCountsUpUnlocksOneTierARefreshAndOwesNothingOnceAllIsTaken) {
  auto& pass = FlowerPassRecord::Load();
  EXPECT_EQ(FlowerPassRecord::GetFlowerPassJsons()->at(3)->minSM, 30);
  pass.AddWaterDrop(-5);
  EXPECT_EQ(pass.waterDrop, 0);
  pass.AddWaterDrop(25);
  std::vector<int> shown;
  while (pass.CountUpStep()) {
    pass.UnlockReached();
    shown.push_back(pass.showWaterDrop);
  }
  EXPECT_EQ(shown.size(), 23u);  // one by one to 20, then two a step: 22, 24, 25
  EXPECT_EQ(shown.back(), 25);
  EXPECT_EQ(pass.unlocks, (std::vector<int>{1, 2}));
  EXPECT_TRUE(pass.HasSomethingToCollect());
  // The tutorial's claim pays the first open tier once, and nothing without one.
  EXPECT_EQ(pass.TakeGuideRewards().front().id, "ZH07");
  EXPECT_FALSE(pass.TakeGuideRewards().empty());  // tier 2
  EXPECT_TRUE(pass.TakeGuideRewards().empty());
  EXPECT_EQ(pass.takeRewards, (std::vector<int>{1, 2}));
  EXPECT_FALSE(pass.HasSomethingToCollect());
  // Buying the gold track pays the gold of the taken tiers and both rewards of an unlocked one.
  pass.unlocks.push_back(3);
  const int gold = Gold();
  EXPECT_EQ(pass.BuyGold().size(), 4u);
  EXPECT_EQ(Gold() - gold, 120 + 140 + 70);  // tier 3 adds its free gold and a booster
  EXPECT_TRUE(pass.BuyGold().empty());
  // Every tier taken: nothing is owed for ever after.
  pass.AddWaterDrop(FlowerPassRecord::GetMaxWaterDrop());
  while (pass.CountUpStep()) pass.UnlockReached();
  while (pass.UnlockReached() != 0) {
  }
  for (const auto& tier : *FlowerPassRecord::GetFlowerPassJsons()) pass.Claim(tier->GetIntId());
  EXPECT_EQ(pass.unlocks.size(), 30u);
  EXPECT_FALSE(pass.HasSomethingToCollect());
}

TEST_F(OffersTest, FlowersGrowAreHarvestedAtTheTapAndStartOverWhenDone) {
  auto& house = FlowerHouseRecord::Load();
  EXPECT_FALSE(house.Water("ZH02"));  // no can
  R().resRecords->AddRes("ZH07", 2, false);
  R().resRecords->AddRes("ZH08", 2, false);
  ASSERT_TRUE(house.Water("ZH02"));
  EXPECT_EQ(house.GetFlowerPack("ZH02").lv, 0);
  EXPECT_FALSE(house.Water("ZH02"));  // growing
  game.clock->Advance(61);
  EXPECT_TRUE(house.CheckUpgradeFinish("ZH02"));
  EXPECT_EQ(house.GetFlowerPack("ZH02").lv, 1);
  // Two fertilizers of 600 seconds on a 900-second growth finish it.
  ASSERT_TRUE(house.Water("ZH02"));
  ASSERT_TRUE(house.Fertilize("ZH02", false));
  EXPECT_NEAR(house.GetFlowerPack("ZH02").GetUpgradeFinishTimeSpan(), 300, 1e-6);
  ASSERT_TRUE(house.Fertilize("ZH02", false));
  EXPECT_EQ(house.GetFlowerPack("ZH02").lv, 2);
  EXPECT_EQ(house.GetFlowerPack("ZH02").startRewards, std::vector<int>{2});
  EXPECT_EQ(house.ClaimStartReward("ZH02").size(), 2u);
  EXPECT_TRUE(house.ClaimStartReward("ZH02").empty());
  // Seven grown flowers in five slots: 1, 1, 1, 1 and 3; each tap puts them in the inventory at once.
  auto& pack = house.GetFlowerPack("ZH03");
  pack.lv = 5;
  pack.flowerCount = 7;
  pack.showFlowerIcons = {1, 2, 3, 4, 5};
  using Slots = std::vector<std::pair<int, int>>;
  EXPECT_EQ(pack.SlotAmounts(), (Slots{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 3}}));
  EXPECT_EQ(house.Harvest("ZH03", 1), 1);
  EXPECT_EQ(R().resRecords->GetResNum("ZH03"), 1);
  EXPECT_EQ(house.Harvest("ZH03", 1), 0);
  int harvested = 1;
  for (int slot : {2, 3, 4, 5}) harvested += house.Harvest("ZH03", slot);
  EXPECT_EQ(harvested, 7);
  EXPECT_EQ(house.GetFlowerPack("ZH03").lv, -1);  // done: it starts over
  EXPECT_FALSE(house.CheckFinish("ZH03"));
}

TEST_F(OffersTest, OrdersRunOutToRoundOneMoveOnWhenDeliveredAndAvoidTheTutorialFlowerOnce) {
  auto& house = FlowerHouseRecord::Load();
  auto& rng = R().GetWorld().Rng();
  house.InitGuildRecord();
  EXPECT_EQ(house.billRecord->fid, 1);
  auto missing = house.DeliverOrder(rng);
  EXPECT_FALSE(missing.delivered);
  EXPECT_EQ(missing.missing, "ZH01");
  R().resRecords->AddRes("ZH01", 3, false);
  const int gold = Gold();
  auto delivered = house.DeliverOrder(rng);
  ASSERT_TRUE(delivered.delivered);
  EXPECT_EQ(Gold() - gold, 150);
  EXPECT_EQ(R().resRecords->GetResNum("ZH01"), 1);
  EXPECT_EQ(house.billRecord->round, 1);
  // The first order drawn after the tutorial's runs out needs no ZH01; later ones may.
  for (int i = 0; i < 20; ++i) {
    house.InitGuildRecord();
    game.clock->Advance(86401);
    EXPECT_FALSE(house.GetBillClip(house.GetCurrentBillRecord(rng))->Has("ZH01"));
  }
  // Delivering climbs the rounds, never the same order twice in a row; a deadline passed goes back to round 1.
  house.billRecord->round = 3;
  int last = house.billRecord->fid;
  for (int i = 0; i < 6; ++i) {
    const int fid = house.GoNextRound(rng).fid;
    EXPECT_NE(fid, last);
    last = fid;
  }
  house.billRecord->round = 3;
  game.clock->Advance(86401);
  EXPECT_EQ(house.GetCurrentBillRecord(rng).round, 1);
}

TEST_F(OffersTest, TheOffersTellAnalyticsOfClaimsGrowthAndOrders) {
  Connected<OfferEventsPort, FakeOfferEvents> events(DataPorts().offerEvents);
  auto& pass = *R().passRecords;
  pass.keyCount = 2;
  pass.UnlockTier(Tier(0));
  pass.UnlockTier(Tier(1));
  pass.Claim(Tier(1));
  R().purchaseRecords->AddPurchase(PassRecords::ShopKey);
  pass.ClaimAll();
  auto& flowers = FlowerPassRecord::Load();
  flowers.AddWaterDrop(10);
  while (flowers.CountUpStep()) flowers.UnlockReached();
  flowers.Claim(1);
  auto& house = FlowerHouseRecord::Load();
  R().resRecords->AddRes("ZH07", 1, false);
  house.Water("ZH01");
  auto& pack = house.GetFlowerPack("ZH01");
  pack.flowerCount = 4;
  pack.showFlowerIcons = {1};
  house.Harvest("ZH01", 1);
  house.InitGuildRecord();
  house.DeliverOrder(R().GetWorld().Rng());
  EXPECT_EQ(events->sent,
            (std::vector<std::string>{"pass 1 2 free", "pass reward", "pass 1 1 free", "pass 1 1 seasonpass",
                                      "pass 1 2 seasonpass", "flower pass 1 false levelup",
                                      "flower pass 1 false free_reward_get", "house ZH01 water 0",
                                      "house ZH01 collect 4", "house ZH01 finish_order 2"}));
}

// The home scene's checks, visit after visit: which entries show and which dialogs pop up by themselves.
TEST_F(OffersTest, HomeVisitsShowTheUnlockedOffersAndPopUpOnceADay) {
  struct Visit {
    LocalTime at;
    int level;
    bool king, kingPop, exchange, exchangePop, piggy, daily, dailyPop;
  };
  const std::vector<Visit> visits = {
      {Day(5, 10), 13, false, false, false, false, true, false, false},
      {Day(6, 10), 14, true, true, false, false, true, false, false},
      {Day(6, 12), 20, true, false, true, true, true, false, false},
      {Day(6, 14), 28, true, false, true, false, true, true, true},
      {Day(6, 16), 28, true, false, true, false, true, true, false},
      {Day(7, 9), 28, true, true, true, true, true, true, true},
      {Day(8, 9), 28, true, true, false, false, true, true, true},  // Thursday: no exchange window
  };
  for (const auto& v : visits) {
    SCOPED_TRACE(v.at.Format());
    game.clock->Set(v.at);
    AtLevel(v.level);
    bool kingPop = false, exchangePop = false, dailyPop = false;
    EXPECT_EQ(R().kingTreasureRecords->OnHomeStart(kingPop), v.king);
    if (kingPop) R().kingTreasureRecords->MarkAutoPop();
    EXPECT_EQ(R().starExchangeRecords->OnHomeStart(exchangePop), v.exchange);
    if (exchangePop) R().starExchangeRecords->MarkAutoPop();
    EXPECT_EQ(R().piggyBankRecord->OnHomeStart(), v.piggy);
    EXPECT_EQ(RecordMgr::GetDailyTasksRecord()->OnHomeStart(dailyPop), v.daily);
    if (dailyPop) RecordMgr::GetDailyTasksRecord()->MarkAutoPopDialog();
    EXPECT_EQ(kingPop, v.kingPop);
    EXPECT_EQ(exchangePop, v.exchangePop);
    EXPECT_EQ(dailyPop, v.dailyPop);
  }
  // The premium pass raises the lives maximum by the extra-lives row while it is bought.
  const int lives = R().lifeRecords->GetMaxLifeNum();
  EXPECT_TRUE(R().passRecords->OnHomeStart("lv_28"));
  R().purchaseRecords->AddPurchase(PassRecords::ShopKey);
  EXPECT_GT(R().lifeRecords->GetMaxLifeNum(), lives);
}

}  // namespace
}  // namespace larder::testing

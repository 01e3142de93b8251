/*
 * Checks the rules the player records keep: counters that roll over with the day, caps, duplicate
 * handling, level order, rewards and generated names. Tests built on the fixture drive the records
 * of a started DataWorld, move its clock by hand, then compare fields in memory and, in places,
 * the exact saved text. Tests that need their own table rows stop the world, write the table and
 * start it again before they fetch a record. The name tests need no world and use seeded random
 * generators.
 */
#include <set>

#include <gtest/gtest.h>

#include "data/config/level/lv_config.h"
#include "data/config/rows/wheel_rows.h"
#include "data/records/aux/daily_records.h"
#include "data/records/aux/keyed_records.h"
#include "data/records/aux/task_records.h"
#include "data/records/base_records.h"
#include "data/records/names/player_names.h"
#include "data_world.h"
#include "engine/log.h"
#include "engine/random.h"
#include "fakes.h"

namespace larder::testing {
namespace {

// Each test gets its own DataWorld, started before the body runs. R() asks the world for its
// records on every call, so after a stop or restart fetch the record again instead of keeping an
// earlier reference.
class RulesTest : public ::testing::Test {
 protected:
  void SetUp() override { game.Start(); }
  RecordMgr& R() { return game.Records(); }
  DataWorld game;
};

TEST_F(RulesTest, KeyValuesUnlocksAndPurchases) {
  R().keyValueRecords->SetKeyValAdd("tol_04_buy", 1);
  R().keyValueRecords->SetKeyValAdd("tol_04_buy", 1);
  R().keyValueRecords->SetKeyValue("a", "x");
  // Overwrites the counter but keeps its position: "tol_04_buy" was added before "a" and still
  // comes first in the saved array, now with the value "5". Values are stored as text, and
  // GetValueInt turns them back into numbers.
  R().keyValueRecords->SetKeyValue("tol_04_buy", "5");
  EXPECT_EQ(
      game.ReadSave("KeyValueRecords"),
      Saved(R"({"keyVals":[{"key":"tol_04_buy","value":"5"},{"key":"a","value":"x"}],"$type":"KeyValueRecords"})"));
  R().keyValueRecords->Remove("a");
  EXPECT_FALSE(R().keyValueRecords->HasKey("a"));
  EXPECT_EQ(R().keyValueRecords->GetValueInt("tol_04_buy", 0), 5);

  std::vector<std::string> unlocked;
  R().unlockRecords->AddUnlockListener([&](const std::string& id) { unlocked.push_back(id); });
  R().unlockRecords->AddUnlock("conf_06");
  R().unlockRecords->AddUnlock("conf_06");
  // The id was added twice, yet listeners hear of it once and the save holds it once.
  EXPECT_EQ(unlocked, std::vector<std::string>{"conf_06"});
  EXPECT_EQ(game.ReadSave("UnlockRecords"), Saved(R"({"idArr":["conf_06"],"$type":"UnlockRecords"})"));

  auto& purchases = *R().purchaseRecords;
  int updates = 0;
  engine::Node& owner = game.world->SceneRoot().AddChild("Shop");
  purchases.GetOnDataUpdateEvent().AddListener(owner, [&] { ++updates; });
  // Passing true creates an entry with a count of 0 and a null time. It is saved, but HasKey still
  // answers false because nothing was bought.
  purchases.GetPurchase("ShopJson3", true);
  EXPECT_FALSE(purchases.HasKey("ShopJson3"));
  purchases.AddPurchase("ShopJson7");
  // The clock starts at 09:00:00, so 65 seconds later the second purchase is stamped 09:01:05. The
  // entry carries the time of the latest purchase, not the first.
  game.clock->Advance(65);
  auto p = purchases.AddPurchase("ShopJson7");
  EXPECT_EQ(p->buyCount, 2);
  EXPECT_EQ(p->time.Str(), "2026-01-05 09:01:05");
  EXPECT_EQ(updates, 2);
  EXPECT_NE(game.ReadSave("PurchaseRecords").find(R"({"key":"ShopJson3","time":null,"buyCount":0})"),
            std::string::npos);
  // Removing a key that was never bought raises no event, so the count stays at the 2 from the
  // AddPurchase calls.
  purchases.RemovePurchase("ShopJson99");
  EXPECT_EQ(updates, 2);
}

TEST_F(RulesTest, DailyCountersStartAgainOnANewLocalDay) {
  auto& daily = *R().dailyCountRecords;
  int raised = 0;
  daily.OnDailyDataUpdateEvent->AddListener([&] { ++raised; });
  auto video = daily.GetDailyCountData("energy_get", true);
  // Creating the missing counter raises the update event once.
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(video->lastDate.Str(), "2026-01-05");
  video->SetMaxCount(3);
  video->AddCount(3);
  EXPECT_TRUE(video->IsMaxToday());
  game.Restart();
  game.clock->Advance(86400);
  // The saved counter comes back on the next day with today's count at 0, while its maximum of 3
  // is kept. The record is fetched anew because the restart came after the earlier reference was
  // taken.
  auto again = game.Records().dailyCountRecords->GetDailyCountData("energy_get", false);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->todayCount, 0);
  EXPECT_EQ(again->maxTodayCount, 3);
  game.clock->Advance(86400);
  again->AddCount(1);
  EXPECT_EQ(again->todayCount, 1);
  // A counter nobody has set up reports that it is already at its maximum.
  DailyCountData never;
  EXPECT_TRUE(never.IsMaxToday());
  auto made = game.Records().dailyCountRecords->AddItem("ShopJson10", 0, 2);
  EXPECT_EQ(made->maxTodayCount, 2);
  // With false, an unknown key gives null instead of a new counter, so callers have to check the
  // result.
  EXPECT_EQ(game.Records().dailyCountRecords->GetDailyCountData("nothing", false), nullptr);
}

TEST_F(RulesTest, StarsFeedTheWheelTheDecorationBalanceAndTheirListeners) {
  Connected<AnalyticsPort, FakeAnalytics> analytics(DataPorts().analytics);
  struct Feed : StarFeedPort {
    int got = 0;
    void OnStarsGained(int count) override { got += count; }
  };
  auto feed = std::make_shared<Feed>();
  // Assigning the list replaces whatever feeds were there, leaving this one as the sole receiver.
  DataPorts().starFeeds = {feed};
  auto& stars = *R().starRecords;
  EXPECT_EQ(stars.GetStarWheel().wheel, 1);
  EXPECT_EQ(stars.round, 1);
  stars.AddStar(45);
  // Owned and shown stars are separate counts: AddStar raises the first, AddShowStar the second.
  stars.AddShowStar(45);
  EXPECT_EQ(R().themeEleRecord->starCount, 45);
  EXPECT_EQ(feed->got, 45);
  // Read before Close, because closing the wheel pays out the coins.
  const int coins = R().resRecords->GetCashNum();
  const auto rewards = stars.GetStarWheel().Close();
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_EQ(R().resRecords->GetCashNum(), coins + 60);
  // The first wheel uses up 40 stars: 45 - 40 leaves 5 in both counts. The decoration balance was
  // credited with the full 45 when the stars were added.
  EXPECT_EQ(stars.starCount, 5);
  EXPECT_EQ(stars.showStarCount, 5);
  EXPECT_EQ(stars.GetStarWheel().wheel, 2);
  EXPECT_EQ(analytics->sent[0], "add total_get_star 45");
  EXPECT_EQ(analytics->sent[1], "star_get game_win 45");
  EXPECT_NE(std::find(analytics->sent.begin(), analytics->sent.end(),
                      "coin_get star_collect 60 " + std::to_string(coins + 60)),
            analytics->sent.end());
  // After the last step the chain starts over and counts a round.
  stars.starWheel->wheel = 5;
  stars.AddStar(400);
  stars.StartNextWheel();
  EXPECT_EQ(stars.GetStarWheel().wheel, 1);
  EXPECT_EQ(stars.round, 2);
  // Opened before the bar had shown every star, the shown count never goes below none.
  EXPECT_EQ(stars.showStarCount, 0);
  stars.AddShowStar(-1000);
  EXPECT_EQ(stars.showStarCount, 0);
  // The decoration balance is capped at 999999, and the capped number is what gets saved.
  R().themeEleRecord->RecStar(2000000);
  EXPECT_EQ(R().themeEleRecord->starCount, 999999);
  EXPECT_EQ(game.ReadSave("ThemeEleRecord"),
            Saved(R"({"starCount":999999,"manualPopThemeId":null,"keyVals":[],"$type":"ThemeEleRecord"})"));
  EXPECT_FALSE(stars.CheckUnlock("lv_5"));
  EXPECT_TRUE(stars.CheckUnlock("lv_6"));
  EXPECT_TRUE(stars.IsUnlock());
  // The feed list is held outside this test, so the local feed is taken out before the test ends.
  DataPorts().starFeeds.clear();
}

TEST_F(RulesTest, OnlineTimeSavesEveryThirtySecondsAndResetsEachDay) {
  auto& online = *R().onLineRecords;
  online.UpdateTime();
  EXPECT_EQ(online.lastDate.Str(), "2026-01-05");
  EXPECT_EQ(online.onLineId, "online_01");
  // Starts at 1 because UpdateTime has already run once above, which makes 30 calls in all.
  for (int i = 1; i < 30; ++i) online.UpdateTime();
  online.UpdatePrizeTime();
  // Claiming the prize moves on to the next id and sets the prize time back to 0.
  online.AddRecTask("online_01");
  EXPECT_EQ(online.onLineId, "online_02");
  EXPECT_EQ(online.onLinePrizeTime, 0);
  game.clock->Advance(86400);
  online.UpdateTime();
  EXPECT_TRUE(online.recTasks.empty());
  // The total online time is not a daily value: 30 calls yesterday plus 1 today gives 31. The
  // claimed tasks and the current prize id do start over.
  EXPECT_EQ(online.onLineTime, 31);
  EXPECT_EQ(online.onLineId, "online_01");
}

TEST_F(RulesTest, LevelsRunThroughTheNumberedRowsThenLoop) {
  // Six rows of its own, whatever the shipped table holds.
  game.Stop();
  game.WriteTable("LvConfig", R"json([
{"lv": "lv_1", "lvNum": "0", "time": 2.0, "es": 3, "et": 18, "ep": 4, "grp": 0, "ads": 0, "adt": 0, "ai": 0, "sec": 0, "ce": 0, "lcpt": 0, "lcmx": "", "ldpt": 0, "da": "0", "dm": ""},
{"lv": "lv_2", "lvNum": "0", "time": 2.0, "es": 4, "et": 24, "ep": 4, "grp": 0, "ads": 0, "adt": 0, "ai": 0, "sec": 1, "ce": 0, "lcpt": 0, "lcmx": "1:2", "ldpt": 0, "da": "0", "dm": ""},
{"lv": "lv_3", "lvNum": "0", "time": 1.45, "es": 5, "et": 30, "ep": 3, "grp": 10, "ads": 0, "adt": 0, "ai": 0, "sec": 1, "ce": 0, "lcpt": 10, "lcmx": "1:2;2:3", "ldpt": 10, "da": "1", "dm": "es=4"},
{"lv": "lv_4", "lvNum": "0", "time": 1.3, "es": 6, "et": 36, "ep": 3, "grp": 10, "ads": 1, "adt": 5, "ai": 0, "sec": 2, "ce": 1, "lcpt": 15, "lcmx": "1:3;2:5", "ldpt": 15, "da": "es,grp,lcmx", "dm": "es=5,grp=5,lcmx2=2"},
{"lv": "lv_5", "lvNum": "0", "time": 1.3, "es": 7, "et": 42, "ep": 2, "grp": 15, "ads": 1, "adt": 6, "ai": 0, "sec": 2, "ce": 0, "lcpt": 20, "lcmx": "1:3;2:5;3:2", "ldpt": 20, "da": "1", "dm": "es=6,sec=1"},
{"lv": "lv_6", "lvNum": "0", "time": 1.15, "es": 8, "et": 48, "ep": 2, "grp": 20, "ads": 1, "adt": 6, "ai": 0, "sec": 3, "ce": 1, "lcpt": 25, "lcmx": "1:4;2:5;3:3", "ldpt": 20, "da": "1", "dm": "es=7,grp=10,ldpt=10"}
])json");
  game.Start();
  auto& levels = *R().levelRecords;
  EXPECT_EQ(levels.GetCurLevelId(), "lv_1");
  // -1 is no level index, so a listener that never ran would show.
  int raised = -1;
  levels.OnIdxChangeEvent->AddListener([&](int idx) { raised = idx; });
  // Indexes count from 0: index 4 is the fifth row, and moving on raises 5, which is lv_6.
  levels.JumpToLvIdx(4);
  levels.GenNextLevelData();
  EXPECT_EQ(raised, 5);
  EXPECT_EQ(levels.GetCurLevelId(), "lv_6");
  // Six rows: the loop replays the later half, lv_4 to lv_6.
  std::vector<std::string> loop;
  int ruled = 0;
  // Counts only the log lines that begin with this prefix. Each of the four levels is asked for
  // nine times, so a line per request would give 36 instead of 4.
  const int listener = engine::Log::AddListener([&](engine::LogType, const std::string& message, const std::string&) {
    ruled += message.starts_with("LevelRuler : ") ? 1 : 0;
  });
  // Index 6 is the first one past the six rows. The results follow 3 + (index - 6) % 3: index 6
  // gives position 3, lv_4, and index 9 comes round to lv_4 again.
  for (int i = 6; i < 10; ++i) {
    levels.JumpToLvIdx(i);
    loop.push_back(levels.GetCurLevelId());
    // A home visit asks for the current level many times over: it is told of once.
    for (int again = 0; again < 8; ++again) levels.GetCurLevelId();
  }
  // The listener writes to a local variable by reference, so it must be removed before that
  // variable goes away.
  engine::Log::RemoveListener(listener);
  EXPECT_EQ(loop, (std::vector<std::string>{"lv_4", "lv_5", "lv_6", "lv_4"}));
  EXPECT_EQ(ruled, 4);
  EXPECT_EQ(levels.GetLvConfig("lv_3")->es, 5);
  EXPECT_EQ(levels.GetAddTimeAttr(), 0);
  // Without a winning streak there is no extra time; a streak of 7 gives 30.
  levels.victorycount_streak = 7;
  EXPECT_EQ(levels.GetAddTimeAttr(), 30);
}

TEST_F(RulesTest, TheDesignedLoopStartsAtTablePositionThreeHundred) {
  game.Stop();
  std::string rows = "[";
  for (int i = 1; i <= 340; ++i) {
    // The first 300 rows and the 40 after them get different prefixes, so an id shows at once
    // which part of the table it came from.
    const std::string id = i <= 300 ? "lv_" + std::to_string(i) : "loop_" + std::to_string(i);
    rows += (i > 1 ? ",\n" : "\n") + std::string(R"({"lv":")") + id + R"(","time":1.3,"es":3,"et":18})";
  }
  game.WriteTable("LvConfig", rows + "\n]");
  game.Start();
  auto& levels = *game.Records().levelRecords;
  const std::pair<int, const char*> expected[] = {
      {299, "lv_300"}, {300, "loop_301"}, {339, "loop_340"}, {340, "loop_301"}};
  for (const auto& [index, id] : expected) {
    levels.levelidx = index;
    EXPECT_EQ(levels.GetCurLevelId(), id) << index;
  }
}

TEST_F(RulesTest, AddUpTotalsSplitGainsAndSpends) {
  auto& totals = *R().addupRecords;
  // A negative amount is a spend and is added to the spending total as a positive 20; it does not
  // reduce what was received.
  totals.AddCash(-20);
  totals.AddCash(30);
  totals.AddTicket(ResType::BoxTicket2, 4);
  totals.AddBuildVistorNum("b1", 2);
  totals.AddBuildVistorNum("b1", 3);
  EXPECT_EQ(totals.totalExpendCashs, 20);
  EXPECT_EQ(totals.totalRecCashs, 30);
  EXPECT_EQ(totals.totalRecBoxTicket2, 4);
  EXPECT_EQ(totals.GetBuildVistorNum("b1"), 5);
}

TEST_F(RulesTest, SmallRecordsOfTheirOwners) {
  SignRecords sign;
  sign.signCount = 7;
  // The clock stands at 2026-01-05, so the last sign-in was yesterday. With a full count of 7,
  // UpdateDays begins a new run at 0; called again after today's SignIn, it leaves the count at 1.
  sign.lastSignDate = Text("2026-01-04");
  sign.UpdateDays();
  EXPECT_EQ(sign.signCount, 0);
  sign.SignIn();
  sign.UpdateDays();
  EXPECT_EQ(sign.signCount, 1);

  IntDailyRecordBase capped;
  capped.maxTodayCount = 3;
  capped.AddToday(5);
  EXPECT_EQ(capped.todayCount, 3);
  // The reset clears the maximum along with the count, unlike the keyed daily counters, which keep
  // theirs. An owner has to set it again afterwards.
  capped.CheckReset();
  EXPECT_EQ(capped.maxTodayCount, 0);

  DailyTimeRecords seconds;
  std::vector<int> saved;
  for (int i = 0; i < 61; ++i) {
    seconds.UpdateTime();
    // Loads the saved copy rather than reading the live object. After the first call it still
    // holds 0; at i = 30 there have been 31 calls but the save holds 30, so up to 29 seconds can
    // be ahead of the save.
    if (i % 30 == 0) saved.push_back(LoadRecord<DailyTimeRecords>()->onlinesec);
  }
  EXPECT_EQ(saved, (std::vector<int>{0, 30, 60}));

  GuideRecords guides;
  EXPECT_FALSE(guides.HasRecords("g1"));
  // The list is null, not empty, until the first id is added, and is saved as null. Repeated and
  // empty ids add nothing, so one entry remains.
  EXPECT_EQ(guides.ToJson(), R"({"passRecords":null,"lastDate":null,"$type":"GuideRecords"})");
  guides.AddRecords("g1");
  guides.AddRecords("g1");
  guides.AddRecords("");
  EXPECT_EQ(guides.passRecords ? guides.passRecords->size() : 0u, 1u);

  KeyIdStateRecords states;
  states.AddKeyValue("k1", "a", true, false);
  states.AddKeyValue("k2", "b", false, false);
  // A known key is replaced in place: "k1" stays at index 0 and now carries "c".
  states.AddKeyValue("k1", "c", false, true);
  EXPECT_EQ(states.keyVals[0].id.Str(), "c");
  EXPECT_EQ(states.GetValue("zz"), nullptr);

  StarRankRecords rank;
  engine::Random rng(3);
  rank.GenRank(rng);
  EXPECT_EQ(rank.myrankidx, 50);
  EXPECT_GE(rank.rankseedidx, 0);
  EXPECT_LE(rank.rankseedidx, 48);
  const int seed = rank.rankseedidx;
  // Climbing 100 places from 50 stops at 0. A second GenRank keeps both the rank and the seed
  // index already drawn.
  rank.RankUp(100);
  rank.GenRank(rng);
  EXPECT_EQ(rank.myrankidx, 0);
  EXPECT_EQ(rank.rankseedidx, seed);

  ItemRecords items;
  GridItem kind;
  kind.id = 4;
  items.AddUnlock(kind, false);
  items.AddUnlock(kind, false);
  // Item and flag together make an entry unique: the repeated false is dropped, while true adds a
  // second entry for the same item.
  items.AddUnlock(kind, true);
  EXPECT_EQ(items.unlockItems ? items.unlockItems->size() : 0u, 2u);
  EXPECT_TRUE(items.HasUnlock(kind));
}

TEST_F(RulesTest, TaskListsShowFourOpenTasksInOrder) {
  game.Stop();
  std::string rows = "[";
  for (int i = 1; i <= 10; ++i) {
    // Order runs against the number in the id: task_10 has order 1 and task_1 has order 10. A list
    // sorted by id instead of order would therefore fail.
    rows += (i > 1 ? ",\n" : "\n") + fmt::format(R"({{"id":"task_{}","order":{},"data":"win_3"}})", i, 11 - i);
  }
  game.WriteTable("task", rows + "\n]");
  game.Start();
  TaskRecords tasks;
  tasks.AddRecTask("task_10");
  tasks.AddRecTask("task_9");
  tasks.GenShowTaskIds();
  std::vector<std::string> shown;
  shown.reserve(tasks.showids.size());
  for (const auto& t : tasks.showids) shown.push_back(t.id.Str());
  // task_10 and task_9 come first by order but are already claimed, so the four places go to the
  // next ones.
  EXPECT_EQ(shown, (std::vector<std::string>{"task_8", "task_7", "task_6", "task_5"}));
  // The finished task's place is refilled where it stood: task_4, next in order, takes index 0.
  EXPECT_EQ(tasks.GenShowTaskId("task_8"), "task_4");
  EXPECT_EQ(tasks.showids[0].id.Str(), "task_4");
  tasks.AddRecTask("task_9");
  EXPECT_EQ(tasks.rectasks.size(), 3u);
  EXPECT_EQ(tasks.GetRecStatus("task_9", 0), 1);
  tasks.AddTipTask("task_2");
  tasks.Clear();
  // Tip marks outlast Clear.
  EXPECT_TRUE(tasks.GetTipStatus("task_2", false));
}

TEST(PlayerNamesTest, ListsHaveTheirSizesAndNamesFollowTheirRules) {
  const size_t sizes[] = {321, 386, 280, 320, 534, 561};
  for (int type = 1; type <= 6; ++type) {
    const auto list = PlayerNames::List(type);
    EXPECT_EQ(list.size(), sizes[type - 1]);
    // A set drops repeats, so equal sizes prove that no name occurs twice in the list.
    std::set<std::string_view> distinct(list.begin(), list.end());
    EXPECT_EQ(distinct.size(), list.size());
    for (const auto name : list) {
      // Asserted rather than expected, because the next check reads name[0] and needs a non-empty
      // name. The casts to unsigned char matter too: the character functions are undefined for
      // negative values.
      ASSERT_TRUE(name.size() >= (type == 1 ? 2u : 3u) && name.size() <= (type <= 2 ? 10u : 11u)) << name;
      EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0]))) << name;
      EXPECT_TRUE(
          std::all_of(name.begin(), name.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }));
    }
  }
  // Onsets, middles and endings are consonants, the two vowel tables vowels; sizes, empty entries and lengths.
  struct Fragments {
    size_t size;
    long empty;
    size_t longest;
    bool vowels;
  };
  const Fragments fragments[] = {
      {29, 5, 3, false}, {35, 0, 2, true}, {82, 17, 3, false}, {22, 1, 2, true}, {10, 0, 2, false}};
  const std::string_view vowelLetters = "aeiou";
  for (int i = 0; i < 5; ++i) {
    const auto list = PlayerNames::Fragments(i);
    EXPECT_EQ(list.size(), fragments[i].size);
    EXPECT_EQ(std::count(list.begin(), list.end(), ""), fragments[i].empty);
    for (const auto f : list) {
      EXPECT_LE(f.size(), fragments[i].longest) << f;
      // Tables 1 and 3 hold the vowels. Empty entries pass here untested, since the loop has no
      // letters to look at; they are counted above.
      for (char c : f) EXPECT_EQ(vowelLetters.find(c) != std::string_view::npos, fragments[i].vowels) << i << " " << f;
    }
  }
  EXPECT_FALSE(PlayerNames::Fragments(3)[0].empty());

  engine::Random rng(11);
  // Types 0 and 8 lie outside the lists and the built names, and return fixed texts instead of
  // failing.
  EXPECT_EQ(RecordMgr::GiveAName(rng, 0), "No Name");
  EXPECT_EQ(RecordMgr::GiveAName(rng, 8), "Base will be updated");
  for (int i = 0; i < 300; ++i) {
    const std::string name = RecordMgr::GiveAName(rng);
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0]))) << name;
    const std::string built = RecordMgr::GiveAName(rng, 7);
    // Needed beside the next check, because all_of is true for an empty string.
    EXPECT_FALSE(built.empty());
    EXPECT_TRUE(
        std::all_of(built.begin(), built.end(), [](char c) { return std::islower(static_cast<unsigned char>(c)); }));
  }
  // Two generators with the same seed must give the same name, so the choice may depend on nothing
  // but the generator passed in.
  engine::Random a(5), b(5);
  EXPECT_EQ(RecordMgr::GiveAName(a), RecordMgr::GiveAName(b));
}

}  // namespace
}  // namespace larder::testing

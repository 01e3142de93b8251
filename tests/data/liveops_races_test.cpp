#include <cstdio>
#include <functional>
#include <tuple>

#include <gtest/gtest.h>

#include "data/records/liveops/activity_record.h"
#include "data/records/liveops/init_user_name_logic.h"
#include "data/records/liveops/race_rules.h"
#include "data/records/record_mgr.h"
#include "data_world.h"
#include "engine/random.h"
#include "fakes.h"

namespace larder::testing {
namespace {

using engine::LocalTime;

// 2026-01-05 is a Monday.
LocalTime Day(int day, int hour, int minute = 0, int second = 0) {
  return LocalTime::FromCivil(2026, 1, day, hour, minute, second);
}

const std::vector<std::string> kAvatars{"fox", "cat", "owl"};

struct FakeTasks : CollectTaskPort {
  std::vector<std::string> tasks;
  bool HasTask(std::string_view id) override { return std::find(tasks.begin(), tasks.end(), id) != tasks.end(); }
  void AddCollectTask(std::string_view id) override { tasks.emplace_back(id); }
  void RemoveTask(std::string_view id) override { std::erase(tasks, std::string(id)); }
};

// One player's game: the records are always read afresh from the manager, so a restart between two steps
// behaves as a real one.
struct Play {
  DataWorld& game;
  engine::Random rng{11};
  std::vector<bool> bag;  // the level's draw bag of the speed race's task
  RecordMgr& R() { return game.Records(); }
  SpeedRacingRecord& Speed() { return *RecordMgr::GetSpeedRacingRecord(); }
  NpcList Rivals(int n) { return Npc::CreateRandomNpcList(n, rng, kAvatars); }
  int Gold() { return R().resRecords->GetCashNum(); }
};

struct Step {
  std::string what;
  std::function<void(Play&)> run;
};

std::vector<Step> Repeat(int times, const Step& step) {
  std::vector<Step> steps;
  steps.reserve(static_cast<size_t>(std::max(times, 0)));
  for (int i = 0; i < times; ++i) steps.push_back({step.what + " " + std::to_string(i + 1), step.run});
  return steps;
}

struct Script {
  const char* race;
  LocalTime start;
  std::vector<Step> steps;
  int gold;  // paid over the whole script
};

std::vector<Script> Scripts() {
  const Step claimWeek{"claim", [](Play& p) { p.R().weekRank->TakeResult(); }};
  const Step claimLightning{"claim", [](Play& p) { p.R().lightningChallenge->TakeReward(); }};
  const Step claimStar{"claim", [](Play& p) { p.R().starRichListRecord->TakeReward(); }};
  const Step claimIsland{"claim", [](Play& p) { p.R().islandRecord->TakeReward(); }};
  const Step claimTreasure{"claim", [](Play& p) { p.R().treasureHunterRecord->ClaimRewards(); }};
  const Step settleSpeed{"settle", [](Play& p) { p.Speed().SettleStep(); }};
  auto join = [](std::vector<Step> first, std::vector<Step> rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
  };
  return {
      {"weekly rank",
       Day(7, 12),
       {{"week starts", [](Play& p) { p.R().weekRank->GetRank(p.rng); }},
        {"a win", [](Play& p) { p.R().weekRank->AddRank(p.rng); }},
        {"week ends", [](Play& p) { p.game.clock->Advance(6 * 86400.0); }},
        {"home start", [](Play& p) { EXPECT_TRUE(p.R().weekRank->OnHomeStart(p.rng, kAvatars).resultPopUp); }},
        claimWeek,
        claimWeek},
       100},
      {"lightning challenge",
       Day(5, 10),
       {{"unlock", [](Play& p) { p.R().lightningChallenge->CheckUnlock(60); }},
        {"join", [](Play& p) { p.R().lightningChallenge->StartLightningChallenge(p.Rivals(4)); }},
        {"stars won", [](Play& p) { p.R().starRecords->AddStar(30); }},
        {"rivals fall behind",
         [](Play& p) {
           for (auto& n : p.R().lightningChallenge->npcs) n->userStar = 0;
           p.R().lightningChallenge->Save();
         }},
        {"hour passes", [](Play& p) { p.game.clock->Advance(3601); }},
        {"home start", [](Play& p) { EXPECT_TRUE(p.R().lightningChallenge->OnHomeStart(60, p.rng).resultPopUp); }},
        claimLightning,
        claimLightning},
       300},
      {"star challenge",
       Day(6, 10),
       {{"unlock", [](Play& p) { p.R().starRichListRecord->CheckUnlock(60); }},
        {"join", [](Play& p) { p.R().starRichListRecord->StartStarRichList(p.Rivals(40)); }},
        {"stars won", [](Play& p) { p.R().starRecords->AddStar(50); }},
        {"rivals fall behind",
         [](Play& p) {
           for (auto& n : p.R().starRichListRecord->npcs) n->userStar = 0;
           p.R().starRichListRecord->Save();
         }},
        {"run ends", [](Play& p) { p.game.clock->Advance(3 * 3600 + 1); }},
        {"home start", [](Play& p) { EXPECT_TRUE(p.R().starRichListRecord->OnHomeStart(60, p.rng).resultPopUp); }},
        claimStar,
        claimStar},
       2000},
      {"island race", Day(6, 10),
       join({{"unlock", [](Play& p) { p.R().islandRecord->CheckUnlock(60); }},
             {"join", [](Play& p) { p.R().islandRecord->StartStarRichList(p.Rivals(99)); }}},
            join(Repeat(7, {"win", [](Play& p) { p.R().islandRecord->OnWin(); }}),
                 {{"home start", [](Play& p) { EXPECT_TRUE(p.R().islandRecord->OnHomeStart(60).resultPopUp); }},
                  claimIsland,
                  claimIsland})),
       50},
      {"treasure hunter", Day(5, 10),
       join({{"unlock", [](Play& p) { p.R().treasureHunterRecord->CheckUnlock(60); }},
             {"join", [](Play& p) { p.R().treasureHunterRecord->StartTreasureHunter(p.Rivals(4)); }}},
            join(Repeat(10, {"win", [](Play& p) { p.R().treasureHunterRecord->OnWin(p.rng); }}),
                 {claimTreasure, claimTreasure})),
       800},
      {"speed racing",
       Day(5, 10),
       {{"unlock", [](Play& p) { p.Speed().CheckUnlock(60); }},
        {"intro", [](Play& p) { p.Speed().BeginRace(); }},
        {"step view", [](Play& p) { p.Speed().SetUpStep(1, {}, p.rng, kAvatars); }},
        {"levels played",
         [](Play& p) {
           for (int i = 0; i < 1000 && !p.Speed().IsAllComplete(); ++i) p.Speed().CountCollectedGroup(p.bag, p.rng);
         }},
        settleSpeed,
        settleSpeed},
       600},
  };
}

// Every race from its unlock to its payout, once straight through and once with the game restarted after each
// step in turn: the prize is paid, and paid once.
TEST(LiveopsRaces, ARestartAtAnyStepNeitherLosesNorRepeatsThePrize) {
  for (const auto& script : Scripts()) {
    for (int restartAfter = -1; restartAfter < static_cast<int>(script.steps.size()); ++restartAfter) {
      SCOPED_TRACE(std::string(script.race) + ", restart after " +
                   (restartAfter < 0 ? "none" : script.steps[static_cast<size_t>(restartAfter)].what));
      DataWorld game;
      game.clock->Set(script.start);
      game.Start();
      Play play{game};
      const int before = play.Gold();
      for (int i = 0; i < static_cast<int>(script.steps.size()); ++i) {
        script.steps[static_cast<size_t>(i)].run(play);
        if (i == restartAfter) game.Restart();
      }
      EXPECT_EQ(play.Gold() - before, script.gold);
    }
  }
}

class LiveopsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.clock->Set(Day(5, 10));
    game.Start();
  }
  RecordMgr& R() { return game.Records(); }
  DataWorld game;
  Play play{game};
};

TEST_F(LiveopsTest, ActivityRecordsUnlockPopUpOnceADayAndCoolDown) {
  auto& speed = play.Speed();
  EXPECT_FALSE(speed.IsOpen());
  speed.CheckUnlock(49);
  EXPECT_FALSE(speed.IsUnlock());
  speed.CheckUnlock(50);
  EXPECT_TRUE(speed.IsOpen());
  EXPECT_TRUE(speed.ShouldAutoPopDialog());
  speed.MarkAutoPopDialog();
  EXPECT_FALSE(speed.ShouldAutoPopDialog());
  game.clock->Set(Day(6, 8));
  EXPECT_TRUE(speed.ShouldAutoPopDialog());

  // A run ending starts the row's two-hour cool-down, during which nothing counts.
  speed.BeginRace();
  speed.SetUpStep(1, {}, play.rng, kAvatars);
  game.clock->Advance(121 * 60);
  speed.CheckEnd();
  EXPECT_TRUE(speed.isEnd);
  EXPECT_TRUE(speed.IsCoolingDown());
  EXPECT_FALSE(speed.IsActive());
  EXPECT_FALSE(speed.CountCollectedGroup(play.bag, play.rng));
  game.clock->Advance(2 * 3600);
  EXPECT_FALSE(speed.IsCoolingDown());
  // Ended until a new period opens: Monday's closes with the day, Wednesday's clears it.
  speed.CheckActivityTimePeriod();
  EXPECT_TRUE(speed.isEnd);
  game.clock->Set(Day(7, 0, 0, 1));
  speed.CheckActivityTimePeriod();
  EXPECT_FALSE(speed.isEnd);
}

TEST_F(LiveopsTest, TheWeeklyRankStartsClimbsAndTurnsWithTheWeek) {
  auto& week = *R().weekRank;
  game.clock->Set(Day(7, 12));  // Wednesday
  const int place = week.GetRank(play.rng);
  EXPECT_GE(place, 600);
  EXPECT_LE(place, 799);
  EXPECT_EQ(week.endTime, "2026-01-12 00:00:00");
  week.AddRank(play.rng);
  EXPECT_GE(place - week.rank, 4);
  EXPECT_LE(place - week.rank, 14);
  week.rank = 5;
  week.AddRank(play.rng);
  EXPECT_EQ(week.rank, 1);

  game.clock->Set(Day(11, 23, 59, 59));  // Sunday night: still this week
  EXPECT_FALSE(week.CheckEndTime(play.rng));
  game.clock->Set(Day(12, 0, 0, 1));
  EXPECT_TRUE(week.CheckEndTime(play.rng));
  EXPECT_EQ(week.lastRank, 1);
  EXPECT_EQ(week.endTime, "2026-01-19 00:00:00");
  EXPECT_FALSE(week.CheckEndTime(play.rng));
  EXPECT_TRUE(week.HasResult());  // offered until taken, whatever the pop-up queue did
  ASSERT_TRUE(week.TakeResult());
  EXPECT_FALSE(week.HasResult());

  // The clock moved back does not end the week early; a week begun on a Sunday lasts eight days.
  game.clock->Set(Day(5, 9));
  EXPECT_FALSE(week.CheckEndTime(play.rng));
  week.Clear();
  game.clock->Set(Day(11, 10));
  week.GetRank(play.rng);
  EXPECT_EQ(week.endTime, "2026-01-19 00:00:00");

  struct Tier {
    int place;
    int gold;
  };
  for (auto [p, gold] : std::vector<Tier>{{1, 1000}, {2, 600}, {3, 400}, {4, 100}, {700, 100}}) {
    const auto reward = WeekRankRecords::RewardOf(p);
    EXPECT_EQ(reward ? reward->sm : -1, gold) << p;
  }
}

// A finished week's board is drawn at its settlement and read back the same after restarts with other draws; a
// result saved without a board gets one at the next home start and keeps it; a place that had to be pinned on
// loading is not shown with the board of the place it was.
TEST_F(LiveopsTest, TheWeeklyBoardIsKeptWithItsResult) {
  auto board = [this] {
    std::vector<std::tuple<int, std::string, std::string>> rows;
    for (const PlayerScore& e : R().weekRank->lastBoard) rows.emplace_back(e.score, e.name, e.icon);
    return rows;
  };
  auto places = [&board] {
    std::vector<int> out;
    for (const auto& row : board()) out.push_back(std::get<0>(row));
    return out;
  };
  game.clock->Set(Day(7, 12));
  R().weekRank->GetRank(play.rng);
  R().weekRank->rank = 650;
  R().weekRank->Save();
  game.clock->Set(Day(12, 10));
  ASSERT_TRUE(R().weekRank->OnHomeStart(play.rng, kAvatars).resultPopUp);
  // The podium and the list rows 648 to 652 around the player's 650, which is the player's own.
  EXPECT_EQ(places(), (std::vector<int>{1, 2, 3, 648, 649, 651, 652}));
  for (const auto& [place, name, icon] : board()) {
    EXPECT_FALSE(name.empty()) << place;
    EXPECT_NE(std::find(kAvatars.begin(), kAvatars.end(), icon), kAvatars.end()) << place;
  }
  const auto settled = board();
  engine::Random other{99};
  game.Restart();
  R().weekRank->OnHomeStart(other, kAvatars);
  EXPECT_EQ(board(), settled);
  EXPECT_EQ(R().weekRank->ResultReward()->sm, 100);

  struct Saved {
    int lastRank;
    std::vector<int> places;
    int prize;
  };
  for (auto [lastRank, expected, prize] :
       std::vector<Saved>{{2, {1, 3, 4, 5}, 600}, {5000, {1, 2, 3, 797, 798, 800, 801}, 100}}) {
    SCOPED_TRACE(lastRank);
    R().weekRank->lastRank = lastRank;
    if (lastRank == 2) R().weekRank->lastBoard.clear();
    R().weekRank->lastReward.reset();
    R().weekRank->Save();
    game.Restart();
    R().weekRank->OnHomeStart(play.rng, kAvatars);
    EXPECT_EQ(places(), expected);
    const auto drawn = board();
    game.Restart();
    R().weekRank->OnHomeStart(other, kAvatars);
    EXPECT_EQ(board(), drawn);
    EXPECT_EQ(R().weekRank->ResultReward()->sm, prize);
  }
  // A week that ends while the result waits does not replace it: a new week starts, the result stays as shown.
  const auto waiting = board();
  game.clock->Set(Day(19, 10));
  EXPECT_TRUE(R().weekRank->OnHomeStart(other, kAvatars).resultPopUp);
  EXPECT_EQ(R().weekRank->lastRank, 799);
  EXPECT_EQ(board(), waiting);
  EXPECT_EQ(R().weekRank->endTime, "2026-01-26 00:00:00");
  const int gold = play.Gold();
  ASSERT_TRUE(R().weekRank->TakeResult());
  EXPECT_EQ(play.Gold() - gold, 100);
  EXPECT_TRUE(R().weekRank->lastBoard.empty());
  EXPECT_FALSE(R().weekRank->TakeResult());
}

TEST_F(LiveopsTest, LightningRacePaysOnlyTheWinnerAndReopensTheNextDay) {
  auto& lightning = *R().lightningChallenge;
  lightning.CheckUnlock(17);
  EXPECT_FALSE(lightning.IsUnlock());
  lightning.CheckUnlock(18);
  ASSERT_TRUE(lightning.IsUnlock());
  EXPECT_TRUE(lightning.ShouldShowIcon());
  EXPECT_TRUE(lightning.ShouldAutoPop());
  lightning.StartLightningChallenge(play.Rivals(4));
  EXPECT_FALSE(lightning.ShouldAutoPop());

  // Shares: 7 stars give each rival the part of 7 of a weight of its own, drawn from the row's eight.
  lightning.AddUserStar(7, play.rng);
  std::multiset<int> parts{2, 3, 3, 4, 5, 5, 7, 9};  // 0.3, 0.45, 0.55, 0.65, 0.75, 0.85, 1.1, 1.3 of 7
  for (const auto& n : lightning.npcs) {
    auto it = parts.find(n->userStar);
    ASSERT_NE(it, parts.end()) << n->userStar;
    parts.erase(it);
  }
  for (auto& n : lightning.npcs) n->userStar = 0;
  lightning.npcs[0]->userStar = 40;  // a rival far ahead, the others behind
  game.clock->Advance(3601);
  R().starRecords->AddStar(5);  // the end is noticed before the gain counts
  EXPECT_EQ(lightning.userStar, 7);
  EXPECT_TRUE(lightning.ShouldShowSettlement());
  EXPECT_EQ(lightning.lastRank, 2);
  const int gold = play.Gold();
  EXPECT_TRUE(lightning.TakeReward().empty());
  EXPECT_EQ(play.Gold(), gold);
  EXPECT_FALSE(lightning.ShouldShowSettlement());
  EXPECT_FALSE(lightning.ShouldShowIcon());  // once a day

  game.clock->Set(Day(6, 9, 30));  // Tuesday: no lightning period, but the day's reset ran
  EXPECT_FALSE(lightning.ShouldShowIcon());
  EXPECT_FALSE(lightning.isStart);
  game.clock->Set(Day(7, 9, 30));
  EXPECT_TRUE(lightning.ShouldShowIcon());
  EXPECT_TRUE(lightning.ShouldAutoPop());
}

// Over many seeds, a star race is not decided by one level: a player who wins once and leaves is usually passed,
// while one who keeps winning usually finishes first. Every rival of the star challenge moves.
TEST_F(LiveopsTest, StarRacesAreWonByPlayingOnNotByOneLevel) {
  struct Case {
    const char* race;
    int wins;
    double gapMinutes;                 // between two won levels
    double firstAtMost, firstAtLeast;  // the share of runs the player finishes first in
  };
  const std::vector<Case> cases = {
      {"lightning", 1, 0, 0.4, 0}, {"lightning", 2, 8, 0.55, 0}, {"lightning", 10, 5.5, 1, 0.8},
      {"star", 1, 0, 0.1, 0},      {"star", 12, 13, 1, 0.8},
  };
  R().lightningChallenge->CheckUnlock(60);
  R().starRichListRecord->CheckUnlock(60);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.race) + " " + std::to_string(c.wins));
    const bool lightning = std::string(c.race) == "lightning";
    StarRaceRecord& race = lightning ? static_cast<StarRaceRecord&>(*R().lightningChallenge)
                                     : static_cast<StarRaceRecord&>(*R().starRichListRecord);
    const int runs = 60;
    int first = 0;
    bool everyRivalMoved = true;
    for (int seed = 1; seed <= runs; ++seed) {
      game.clock->Set(Day(lightning ? 5 : 6, 9, 30));
      engine::Random rng(static_cast<uint32_t>(seed));
      const int rivals = lightning ? LightningChallengeRecords::kRivals : StarRichListRecord::kRivals;
      if (lightning) {
        R().lightningChallenge->StartLightningChallenge(Npc::CreateRandomNpcList(rivals, rng, kAvatars));
      } else {
        R().starRichListRecord->StartStarRichList(Npc::CreateRandomNpcList(rivals, rng, kAvatars));
      }
      race.CheckEnd(rng);  // the first look stamps the rivals' clocks
      for (int w = 0; w < c.wins; ++w) {
        game.clock->Advance(60 + c.gapMinutes * 60);
        race.CheckEnd(rng);
        race.AddUserStar(rng.Range(115, 171), rng);
      }
      game.clock->Set(race.GetEndDateTime().AddSeconds(1));
      race.CheckEnd(rng);
      ASSERT_TRUE(race.isEnd);
      first += race.lastRank == 1 ? 1 : 0;
      for (const auto& n : race.npcs) everyRivalMoved = everyRivalMoved && n->userStar > 0;
    }
    const double share = static_cast<double>(first) / runs;
    EXPECT_LE(share, c.firstAtMost);
    EXPECT_GE(share, c.firstAtLeast);
    EXPECT_TRUE(everyRivalMoved);
    std::printf("%s, %d wins %.1f min apart: first in %d of %d runs\n", c.race, c.wins, c.gapMinutes, first, runs);
  }
  // The treasure hunt: one win, then the standings looked at once the run's two hours are over; or a win every
  // four minutes until the run is decided.
  R().treasureHunterRecord->CheckUnlock(60);
  for (const auto& [wins, firstAtMost, firstAtLeast] : {std::tuple{1, 0.2, 0.0}, std::tuple{12, 1.0, 0.8}}) {
    const int runs = 60;
    int first = 0;
    for (int seed = 1; seed <= runs; ++seed) {
      game.clock->Set(Day(5, 9, 30));
      engine::Random rng(static_cast<uint32_t>(seed));
      auto& treasure = *R().treasureHunterRecord;
      treasure.StartTreasureHunter(Npc::CreateRandomNpcList(TreasureHunterRecord::kRivals, rng, kAvatars));
      for (int w = 0; w < wins && !treasure.isEnd; ++w) {
        game.clock->Advance(4 * 60);
        treasure.OnWin(rng);
      }
      if (!treasure.isEnd) {
        // Home first ends a run past its time, then its standings are looked at.
        game.clock->Advance(2 * 3600);
        treasure.CheckEnd();
        treasure.CheckActivityEnd();
      }
      ASSERT_TRUE(treasure.isEnd) << seed;
      first += RaceRules::UserPlace(treasure.GetRankList(true)) == 1 ? 1 : 0;
    }
    const double share = static_cast<double>(first) / runs;
    EXPECT_LE(share, firstAtMost);
    EXPECT_GE(share, firstAtLeast);
    std::printf("treasure, %d wins 4 min apart: first in %d of %d runs\n", wins, first, runs);
  }
}

// A save edited past the island's goal is read back inside it, and the record keeps the mended values.
TEST_F(LiveopsTest, AnIslandSavePastTheGoalIsReadInsideIt) {
  struct Case {
    int userLevel, lastRank, rivals;
    int wantLevel, wantLast, wantRivals;
  };
  for (const Case& c : std::vector<Case>{{40, 40, 150, 7, 7, 99}, {-3, 2, 5, 0, 0, 5}, {4, 3, 99, 4, 3, 99}}) {
    SCOPED_TRACE(c.userLevel);
    auto& island = *R().islandRecord;
    island.StartStarRichList(play.Rivals(c.rivals));
    island.userLevel = c.userLevel;
    island.lastRank = c.lastRank;
    island.Save();
    game.Restart();
    EXPECT_EQ(R().islandRecord->userLevel, c.wantLevel);
    EXPECT_EQ(R().islandRecord->lastRank, c.wantLast);
    EXPECT_EQ(R().islandRecord->npcs.size(), static_cast<size_t>(c.wantRivals));
    game.Restart();  // saved as mended
    EXPECT_EQ(R().islandRecord->userLevel, c.wantLevel);
  }
}

// The clocks the entries and dialogs show: a run counts to its end, an idle entry to the end of the opening in
// which it can be joined, and an ended run or a closed schedule shows none.
TEST_F(LiveopsTest, ShownClocksTellTheTruth) {
  auto& treasure = *R().treasureHunterRecord;
  treasure.CheckUnlock(60);
  auto shown = [&treasure] {
    auto end = treasure.GetShownEndDateTime();
    return end ? end->Format() : std::string("none");
  };
  EXPECT_EQ(shown(), "2026-01-07 00:00:00");  // Monday 10:00: Sunday's opening of 72 hours
  game.clock->Advance(3600);
  EXPECT_EQ(shown(), "2026-01-07 00:00:00") << "it counts down rather than moving with the clock";
  treasure.StartTreasureHunter(play.Rivals(4));
  EXPECT_EQ(shown(), "2026-01-05 13:00:00");
  game.clock->Advance(2 * 3600 + 1);
  treasure.CheckEnd();
  EXPECT_TRUE(treasure.isEnd);
  EXPECT_EQ(shown(), "none") << "an ended run has no time left to show";
  treasure.Clear();
  game.clock->Set(Day(7, 12));  // Wednesday noon: closed until Thursday
  EXPECT_EQ(shown(), "none");
  // A stored time is read only in the form the records write; any other reads as now.
  EXPECT_EQ(ActivityRecord::ParserDateTime("2026-01-09 08:30:00", ActivityRecord::DF).Format(), "2026-01-09 08:30:00");
  EXPECT_EQ(ActivityRecord::ParserDateTime("2026-01-09 08:30", ActivityRecord::DF), game.clock->Now());
}

// The framework's and the races' developer operations, which no screen calls, do what they are named for.
TEST_F(LiveopsTest, DeveloperOperationsDoWhatTheyAreNamedFor) {
  // Monday 10:00: the treasure's Sunday opening of 72 hours is open.
  auto& treasure = *R().treasureHunterRecord;
  treasure.CheckUnlock(60);
  bool raised = false;
  engine::Node& ear = game.world->SceneRoot().AddChild("ear");
  treasure.GetOnStateChangeEvent().AddListener(engine::Ref<engine::Node>(&ear), [&raised] { raised = true; });
  treasure.MarkAutoPopDialog();
  EXPECT_FALSE(treasure.ShouldAutoPopDialog());
  treasure.ClearToday();
  EXPECT_TRUE(treasure.ShouldAutoPopDialog());
  treasure.ForceStart();
  EXPECT_TRUE(raised);
  EXPECT_TRUE(treasure.IsActive());
  EXPECT_TRUE(treasure.HasEndDateTime());
  EXPECT_EQ(treasure.endDateTime, "2026-01-05 11:00:00");
  EXPECT_EQ(treasure.GetTimePeriodEndDateTime().Format(), "2026-01-07 00:00:00");
  EXPECT_EQ(treasure.GetNextTimePeriodStartDateTime().Format(), "2026-01-08 00:00:00");
  EXPECT_EQ(treasure.GetActivityJson()->GetEndHours(), 72);
  EXPECT_EQ(treasure.GetActivityJson()->GetTimePeriodEndDateTime().Format(), "2026-01-07 00:00:00");
  treasure.StartTreasureHunter(play.Rivals(4));
  treasure.ForceWin();
  EXPECT_TRUE(treasure.isEnd);
  EXPECT_FALSE(treasure.hasRewards);
  EXPECT_EQ(RaceRules::UserPlace(treasure.GetRankList(true)), 1);

  const auto pairs = ActivityJson::Parser("a:1,b:2:x");
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[1].key, "b");
  EXPECT_EQ(pairs[1].value, "2");
  EXPECT_TRUE(ActivityJson::Parser("a").empty());

  auto& week = *R().weekRank;
  week.SetRankTEst(-5, play.rng);
  EXPECT_EQ(week.rank, 1);
  week.SetRankTEst(42, play.rng);
  week.PassWeekTEst(play.rng);
  EXPECT_EQ(week.lastRank, 42);

  auto& speed = play.Speed();
  speed.CheckUnlock(60);
  speed.BeginRace();
  speed.SetUpStep(1, {}, play.rng, kAvatars);
  speed.TestFillTask();
  for (const auto& racer : speed.CurrentStep()->npcs) {
    EXPECT_EQ(racer->userStar, racer->isUser ? 0 : speed.CurrentStep()->ItemCount()) << racer->userName;
  }

  R().islandRecord->MarkMatch();
  game.Restart();
  EXPECT_TRUE(R().islandRecord->isShowMatch);
}

TEST_F(LiveopsTest, StarChallengeRanksFortyOnePaysTenPlacesAndEndsAtHomeStart) {
  game.clock->Set(Day(6, 10));
  auto& star = *R().starRichListRecord;
  star.CheckUnlock(60);
  struct Case {
    int rivalsAhead;
    int gold;  // of the pack of that place
  };
  for (auto [ahead, gold] : std::vector<Case>{{0, 2000}, {9, 200}, {10, 0}}) {
    SCOPED_TRACE(ahead);
    star.StartStarRichList(play.Rivals(StarRichListRecord::kRivals));
    star.userStar = 12;
    for (int i = 0; i < StarRichListRecord::kRivals; ++i)
      star.npcs[static_cast<size_t>(i)]->userStar = i < ahead ? 13 : 12;
    // Outlasted its end while no entry counted it down: the home start ends it.
    game.clock->Advance(3 * 3600 + 1);
    star.OnHomeStart(60, play.rng);
    EXPECT_EQ(star.lastRank, ahead + 1);
    EXPECT_EQ(star.GetRankList().size(), 41u);
    const int before = play.Gold();
    star.TakeReward();
    EXPECT_EQ(play.Gold() - before, gold);
    EXPECT_FALSE(star.ShouldShowSettlement());
    EXPECT_FALSE(star.ShouldShowIcon());  // settled: nothing more today
    game.clock->Set(Day(6, 10));
  }
  // Thursday's period opens on a fresh record.
  game.clock->Set(Day(8, 9, 30));
  EXPECT_TRUE(star.ShouldShowIcon());
  EXPECT_FALSE(star.isStart);
  EXPECT_TRUE(star.ShouldAutoPop());
}

TEST_F(LiveopsTest, IslandRaceEliminatesCoolsDownAfterALossAndStaysClosedOnceWon) {
  game.clock->Set(Day(6, 10));
  auto& island = *R().islandRecord;
  island.CheckUnlock(60);
  island.StartStarRichList(play.Rivals(IslandActivityRecord::kRivals));
  EXPECT_EQ(island.GetRankList().front()->isUser, true);
  island.OnWin();
  EXPECT_TRUE(island.AdvanceShownLevel(play.rng));
  EXPECT_FALSE(island.AdvanceShownLevel(play.rng));  // nothing new to show: no second draw
  const size_t left = island.npcs.size();
  EXPECT_LT(left, 99u);
  EXPECT_GT(left, 50u);

  // A loss ends the run with the row's 30-minute cool-down; the call that sees it over answers once more.
  island.OnLost();
  EXPECT_FALSE(island.IsActive());
  EXPECT_EQ(island.cdTiming, "2026-01-06 10:30:00");
  island.OnLost();
  EXPECT_EQ(island.failTimes, 1);
  game.clock->Advance(1801);
  EXPECT_TRUE(island.IsCD());
  EXPECT_FALSE(island.IsCD());
  EXPECT_TRUE(island.ShouldShowIcon());

  // Seven wins: a time-out cannot take the pool away, and the paid run keeps the island closed.
  island.StartStarRichList(play.Rivals(6));
  for (int i = 0; i < 9; ++i) island.OnWin();
  EXPECT_EQ(island.userLevel, 7);
  game.clock->Advance(49 * 3600);
  island.CheckEnd(play.rng);
  EXPECT_TRUE(island.IsRewardDue());
  EXPECT_EQ(island.TakeReward(), 5000 / 7);
  game.clock->Set(Day(9, 10));  // a later period
  island.CheckStart();
  EXPECT_FALSE(island.ShouldShowIcon());

  // A timed-out run reopens in a later period.
  island.Clear();
  island.StartStarRichList(play.Rivals(3));
  game.clock->Advance(48 * 3600 + 1);  // its two days
  island.CheckEnd(play.rng);
  EXPECT_TRUE(island.isEnd);
  island.CheckStart();
  EXPECT_TRUE(island.isEnd);  // no new period yet
  game.clock->Set(Day(13, 10));
  island.CheckStart();
  EXPECT_FALSE(island.isEnd);
}

TEST_F(LiveopsTest, TreasureHunterFeedsEndsPaysByPlaceAndCoolsDown) {
  auto& hunt = *R().treasureHunterRecord;
  hunt.CheckUnlock(60);
  EXPECT_TRUE(hunt.ShouldAutoPopDialog());
  hunt.StartTreasureHunter(play.Rivals(TreasureHunterRecord::kRivals));
  // The daily start pop-up would wipe the run: it is for an idle record only.
  game.clock->Set(Day(6, 0, 0, 1));
  EXPECT_FALSE(hunt.ShouldAutoPopDialog());
  game.clock->Set(Day(5, 10));

  // One loss reported by two paths moves one racer.
  hunt.OnLost(play.rng, "lv_30#1");
  hunt.OnLost(play.rng, "lv_30#1");
  int total = 0;
  for (const auto& n : hunt.npcs) total += n->userStar;
  EXPECT_EQ(total, 1);

  // Rivals grown past the finish while the game was closed rank as 10 and end the run; nothing grows after.
  for (size_t i = 0; i < 3; ++i) hunt.npcs[i]->userStar = 9;
  game.clock->Advance(3 * 300 + 1);
  hunt.CheckActivityEnd();
  EXPECT_TRUE(hunt.isEnd);
  EXPECT_TRUE(hunt.hasRewards);
  game.clock->Advance(3000);
  hunt.CheckActivityEnd();
  auto ranked = hunt.GetRankList(true);
  EXPECT_EQ(ranked[0]->userStar, 10);
  EXPECT_EQ(ranked.size(), 5u);

  // Finished and unclaimed past its end time: still claimable at the next home start.
  game.clock->Advance(2 * 3600);
  hunt.OnHomeStart(60);
  ASSERT_TRUE(hunt.CanClaim());
  // Fifth of five with three packs: nothing is paid and the cool-down starts all the same.
  EXPECT_EQ(RaceRules::UserPlace(hunt.GetRankList(true)), 5);
  const int before = play.Gold();
  EXPECT_TRUE(hunt.ClaimRewards().empty());
  EXPECT_EQ(play.Gold(), before);
  EXPECT_FALSE(hunt.CanClaim());
  EXPECT_TRUE(hunt.IsCD());
  EXPECT_FALSE(hunt.IsOpen());
  game.clock->Advance(3601);
  EXPECT_TRUE(hunt.CheckCDTime());
  EXPECT_FALSE(hunt.IsCD());
  EXPECT_TRUE(hunt.ShouldAutoPopDialog());
}

TEST_F(LiveopsTest, SpeedRaceCountsPiecesCarriesRivalsAndRegistersItsTaskAtEveryHomeStart) {
  Connected<CollectTaskPort, FakeTasks> tasks(DataPorts().collectTasks);
  auto& speed = play.Speed();
  speed.OnHomeStart(60, play.rng);
  EXPECT_TRUE(tasks->tasks.empty());
  speed.BeginRace();
  speed.SetUpStep(1, {}, play.rng, kAvatars);
  EXPECT_EQ(tasks->tasks, std::vector<std::string>{"race_flag"});
  // A same-day restart: the registry starts empty and the home start registers the task again.
  tasks->tasks.clear();
  game.Restart();
  play.Speed().OnHomeStart(60, play.rng);
  EXPECT_EQ(tasks->tasks, std::vector<std::string>{"race_flag"});

  // A chance of one half counts exactly 50 of 100 groups.
  auto& again = play.Speed();
  int counted = 0;
  for (int i = 0; i < 100; ++i) counted += again.CountCollectedGroup(play.bag, play.rng) ? 1 : 0;
  EXPECT_EQ(counted, 50);
  auto step = again.CurrentStep();
  EXPECT_EQ(step->count, 50);
  EXPECT_FALSE(again.IsAllComplete());

  // Rivals advance with time: the first look stamps their clocks; rows of 5 or 10 minutes, 10 minutes later.
  again.UpdateNpcTimeValue(play.rng);
  const int rivalBefore = step->npcs[1]->userStar;
  game.clock->Advance(600);
  again.UpdateNpcTimeValue(play.rng);
  EXPECT_GT(step->npcs[1]->userStar, rivalBefore);

  // Three rivals at the finish complete the step with the player fourth: no reward, the race cools down.
  for (size_t i = 1; i <= 3; ++i) step->npcs[i]->userStar = 60;
  step->npcs[4]->userStar = 0;
  ASSERT_TRUE(again.IsAllComplete());
  // The complete step stands as its settlement shows it: neither groups cleared nor time passed before it is
  // taken move anybody.
  std::vector<int> standing;
  for (const auto& npc : step->npcs) standing.push_back(npc->userStar);
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(again.CountCollectedGroup(play.bag, play.rng));
  game.clock->Advance(1800);
  step->UpdateTimeValue(again, play.rng);
  for (size_t i = 0; i < step->npcs.size(); ++i) EXPECT_EQ(step->npcs[i]->userStar, standing[i]) << i;
  const int before = play.Gold();
  auto settled = again.SettleStep();
  EXPECT_EQ(settled.place, 4);
  EXPECT_TRUE(settled.ended);
  EXPECT_EQ(play.Gold(), before);
  EXPECT_TRUE(again.IsCoolingDown());
  EXPECT_TRUE(tasks->tasks.empty());
}

TEST_F(LiveopsTest, SpeedStepOneCarriesTheOtherTopThreeIntoStepTwo) {
  auto& speed = play.Speed();
  speed.BeginRace();
  speed.SetUpStep(1, {}, play.rng, kAvatars);
  auto step = speed.CurrentStep();
  step->count = 60;
  step->npcs[0]->userStar = 60;
  step->npcs[3]->userStar = 59;
  step->npcs[2]->userStar = 58;
  auto settled = speed.SettleStep();
  EXPECT_EQ(settled.place, 1);
  EXPECT_FALSE(settled.ended);
  EXPECT_EQ(speed.currentTaskId, 2);
  ASSERT_EQ(speed.lastNpc.size(), 2u);
  EXPECT_EQ(speed.lastNpc[0], step->npcs[3]);
  EXPECT_TRUE(speed.lastNpc[0]->pba);
  speed.SetUpStep(2, speed.lastNpc, play.rng, kAvatars);
  auto second = speed.CurrentStep();
  EXPECT_EQ(second->npcs.size(), 5u);
  EXPECT_EQ(second->npcs[1], step->npcs[3]);
  EXPECT_EQ(second->npcs[1]->userStar, 0);
  EXPECT_FALSE(second->npcs[4]->pba);
}

// Midnight, the turn of the week and a clock moved back, each against a running race.
TEST(LiveopsClock, TheClockTurningBreaksNothing) {
  struct Case {
    const char* name;
    LocalTime start;
    std::function<void(Play&)> begin;
    LocalTime then;
    std::function<void(Play&)> check;
  };
  const std::vector<Case> cases = {
      {"clock back a day: the running lightning race is kept", Day(5, 20),
       [](Play& p) {
         p.R().lightningChallenge->CheckUnlock(60);
         p.R().lightningChallenge->ShouldShowIcon();
         p.R().lightningChallenge->StartLightningChallenge(p.Rivals(4));
       },
       Day(4, 20, 30),
       [](Play& p) {
         p.R().lightningChallenge->ShouldShowIcon();
         EXPECT_TRUE(p.R().lightningChallenge->IsStarting());
       }},
      {"midnight wipes an unsettled lightning race (it expires with its day)", Day(5, 20, 30),
       [](Play& p) {
         p.R().lightningChallenge->StartLightningChallenge(p.Rivals(4));
         p.game.clock->Advance(3601);
         p.R().lightningChallenge->CheckEnd(p.rng);
       },
       Day(6, 0, 0, 5),
       [](Play& p) {
         p.R().lightningChallenge->ShouldShowIcon();
         EXPECT_FALSE(p.R().lightningChallenge->isStart);
       }},
      {"clock back: treasure rivals lose nothing and gain nothing", Day(5, 10),
       [](Play& p) {
         p.R().treasureHunterRecord->StartTreasureHunter(p.Rivals(4));
         p.R().treasureHunterRecord->npcs[0]->userStar = 4;
         p.R().treasureHunterRecord->Save();
       },
       Day(5, 8),
       [](Play& p) {
         p.R().treasureHunterRecord->CheckActivityEnd();
         EXPECT_EQ(p.R().treasureHunterRecord->npcs[0]->userStar, 4);
         EXPECT_TRUE(p.R().treasureHunterRecord->IsActive());
       }},
      {"clock back: a speed step's rivals do not move", Day(5, 10),
       [](Play& p) {
         p.Speed().BeginRace();
         p.Speed().SetUpStep(1, {}, p.rng, kAvatars);
         p.Speed().UpdateNpcTimeValue(p.rng);
       },
       Day(5, 9),
       [](Play& p) {
         p.Speed().UpdateNpcTimeValue(p.rng);
         for (const auto& n : p.Speed().CurrentStep()->npcs) EXPECT_EQ(n->userStar, 0);
       }},
      {"the turn of the week: a Saturday treasure run stays claimable into Sunday", Day(10, 23, 0),
       [](Play& p) {
         p.R().treasureHunterRecord->StartTreasureHunter(p.Rivals(4));
         p.R().treasureHunterRecord->npcs[0]->userStar = 10;
         p.R().treasureHunterRecord->npcs[1]->userStar = 10;
         p.R().treasureHunterRecord->npcs[2]->userStar = 10;
         p.R().treasureHunterRecord->CheckActivityEnd();
       },
       Day(11, 2, 0),
       [](Play& p) {
         p.R().treasureHunterRecord->OnHomeStart(60);
         EXPECT_TRUE(p.R().treasureHunterRecord->CanClaim());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DataWorld fresh;
    fresh.clock->Set(c.start);
    fresh.Start();
    Play p{fresh};
    c.begin(p);
    fresh.clock->Set(c.then);
    fresh.Restart();
    c.check(p);
  }
}

}  // namespace
}  // namespace larder::testing

namespace larder::testing {
namespace {

TEST_F(LiveopsTest, TheFirstStartNamesThePlayerAndRivalsTakeTheAvatarSet) {
  EXPECT_FALSE(R().HasUserName());
  game.world->SceneRoot().AddChild("Names").Add<InitUserNameLogic>(kAvatars);
  game.Run(0.1);
  const std::string name = R().GetUserName("");
  EXPECT_TRUE(name.starts_with("Player_")) << name;
  EXPECT_NE(InitUserNameLogic::Ins()->GetSprite(R().GetUserAvatarName("")), "");
  for (int i = 0; i < 20; ++i) {
    KeyVal rival = InitUserNameLogic::RandomUser();
    EXPECT_FALSE(rival.key.empty());
    EXPECT_NE(std::find(kAvatars.begin(), kAvatars.end(), rival.value), kAvatars.end());
  }
  game.world->SceneRoot().AddChild("Again").Add<InitUserNameLogic>(kAvatars);
  game.Run(0.1);
  EXPECT_EQ(R().GetUserName(""), name);
}

}  // namespace
}  // namespace larder::testing

namespace larder::testing {
namespace {

// The strips' bids under the level-start dialog: the seconds since the schedule period opened, or 0.
TEST(LiveopsStrips, EachRaceBidsItsOpenSecondsOrNothing) {
  using Bid = std::function<int64_t(Play&)>;
  const Bid lightning = [](Play& p) { return p.R().lightningChallenge->StripPriority(false); };
  const Bid lightningUnderBanner = [](Play& p) { return p.R().lightningChallenge->StripPriority(true); };
  const Bid starUnderBanner = [](Play& p) { return p.R().starRichListRecord->StripPriority(true); };
  const Bid treasure = [](Play& p) { return p.R().treasureHunterRecord->StripPriority(); };
  const Bid speed = [](Play& p) { return p.Speed().StripPriority(); };
  struct Case {
    const char* name;
    LocalTime now;
    bool unlocked;
    std::function<void(Play&)> setUp;
    Bid bid;
    int64_t expected;
  };
  const std::vector<Case> cases = {
      {"lightning locked", Day(5, 10), false, {}, lightning, 0},
      {"lightning idle", Day(5, 10), true, {}, lightning, 3600},
      {"lightning idle under a banner", Day(5, 10), true, {}, lightningUnderBanner, 0},
      {"lightning running under a banner", Day(5, 10), true,
       [](Play& p) { p.R().lightningChallenge->StartLightningChallenge(p.Rivals(4)); }, lightningUnderBanner, 3600},
      {"star idle under a banner", Day(6, 10), true, {}, starUnderBanner, 0},
      {"star running under a banner", Day(6, 10), true,
       [](Play& p) { p.R().starRichListRecord->StartStarRichList(p.Rivals(40)); }, starUnderBanner, 3600},
      {"treasure idle", Day(5, 10), true, {}, treasure, int64_t{34} * 3600},
      {"treasure cooling down", Day(5, 10), true, [](Play& p) { p.R().treasureHunterRecord->EnterCDTimeState(); },
       treasure, 0},
      {"speed in the first second of its period", Day(4, 0), true, {}, speed, 1},
      {"speed cooling down", Day(5, 10), true,
       [](Play& p) {
         p.Speed().BeginRace();
         p.Speed().SetUpStep(1, {}, p.rng, kAvatars);
         p.Speed().MarkEnd();
       },
       speed, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DataWorld game;
    game.clock->Set(c.now);
    game.Start();
    Play p{game};
    if (c.unlocked) {
      p.R().lightningChallenge->CheckUnlock(60);
      p.R().starRichListRecord->CheckUnlock(60);
      p.R().treasureHunterRecord->CheckUnlock(60);
      p.Speed().CheckUnlock(60);
    }
    if (c.setUp) c.setUp(p);
    EXPECT_EQ(c.bid(p), c.expected);
  }
}

}  // namespace
}  // namespace larder::testing

namespace larder::testing {
namespace {

// The developer wipe clears every race but the speed race, whose record the wipe leaves alone.
TEST_F(LiveopsTest, TheDeveloperWipeClearsTheRaces) {
  R().lightningChallenge->StartLightningChallenge(play.Rivals(4));
  R().starRichListRecord->StartStarRichList(play.Rivals(40));
  R().islandRecord->StartStarRichList(play.Rivals(99));
  R().treasureHunterRecord->StartTreasureHunter(play.Rivals(4));
  R().weekRank->GetRank(play.rng);
  play.Speed().BeginRace();
  R().Clear();
  EXPECT_FALSE(R().lightningChallenge->isStart);
  EXPECT_FALSE(R().starRichListRecord->isStart);
  EXPECT_FALSE(R().islandRecord->isStart);
  EXPECT_FALSE(R().treasureHunterRecord->isStart);
  EXPECT_EQ(R().weekRank->rank, 0);
  EXPECT_EQ(play.Speed().currentTaskId, 1);
}

}  // namespace
}  // namespace larder::testing

namespace larder::testing {
namespace {

// What each race's home entry and pop-ups do in each state.
TEST(LiveopsHome, EachRaceOffersItsEntryAndPopUpsByState) {
  struct Expect {
    std::optional<bool> show;
    bool start = false;
    bool result = false;
    bool watch = false;
  };
  struct Case {
    const char* name;
    LocalTime now;
    std::function<HomeOffer(Play&)> offer;
    Expect expect;
  };
  auto lightning = [](Play& p) -> LightningChallengeRecords& { return *p.R().lightningChallenge; };
  auto hunt = [](Play& p) -> TreasureHunterRecord& { return *p.R().treasureHunterRecord; };
  const std::vector<Case> cases = {
      {"lightning locked", Day(5, 10), [&](Play& p) { return lightning(p).Refresh(p.rng); }, {false}},
      {"lightning idle", Day(5, 10), [&](Play& p) { return lightning(p).OnHomeStart(60, p.rng); }, {true, true}},
      {"lightning idle, popped up today",
       Day(5, 10),
       [&](Play& p) {
         lightning(p).OnHomeStart(60, p.rng);
         lightning(p).MarkAutoPop();
         return lightning(p).Refresh(p.rng);
       },
       {true}},
      {"lightning settlement due",
       Day(5, 10),
       [&](Play& p) {
         lightning(p).OnHomeStart(60, p.rng);
         lightning(p).StartLightningChallenge(p.Rivals(4));
         p.game.clock->Advance(3601);
         return lightning(p).Refresh(p.rng);
       },
       {false, false, true}},
      {"star settlement due outside its schedule",
       Day(6, 10),
       [](Play& p) {
         p.R().starRichListRecord->OnHomeStart(60, p.rng);
         p.R().starRichListRecord->StartStarRichList(p.Rivals(40));
         p.game.clock->Set(Day(6, 22));
         return p.R().starRichListRecord->OnHomeStart(60, p.rng);
       },
       {true, false, true}},
      {"island idle", Day(6, 10), [](Play& p) { return p.R().islandRecord->OnHomeStart(60); }, {true, true}},
      {"island cooling down",
       Day(6, 10),
       [](Play& p) {
         p.R().islandRecord->OnHomeStart(60);
         p.R().islandRecord->StartStarRichList(p.Rivals(99));
         p.R().islandRecord->OnLost();
         return p.R().islandRecord->Refresh();
       },
       {true}},
      {"island with every win",
       Day(6, 10),
       [](Play& p) {
         p.R().islandRecord->OnHomeStart(60);
         p.R().islandRecord->StartStarRichList(p.Rivals(99));
         for (int i = 0; i < 7; ++i) p.R().islandRecord->OnWin();
         return p.R().islandRecord->Refresh();
       },
       {true, false, true}},
      {"treasure idle, twice",
       Day(5, 10),
       [&](Play& p) {
         EXPECT_TRUE(hunt(p).OnHomeStart(60).startPopUp);
         return hunt(p).Refresh();
       },
       {true}},
      {"treasure finished: its result once",
       Day(5, 10),
       [&](Play& p) {
         hunt(p).OnHomeStart(60);
         hunt(p).StartTreasureHunter(p.Rivals(4));
         for (int i = 0; i < 10; ++i) hunt(p).OnWin(p.rng);
         EXPECT_TRUE(hunt(p).Refresh().resultPopUp);
         return hunt(p).Refresh();
       },
       {true}},
      {"treasure cooling down",
       Day(5, 10),
       [&](Play& p) {
         hunt(p).OnHomeStart(60);
         hunt(p).EnterCDTimeState();
         return hunt(p).Refresh();
       },
       {false, false, false, true}},
      {"treasure outside its schedule", Day(7, 10), [&](Play& p) { return hunt(p).OnHomeStart(60); }, {}},
      {"speed idle: the intro at the home start only",
       Day(5, 10),
       [](Play& p) {
         EXPECT_TRUE(p.Speed().OnHomeStart(60, p.rng).startPopUp);
         return p.Speed().Refresh(false, p.rng);
       },
       {true}},
      {"speed step complete",
       Day(5, 10),
       [](Play& p) {
         p.Speed().OnHomeStart(60, p.rng);
         p.Speed().MarkAutoPopDialog();
         p.Speed().BeginRace();
         p.Speed().SetUpStep(1, {}, p.rng, kAvatars);
         for (size_t i = 1; i <= 3; ++i) p.Speed().CurrentStep()->npcs[i]->userStar = 60;
         return p.Speed().OnHomeStart(60, p.rng);
       },
       {true, false, true}},
      {"speed cooling down",
       Day(5, 10),
       [](Play& p) {
         p.Speed().OnHomeStart(60, p.rng);
         p.Speed().BeginRace();
         p.Speed().SetUpStep(1, {}, p.rng, kAvatars);
         p.Speed().MarkEnd();
         return p.Speed().OnHomeStart(60, p.rng);
       },
       {false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DataWorld game;
    game.clock->Set(c.now);
    game.Start();
    Play p{game};
    const HomeOffer offer = c.offer(p);
    EXPECT_EQ(offer.showEntry, c.expect.show);
    EXPECT_EQ(offer.startPopUp, c.expect.start);
    EXPECT_EQ(offer.resultPopUp, c.expect.result);
    EXPECT_EQ(offer.watchCoolDown, c.expect.watch);
  }
}

}  // namespace
}  // namespace larder::testing

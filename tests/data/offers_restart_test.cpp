/*
 * Plays each offer as a script of named steps and compares the change in one item with the
 * expected payout. Each script runs once straight through and once more per step, with the game
 * restarted right after that step. Every script ends with the same claim twice, so a prize paid
 * again shows up as too much and a prize lost in a restart as too little. Steps reach the records
 * through Play and carry nothing over from one call to the next.
 */
#include <functional>

#include <gtest/gtest.h>

#include "data/records/offers/daily/daily_tasks_record.h"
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

// One player's game; every step reads the records afresh, so a restart between two steps is a real one.
struct Play {
  DataWorld& game;
  RecordMgr& R() { return game.Records(); }
  DailyTasksRecord& Daily() { return *RecordMgr::GetDailyTasksRecord(); }
  FlowerHouseRecord& House() { return FlowerHouseRecord::Load(); }
  engine::Random& Rng() { return R().GetWorld().Rng(); }
  int Count(std::string_view id) { return R().resRecords->GetResNum(id); }
  // levelidx counts from 0, so level 14 is stored as 13.
  void AtLevel(int level) { R().levelRecords->levelidx = level - 1; }
};

struct Step {
  std::string what;
  std::function<void(Play&)> run;
};

std::vector<Step> Repeat(int times, const Step& step) { return std::vector<Step>(static_cast<size_t>(times), step); }

std::vector<Step> Join(std::initializer_list<std::vector<Step>> parts) {
  std::vector<Step> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

struct Script {
  const char* offer;
  LocalTime start;
  std::vector<Step> steps;
  std::string item;  // what the script pays
  // The net change over the whole script, so gold spent on the way counts against it.
  int paid;
};

std::vector<Script> Scripts() {
  // Without the premium track this pays the free 30 of tier 1. Once it is bought, one call pays
  // what is open on both unlocked tiers: the free 40 of tier 2 and the premium 80 and 100. The
  // repeated calls add nothing.
  const Step passClaim{"claim", [](Play& p) { p.R().passRecords->Claim(*(*PassRecords::Tiers())[0]); }};
  const Step chest{"open chest", [](Play& p) { p.R().victoryRecords->OpenChest(); }};
  const Step goal{"close goal", [](Play& p) { p.R().collectRecords->GetCollectWheel().Close(); }};
  // Four wins at 400 each put 1600 in the bank, and BeginPurchase notes that amount. The bank's
  // wait ends before the store answers, yet the confirmation still pays the noted 1600, once.
  const Step paidBank{"store confirms", [](Play& p) { p.R().piggyBankRecord->CompletePurchase(); }};
  // Six of these pay 50, 30, 300, 60, 0 and 300 and bring the run to its first chest, worth
  // another 100.
  const Step step{"take step", [](Play& p) { p.R().kingTreasureRecords->TakeStep(); }};
  const Step kingChest{"open chest 6", [](Play& p) { p.R().kingTreasureRecords->OpenChest(6); }};
  // The first exchange costs 30 of the 40 stars won. The next one takes a video, so the repeated
  // star payment pays nothing.
  const Step stars{"pay stars", [](Play& p) { p.R().starExchangeRecords->PayWithStars(); }};
  const Step video{"video watched", [](Play& p) { p.R().starExchangeRecords->PayWithVideo(); }};
  const Step clips{"claim clips", [](Play& p) { p.Daily().ClaimFinishedClips(); }};
  const Step levels{"claim levels", [](Play& p) { p.Daily().ClaimLevelTask(); }};
  // Needs two ZH01, which the harvest before it provides, and pays 150 on top of the gift's 100.
  const Step deliver{"deliver", [](Play& p) { p.House().DeliverOrder(p.Rng()); }};
  const Step harvest{"harvest", [](Play& p) { p.House().Harvest("ZH01", 1); }};
  // Tier 1 pays two ZH07, so that script counts this item instead of gold.
  const Step flowerClaim{"claim tier 1", [](Play&) { FlowerPassRecord::Load().Claim(1); }};
  return {
      {"royal pass (tier 1 free, then premium of tiers 1 and 2)", Day(5, 10),
       Join({{{"unlock", [](Play& p) { p.R().passRecords->CheckUnlock("lv_10"); }},
              {"three wins", [](Play& p) { p.R().passRecords->AddKey(3); }},
              {"tier 1", [](Play& p) { p.R().passRecords->UnlockTier(*(*PassRecords::Tiers())[0]); }},
              {"tier 2", [](Play& p) { p.R().passRecords->UnlockTier(*(*PassRecords::Tiers())[1]); }}},
             {passClaim, passClaim},
             {{"premium bought", [](Play& p) { p.R().purchaseRecords->AddPurchase(PassRecords::ShopKey); }}},
             {passClaim, passClaim}}),
       "tol_01", 30 + 40 + 80 + 100},
      {"victory chest",
       Day(5, 10),
       {{"three wins", [](Play& p) { p.R().victoryRecords->AddVictory(3); }}, chest, chest},
       "tol_01",
       60},
      {"collection wheel",
       Day(5, 10),
       {{"a won level's pieces", [](Play& p) { p.R().collectRecords->AddCollect(12); }}, goal, goal},
       "tol_01",
       50},
      {"piggy bank", Day(5, 10),
       Join({Repeat(4, {"win at level 2", [](Play& p) { p.R().piggyBankRecord->OnWin(2); }}),
             {{"buy", [](Play& p) { p.R().piggyBankRecord->BeginPurchase(); }}},
             {{"a full bank's wait ends", [](Play& p) { p.R().piggyBankRecord->EnterCDTimeState(); }}},
             {paidBank, paidBank}}),
       "tol_01", 1600},
      {"king's treasure (two free steps, a bought one, three more, the first chest)", Day(5, 10),
       Join({{{"unlock and start",
               [](Play& p) {
                 // The level comes first because CheckUnlock depends on it; CheckStart then begins
                 // the run that the steps belong to.
                 p.AtLevel(14);
                 p.R().kingTreasureRecords->CheckUnlock();
                 p.R().kingTreasureRecords->CheckStart();
               }}},
             Repeat(6, step),
             {kingChest, kingChest}}),
       "tol_01", 50 + 30 + 300 + 60 + 0 + 300 + 100},
      {"star exchange (30 stars, then a video)",
       Day(6, 15),
       {{"unlock and start",
         [](Play& p) {
           p.AtLevel(20);
           p.R().starExchangeRecords->CheckUnlock();
           // Stars count toward a run only while it is under way, so it starts before the 40 stars
           // are won.
           p.R().starExchangeRecords->CheckStart();
         }},
        {"40 stars won", [](Play& p) { p.R().starRecords->AddStar(40); }},
        stars,
        stars,
        video,
        video},
       "tol_01",
       60},
      {"daily challenge (two clips of task 1)",
       Day(5, 10),
       {{"home start",
         [](Play& p) {
           p.AtLevel(28);
           bool pop = false;
           p.Daily().OnHomeStart(pop);
         }},
        // The game's events reach the challenge through the level-event receiver of app/; here by hand.
        {"100 gold spent",
         [](Play& p) {
           // Takes the gold, and the next call tells the challenge about it. The 100 spent stay in
           // the expected sum: -100 + 30 + 20 is -50.
           p.R().resRecords->SpendCash(100, nullptr, nullptr);
           p.Daily().OnCost("tol_01", 100);
         }},
        {"20 stars won", [](Play& p) { p.Daily().OnCollect("tol_star", 20); }},
        clips,
        clips},
       "tol_01",
       -100 + 30 + 20},
      {"daily challenge, the level chain", Day(5, 10),
       Join({{{"every clip of tasks 1 and 2 claimed",
               [](Play& p) {
                 p.AtLevel(28);
                 bool pop = false;
                 p.Daily().OnHomeStart(pop);
                 for (const auto& clip : p.Daily().GetDailyTaskClipJsons()) {
                   // Tasks 1 and 2 are marked as claimed without paying, so the 300 expected come
                   // from the level task alone.
                   if (clip.taskId != 3) p.Daily().GetDailyTaskClipRecord(clip.tid).isGet = true;
                 }
                 p.Daily().GetCurrentTaskJson(true);
                 // The marks were written straight into the records, so they are saved here for a
                 // restart right after this step.
                 p.Daily().Save();
               }}},
             Repeat(5, {"challenge level won", [](Play& p) { p.Daily().OnChallengeLevelWon(); }}),
             {levels, levels}}),
       "tol_01", 300},
      {"flower house (gift, tutorial flower, harvest, order)",
       Day(5, 10),
       {{"home start",
         [](Play& p) {
           p.AtLevel(36);
           p.House().OnHomeStart(p.Rng());
           p.House().SetUpGuide();
         }},
        {"gift", [](Play& p) { p.House().GiveFirstGift(); }},
        {"gift again", [](Play& p) { p.House().GiveFirstGift(); }},
        {"water", [](Play& p) { p.House().Water("ZH01"); }},
        {"fertilizer", [](Play& p) { p.House().Fertilize("ZH01", true); }},
        harvest,
        harvest,
        deliver,
        deliver},
       "tol_01",
       100 + 150},
      {"flower pass (tier 1 from the gift's drops)",
       Day(5, 10),
       {{"drops", [](Play&) { FlowerPassRecord::Load().AddWaterDrop(10); }},
        {"count-up",
         [](Play&) {
           while (FlowerPassRecord::Load().CountUpStep()) FlowerPassRecord::Load().UnlockReached();
         }},
        {"refresh", [](Play&) { FlowerPassRecord::Load().UnlockReached(); }},
        flowerClaim,
        flowerClaim},
       "ZH07",
       2},
  };
}

// Every offer from its start to its payout, straight through and with the game restarted after each step in
// turn: whatever was paid for is granted, and granted once.
TEST(OffersRestart, ARestartAtAnyStepNeitherLosesNorRepeatsAPrize) {
  ConnectOfferPorts();
  for (const auto& script : Scripts()) {
    // -1 stands for the run without a restart. The victory chest has three steps and is therefore
    // played four times.
    for (int restartAfter = -1; restartAfter < static_cast<int>(script.steps.size()); ++restartAfter) {
      // Repeated steps share their name, so two runs of one script can show the same trace text.
      SCOPED_TRACE(std::string(script.offer) + ", restart after " +
                   (restartAfter < 0 ? "none" : script.steps[static_cast<size_t>(restartAfter)].what));
      DataWorld game;
      // Set before the start, because the pass's first period begins at the time the game starts.
      game.clock->Set(script.start);
      game.Start();
      // Refers to the world and not to its records, so it stays usable across the restart below.
      Play play{game};
      // Read after the start, so that what a new player begins with stays out of the comparison.
      const int before = play.Count(script.item);
      for (int i = 0; i < static_cast<int>(script.steps.size()); ++i) {
        script.steps[static_cast<size_t>(i)].run(play);
        if (i == restartAfter) game.Restart();
      }
      EXPECT_EQ(play.Count(script.item) - before, script.paid);
    }
  }
}

}  // namespace
}  // namespace larder::testing

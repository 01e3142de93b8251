// The rules that live in the races' screens, against real records in a headless home scene: the treasure
// hunt's cars and the claim of a run found ended, the island map's matching, eliminations and payout, the
// lightning strip's bid while a banner ad shows, an icon's clock that survives being switched off and on, and the
// races' reasons to send the player home after a win.
#include <algorithm>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "../ui/ui_app.h"
#include "app/dialog_lists.h"
#include "app/races_wiring.h"
#include "data/records/liveops/island_activity_record.h"
#include "data/records/liveops/lightning_challenge_records.h"
#include "data/records/liveops/treasure_hunter_record.h"
#include "data/records/record_mgr.h"
#include "engine/world.h"
#include "gameplay/level/game_logic.h"
#include "level_ui/dialogs/flow_rules.h"
#include "level_ui/dialogs/win/win_dialogs.h"
#include "liveops/island/island_activity.h"
#include "liveops/lightning/lightning_challenge.h"
#include "liveops/treasure/treasure_hunter.h"
#include "mainscene/home_scene.h"
#include "platform/ads/banner_ad.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/kit/kit.h"
#include "ui/reward_dialogs/prize_dialog_multiple.h"
#include "ui/text/ui_text_base.h"

namespace larder::testing {
namespace {

class RacesRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    options.dataDir = folder.Path();
    options.sceneName = "MainScene";
    options.scene = [](engine::Node& root) {
      BuildMainScene(root, MainSceneDialogs());
      AddRacesToHome(root);
    };
    app = std::make_unique<UiApp>(options);
    app->Seconds(1);
  }
  bool Shows(const std::string& nick) {
    const auto open = UIDialogMgr::Ins()->OpenNicknames();
    return std::find(open.begin(), open.end(), nick) != open.end();
  }
  template <class T>
  T* Find() {
    return app->World().FindObjectOfType<T>();
  }
  int Coins() { return RecordMgr::Ins()->resRecords->GetCashNum(); }

  TempFolder folder;
  UiAppOptions options;
  std::unique_ptr<UiApp> app;
};

TEST_F(RacesRulesTest, TreasureCarsStartOneBackAfterAGainAndStopAtTheFinish) {
  TreasureHunterRecord& record = *RecordMgr::Ins()->treasureHunterRecord;
  record.StartTreasureHunter(NewRivals(TreasureHunterRecord::kRivals));
  record.isShowNpcAdd = true;
  record.npcs[0]->userStar = 4;
  record.npcs[0]->pba = true;
  record.npcs[1]->userStar = 12;  // grown while the game was closed
  record.Save();
  TreasureHunterRankDialog::Open();
  app->Seconds(0.6f);
  ASSERT_TRUE(Shows("0671"));
  auto* dialog = Find<TreasureHunterRankDialog>();
  ASSERT_NE(dialog, nullptr);
  auto rowOf = [&](const Npc* npc) -> TreasureHunterUserProgressUI* {
    for (auto& row : dialog->userUIs) {
      if (row && row->npc.get() == npc) return row.Get();
    }
    return nullptr;
  };
  TreasureHunterUserProgressUI* gainer = rowOf(record.npcs[0].get());
  TreasureHunterUserProgressUI* leader = rowOf(record.npcs[1].get());
  ASSERT_TRUE(gainer && leader);
  EXPECT_FLOAT_EQ(gainer->car->AnchoredPosition().x, gainer->PositionX(3)) << "one step back before the drive";
  EXPECT_FALSE(record.npcs[0]->pba) << "the step back is taken once";
  app->Seconds(1.5f);
  EXPECT_FLOAT_EQ(gainer->car->AnchoredPosition().x, gainer->PositionX(4));
  EXPECT_FLOAT_EQ(leader->car->AnchoredPosition().x, leader->PositionX(10)) << "a car stops at the treasure";
  EXPECT_EQ(record.npcs[1]->userStar, 10) << "stored with the finish's 10 stars";
}

TEST_F(RacesRulesTest, TreasureStandingsEndARunWhoseRuleIsMetAndPayItOnce) {
  TreasureHunterRecord& record = *RecordMgr::Ins()->treasureHunterRecord;
  record.StartTreasureHunter(NewRivals(TreasureHunterRecord::kRivals));
  record.isShowNpcAdd = true;
  for (int i = 0; i < 3; ++i) record.npcs[i]->userStar = 10;  // three racers home: the run is over
  record.Save();
  TreasureHunterRankDialog::Open();
  app->Seconds(0.6f);
  auto* dialog = Find<TreasureHunterRankDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(record.isEnd);
  EXPECT_FALSE(dialog->startButton->ActiveSelf());
  EXPECT_TRUE(dialog->endButton->ActiveSelf());
  EXPECT_FALSE(dialog->closeButton && dialog->closeButton->ActiveSelf()) << "left through its claim only";
  auto* label = dialog->endButton->GetInChildren<UITexts>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Shown(), "Got it") << "a place below the prizes is not offered a claim";
  ASSERT_TRUE(app->Tap("claim"));
  app->Seconds(1);
  EXPECT_FALSE(Shows("0671"));
  EXPECT_TRUE(record.IsCD());
  // The player ranks fourth behind three finishers: no pack, and nothing more to claim.
  EXPECT_TRUE(record.ClaimRewards().empty());
}

TEST_F(RacesRulesTest, ATreasurePrizeIsPaidAtTheClaimAndItsPopUpOffersTheVideoDouble) {
  TreasureHunterRecord& record = *RecordMgr::Ins()->treasureHunterRecord;
  record.StartTreasureHunter(NewRivals(TreasureHunterRecord::kRivals));
  record.isShowNpcAdd = true;
  for (const auto& racer : record.GetRankList(false)) {
    if (racer->isUser) racer->userStar = 10;  // the player reached the treasure first
  }
  record.Save();
  const int coins = Coins();
  TreasureHunterRankDialog::Open();
  app->Seconds(0.6f);
  auto* dialog = Find<TreasureHunterRankDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->endButton->GetInChildren<UITexts>()->Shown(), "Claim");
  ASSERT_TRUE(app->Tap("claim"));
  app->Seconds(1);
  EXPECT_TRUE(Shows("0010"));
  EXPECT_GT(Coins(), coins) << "the first place's pack is paid at the claim";
  auto* prize = Find<PrizeDialogMultiple>();
  ASSERT_NE(prize, nullptr);
  EXPECT_TRUE(prize->Request().showAdButton) << "the pop-up offers to double it";
  EXPECT_EQ(prize->Request().eventPage, "treasure_hunterget");
}

TEST_F(RacesRulesTest, IslandMapFillsOnceLosesOnlyRivalsAndPaysTheShareOnce) {
  IslandActivityRecord& record = *RecordMgr::Ins()->islandRecord;
  record.StartStarRichList(NewRivals(IslandActivityRecord::kRivals));
  IslandActivityLevelDialog::OpenCreate();
  app->Seconds(1);
  EXPECT_TRUE(Shows("0654")) << "the first opening counts the racers in";
  app->Seconds(6);
  auto* map = Find<IslandActivityLevelDialog>();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->users.size(), 15u);
  ASSERT_TRUE(app->Tap("ok"));
  app->Seconds(1);
  EXPECT_EQ(app->World().FindObjectsOfType<IslandActivityUser>().size(), 15u) << "the map is filled once";
  ASSERT_TRUE(app->Tap("ok"));
  app->Seconds(1);

  const int coins = Coins();
  for (int win = 1; win <= IslandActivityRecord::kWins; ++win) {
    record.OnWin();
    IslandActivityLevelDialog::Open([] {});
    app->Seconds(3);
    map = Find<IslandActivityLevelDialog>();
    ASSERT_NE(map, nullptr);
    if (win < IslandActivityRecord::kWins) EXPECT_EQ(record.lastRank, win) << "the map showed the win";
    const auto avatars = app->World().FindObjectsOfType<IslandActivityUser>();
    EXPECT_TRUE(std::any_of(avatars.begin(), avatars.end(), [](auto* a) { return a->npc && a->npc->isUser; }))
        << "the player's avatar never sinks, win " << win;
    if (win < IslandActivityRecord::kWins) {
      ASSERT_TRUE(app->Tap("ok"));
      app->Seconds(1);
    }
  }
  ASSERT_TRUE(Shows("0657"));
  EXPECT_FALSE(record.IsActive()) << "paid and completed when the reward shows";
  // Rivals dropped out on the way, so the pool is shared among fewer than 100.
  EXPECT_GT(Coins() - coins, record.Pool() / 100);
  ASSERT_TRUE(app->Tap("ok"));
  app->Seconds(1);
  EXPECT_FALSE(Shows("0651")) << "the reward's close takes the map with it";
  EXPECT_EQ(record.TakeReward(), 0) << "nothing is paid twice";
}

// On a closed day the island cannot be joined: once a cool-down runs out at home, the entry goes rather than
// staying without a clock, and nothing opens the start dialog.
TEST_F(RacesRulesTest, TheIslandHidesWhenItsCoolDownEndsOnAClosedDay) {
  app->Clock().Set(engine::LocalTime::FromCivil(2026, 1, 8, 10, 0, 0));  // a Thursday: no island period
  IslandActivityRecord& record = *RecordMgr::Ins()->islandRecord;
  record.CheckUnlock(60);
  record.StartStarRichList(NewRivals(3));  // a run from the last period, lost now
  record.OnLost();
  app->Seconds(2);
  auto* icon = Find<IslandActivityIcon>();
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->Host().ActiveInHierarchy()) << "the cool-down shows its clock";
  app->Clock().Advance(31 * 60);
  app->Seconds(3);
  EXPECT_FALSE(icon->Host().ActiveInHierarchy());
  EXPECT_FALSE(app->Tap("island"));
  IslandActivityStartDialog::Open();
  app->Seconds(1);
  ASSERT_TRUE(Shows("0650"));
  ASSERT_TRUE(app->Tap("ok"));
  app->Seconds(1);
  EXPECT_FALSE(record.isStart) << "a start dialog left open past the schedule joins nothing";
  EXPECT_FALSE(Shows("0651"));
}

// The lightning standings enter as placeholders first, then one line at a time; a second look shows them at once.
TEST_F(RacesRulesTest, LightningStandingsEnterLineByLine) {
  LightningChallengeRecords& record = *RecordMgr::Ins()->lightningChallenge;
  record.CheckUnlock(60);
  StartLightningRun();
  LightningChallengeRankDialog::Open();
  auto* dialog = Find<LightningChallengeRankDialog>();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->list);
  auto waiting = [&] {
    int n = 0;
    for (int i = 0; i < 5; ++i) {
      engine::Node* line = dialog->list->Find("line" + std::to_string(i));
      n += line && line->Find("waiting") ? 1 : 0;
    }
    return n;
  };
  app->Seconds(0.1);
  EXPECT_EQ(waiting(), 5);
  std::vector<int> seen;
  for (int step = 0; step < 40 && waiting() > 0; ++step) {
    app->Seconds(0.1);
    if (seen.empty() || seen.back() != waiting()) seen.push_back(waiting());
  }
  EXPECT_EQ(seen, (std::vector<int>{5, 4, 3, 2, 1, 0})) << "one line at a time";
  dialog->CloseDialog();
  app->Seconds(1);
  LightningChallengeRankDialog::Open();
  app->Seconds(0.1);
  dialog = Find<LightningChallengeRankDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(waiting(), 0) << "the entrance is shown once per run";
}

// The matching count always ends with its button: with the game's time held (a lesson), and when the dialog is
// switched off mid-count and on again.
TEST_F(RacesRulesTest, IslandMatchingEndsWithItsButtonWhateverHoldsItsTime) {
  IslandActivityRecord& record = *RecordMgr::Ins()->islandRecord;
  record.StartStarRichList(NewRivals(IslandActivityRecord::kRivals));
  for (bool switchedOff : {false, true}) {
    SCOPED_TRACE(switchedOff ? "switched off and on" : "time held");
    int done = 0;
    IslandActivityMatchingDialog::Open([&done] { ++done; });
    app->World().Time().SetTimeScale(0);
    app->Seconds(0.5f);
    auto* dialog = Find<IslandActivityMatchingDialog>();
    ASSERT_NE(dialog, nullptr);
    if (switchedOff) {
      app->Seconds(0.8f);
      dialog->Host().SetActive(false);
      app->Seconds(2);
      dialog->Host().SetActive(true);
    }
    app->Seconds(3.5f);
    EXPECT_EQ(dialog->count, 100);
    EXPECT_EQ(done, 1) << "the map fills once";
    ASSERT_TRUE(app->Tap("ok")) << "the button stands to be pressed";
    app->World().Time().SetTimeScale(1);
    app->Seconds(1);
    EXPECT_FALSE(Shows("0654"));
    EXPECT_EQ(done, 1);
  }
}

// The counting panel shows "0 / 100", climbs by 5 to 14 every tenth of a second up to 100, and a tenth after
// reaching it runs its action once and switches itself off.
TEST_F(RacesRulesTest, IslandCountingPanelClimbsToAHundredThenLeaves) {
  engine::Node& panel = app->World().SceneRoot().AddUiChild("counting");
  auto& matching = panel.Add<IslandActivityMatching>();
  matching.texts = &kit::Text(panel, "", {});
  panel.SetActive(false);
  int done = 0;
  matching.StartMatch([&done] { ++done; });
  EXPECT_TRUE(panel.ActiveSelf());
  EXPECT_EQ(matching.texts->text, "0 / 100");
  std::vector<int> counts{0};
  for (int frame = 0; frame < 400 && panel.ActiveSelf(); ++frame) {
    app->Seconds(0.01f);
    const int shown = std::stoi(matching.texts->text);
    if (shown != counts.back()) counts.push_back(shown);
  }
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(panel.ActiveSelf());
  EXPECT_EQ(matching.texts->text, "100 / 100");
  for (size_t i = 1; i + 1 < counts.size(); ++i) {
    EXPECT_GE(counts[i] - counts[i - 1], 5);
    EXPECT_LE(counts[i] - counts[i - 1], 14);
  }
}

TEST(LightningStripTest, AnIdleRaceKeepsAwayWhileABannerShowsARunningOneDoesNot) {
  TempFolder folder;
  UiAppOptions options;
  options.dataDir = folder.Path();
  options.platform = true;
  options.startSeconds = engine::LocalTime::FromCivil(2026, 1, 5, 10).seconds;  // Monday, the race's window
  options.sceneName = "MainScene";
  options.scene = [](engine::Node& root) {
    BuildMainScene(root, MainSceneDialogs());
    BuildLightningStrip(root);
  };
  UiApp app(options);
  app.Seconds(1);
  RecordMgr::Ins()->lightningChallenge->CheckUnlock(100);
  auto* strip = app.World().FindObjectOfType<LightningChallengeManager>();
  BannerAd* banner = BannerAd::Ins();
  ASSERT_TRUE(strip && banner);
  EXPECT_GT(strip->GetPriority(), 0);
  banner->isBannerShowing = true;
  EXPECT_EQ(strip->GetPriority(), 0);
  StartLightningRun();
  EXPECT_GT(strip->GetPriority(), 0);
  banner->isBannerShowing = false;
}

TEST(RaceIconTest, ClockKeepsCountingAfterTheIconIsSwitchedOffAndOn) {
  TempFolder folder;
  auto write = [&folder](const std::string& name, const std::string& json) {
    std::ofstream(folder.Path() + "/" + name, std::ios::binary) << "\xEF\xBB\xBF" + json;
  };
  write("LevelRecords", R"({"levelidx":44,"showLevel":0,"victorycount_streak":0,"$type":"LevelRecords"})");
  write("ThemeGuideRecords", R"({"passRecords":["G1"],"$type":"ThemeGuideRecords"})");
  UiAppOptions options;
  options.dataDir = folder.Path();
  options.startSeconds = engine::LocalTime::FromCivil(2026, 1, 10, 23, 50).seconds;  // the island race is open
  options.sceneName = "MainScene";
  options.scene = [](engine::Node& root) {
    BuildMainScene(root, MainSceneDialogs());
    AddRacesToHome(root);
  };
  UiApp app(options);
  app.Seconds(1);
  auto* icon = app.World().FindObjectOfType<IslandActivityIcon>();
  ASSERT_TRUE(icon && icon->timeText);
  const std::string shown = icon->timeText->text;
  // A home logic hides and shows its icon again within one frame.
  icon->Hide();
  icon->Show();
  for (int i = 0; i < 3; ++i) {
    app.Clock().Advance(1);
    app.Seconds(1);
  }
  EXPECT_NE(icon->timeText->text, shown);
}

// The win screen asks the races whether the player must go home: for a treasure hunt ended with its prize
// waiting, a lightning race whose hour is over, and the island race, which opens at the level now due.
TEST_F(RacesRulesTest, AWinCallsThePlayerHomeForAWaitingResultAndARaceOpeningAtTheNextLevel) {
  engine::World& world = app->World();
  ConnectRaces(world);
  // The win screen's next step asks these, in this order, with a fresh flow each win.
  auto home = [&world] {
    WinFlow flow;
    return SuccessDialog::HasMainMission(world, flow) || SuccessDialog::IsLightningChallengeEnd(world);
  };
  auto& config = world.SceneRoot().AddChild("GameDataConfig").Add<GameDataConfig>();
  app->Frames(1);
  RecordMgr& records = *RecordMgr::Ins();
  auto dueLevel = [&](const char* id) { config.SetLevel(records.levelRecords->GetLvConfig(id)); };
  dueLevel("lv_20");
  EXPECT_FALSE(home()) << "nothing waits";

  // Level 40 opens the island race, whose row asks for the home screen; it is open on Tuesdays only.
  dueLevel("lv_40");
  EXPECT_FALSE(home()) << "Monday: the island race is closed";
  app->Clock().Set(engine::LocalTime::FromCivil(2026, 1, 6, 10));
  EXPECT_TRUE(home());
  dueLevel("lv_41");
  EXPECT_FALSE(home()) << "only the level it opens at";

  TreasureHunterRecord& treasure = *records.treasureHunterRecord;
  treasure.Unlock();
  treasure.StartTreasureHunter(NewRivals(TreasureHunterRecord::kRivals));
  EXPECT_FALSE(home()) << "a run under way";
  // Ended by its finish rule during the level, as no home logic runs there to take the prize's pop-up.
  treasure.isEnd = true;
  treasure.hasRewards = true;
  EXPECT_TRUE(home()) << "the hunt's prize waits at home";
  treasure.hasRewards = false;
  EXPECT_FALSE(home());

  LightningChallengeRecords& lightning = *records.lightningChallenge;
  lightning.StartLightningChallenge(NewRivals(LightningChallengeRecords::kRivals));
  EXPECT_FALSE(home()) << "the hour has just begun";
  app->Clock().Set(engine::LocalTime::FromCivil(2026, 1, 6, 11, 1));
  EXPECT_TRUE(home()) << "the hour is over: its result waits at home";
  EXPECT_TRUE(lightning.ShouldShowSettlement());
  lightning.MarkReward();
  EXPECT_FALSE(home());
}

}  // namespace
}  // namespace larder::testing

// The royal pass's screens against real records in a headless home scene: the unlock chain and what cancels it,
// the claims with and without the royal track, the last day's settlement, the first-opening page and the home
// icon with its logic.
#include <algorithm>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "../ui/ui_app.h"
#include "app/dialog_lists.h"
#include "data/records/offers/pass/pass_records.h"
#include "data/records/progress/level_records.h"
#include "data/records/record_mgr.h"
#include "data/records/timers/timer_clip.h"
#include "engine/canvas/label.h"
#include "engine/world.h"
#include "mainscene/home_scene.h"
#include "offers/pass/pass_dialog.h"
#include "offers/pass/pass_entry.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/reward_dialogs/prize_dialog_multiple.h"
#include "ui/text/ui_text_base.h"

namespace larder::testing {
namespace {

// Prefers what the text mesh holds and falls back to the component's own string. A null pointer
// gives "", so a missing text fails the comparison instead of crashing the test.
std::string Shown(const UITexts* text) {
  if (!text) return "";
  return text->textmesh ? text->textmesh->Text() : text->text;
}

// Runs the pass screens in a headless home scene over a temporary save folder. Tests write the
// records directly through the RecordMgr singleton, open the dialog or refresh the icon, then let
// frames or seconds pass before checking records and widgets. Launch may be called again within a
// test to restart at another level.
class PassRulesTest : public ::testing::Test {
 protected:
  void SetUp() override { Launch(); }
  void Launch(int levelidx = 20) {
    // The old app has to go first: the assignment further down would otherwise build the new one
    // while the old one still lives.
    app.reset();
    options.dataDir = folder.Path();
    options.sceneName = "MainScene";
    // levelidx counts the levels behind the player, so 9 puts level 10 next. Just this save is
    // rewritten, and a second launch keeps whatever else the folder holds.
    std::ofstream(folder.Path() + "/LevelRecords", std::ios::binary)
        << "\xEF\xBB\xBF" << R"({"levelidx":)" << levelidx << R"(,"showLevel":0,"$type":"LevelRecords"})";
    options.scene = [](engine::Node& root) {
      BuildMainScene(root, MainSceneDialogs());
      AddPassToHome(root);
    };
    app = std::make_unique<UiApp>(options);
    // Marks the first opening as done, so the description page 0016 does not come up over the
    // dialog in the other tests.
    app->World().Preferences().SetInt(PassDialog::kFirstTimeKey, 1);
    app->Seconds(1);
  }
  // Fetched from the singleton on each call, so no reference outlives a relaunch.
  PassRecords& Pass() { return *RecordMgr::Ins()->passRecords; }
  // The index counts from zero while the ids count from one: Tier(0) has id "1".
  const PassJson& Tier(size_t i) { return *(*PassRecords::Tiers())[i]; }
  bool Shows(const std::string& nick) {
    const auto open = UIDialogMgr::Ins()->OpenNicknames();
    return std::find(open.begin(), open.end(), nick) != open.end();
  }
  int Coins() { return RecordMgr::Ins()->resRecords->GetCashNum(); }
  // Replaces the key count rather than adding to it. Call it before OpenPass, since the opening
  // plans its unlocks from the keys held.
  void SetKeys(int keys) {
    Pass().keyCount = keys;
    Pass().Save();
  }
  // Returns null if no dialog came up within two frames, so callers assert on it first.
  PassDialog* OpenPass() {
    PassDialog::Open();
    app->Frames(2);
    return app->World().FindObjectOfType<PassDialog>();
  }
  // Lists, in row order, the tiers marked for a fill that has yet to finish. Rows that are null
  // are skipped.
  std::vector<std::string> Planned(PassDialog& dialog) {
    std::vector<std::string> ids;
    for (auto& row : dialog.passJsonItems) {
      if (row && row->animationState == ObjectState::Extra) ids.push_back(row->passJson->id);
    }
    return ids;
  }
  // Moves the clock to `hours` before the period's end.
  void HoursBeforeEnd(double hours) {
    const double end = Pass().GetTimeClip()->GetFinishDateTime().seconds;
    // No frame runs here, so a caller must open the dialog or call UpdateText to see the new time.
    app->Clock().Set(engine::LocalTime{end - hours * 3600});
  }

  // Members are destroyed in reverse order, so the app goes while its folder and options still
  // exist.
  TempFolder folder;
  UiAppOptions options;
  std::unique_ptr<UiApp> app;
};

TEST_F(PassRulesTest, OpeningSpendsTheKeysTierByTierInTableOrder) {
  // Tiers cost 1,1,1,1,1,2,2...: 7 keys pay for the five first and the sixth, leaving 0 for the seventh.
  SetKeys(7);
  PassDialog* dialog = OpenPass();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Planned(*dialog), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
  ASSERT_TRUE(dialog->nextItem);
  EXPECT_EQ(dialog->nextItem->passJson->id, "7");
  EXPECT_TRUE(Pass().unlockPass.empty()) << "keys are spent as each fill ends, not at the opening";
  // Long enough for the first fill to end but not the second: one tier is unlocked and 7 - 1 = 6
  // keys remain.
  app->Seconds(1.2f);
  EXPECT_EQ(Pass().unlockPass, std::vector<std::string>{"1"});
  EXPECT_EQ(Pass().keyCount, 6);
  app->Seconds(12);
  EXPECT_EQ(Pass().unlockPass.size(), 6u);
  EXPECT_EQ(Pass().keyCount, 0);
  EXPECT_EQ(Pass().currentJsonId, "7");
  EXPECT_FALSE(dialog->passProgress->Running());
  EXPECT_TRUE(Planned(*dialog).empty());
}

TEST_F(PassRulesTest, AClaimDuringTheUnlockChainLosesNoTierAndSpendsNoKeyTwice) {
  // A claim rebuilds the rows while a fill runs, during the flourish after a tier's keys were spent, and
  // while the pause before the next fill is pending.
  for (float after : {0.5f, 1.1f, 1.6f}) {
    SCOPED_TRACE(after);
    // Records survive from one round to the next, so each round sets them again. Tier 1 is open
    // and unclaimed, and the three keys should buy tiers 2, 3 and 4 at one key each.
    Pass().unlockPass = {"1"};
    Pass().takePass.clear();
    SetKeys(3);
    PassDialog* dialog = OpenPass();
    ASSERT_NE(dialog, nullptr);
    app->Seconds(after);
    const int coins = Coins();
    dialog->OnButtonClick(*dialog->RowOf(Tier(0)));
    EXPECT_EQ(Coins(), coins + Tier(0).tol[0].sm);
    // Time for the chain to finish after the interruption. A dropped fill would leave an id out,
    // and a key spent twice would leave too few for tier 4.
    app->Seconds(8);
    EXPECT_EQ(Pass().unlockPass, (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(Pass().keyCount, 0);
    EXPECT_FALSE(dialog->passProgress->Running());
    for (auto& row : dialog->passJsonItems) EXPECT_EQ(row->animationState, ObjectState::None) << row->passJson->id;
    UIDialogMgr::Ins()->CloseAllDialog();
    app->Seconds(1);
  }
}

TEST_F(PassRulesTest, AClaimTakesOneFreeRewardWithoutTheRoyalTrackAndEverythingOpenWithIt) {
  Pass().unlockPass = {"1", "2", "3"};
  Pass().Save();
  PassDialog* dialog = OpenPass();
  ASSERT_NE(dialog, nullptr);
  // A royal cell while the track is not bought shows locked and leads to the track's page.
  UIPassJsonItem* second = dialog->RowOf(Tier(1));
  EXPECT_EQ(second->vipItem->objectState, ObjectState::Locked);
  EXPECT_EQ(second->freeItem->objectState, ObjectState::OK);
  second->vipItem->OnClickButton();
  app->Frames(2);
  EXPECT_TRUE(Shows("0015"));
  EXPECT_TRUE(Pass().takePassVip.empty());
  UIDialogMgr::Ins()->CloseDialog("0015");
  app->Seconds(0.5f);

  const int coins = Coins();
  // The row is looked up afresh for each click, because a claim rebuilds the rows and `second`
  // must not be used after it.
  dialog->RowOf(Tier(1))->freeItem->OnClickButton();
  EXPECT_EQ(Pass().takePass, std::vector<std::string>{"2"});
  EXPECT_EQ(Coins(), coins + Tier(1).tol[0].sm);
  app->Frames(2);
  EXPECT_TRUE(Shows("0010"));
  UIDialogMgr::Ins()->CloseDialog("0010");
  app->Seconds(0.5f);
  // The claim rebuilt the rows under the list's header, which stays.
  ASSERT_EQ(dialog->content->ChildCount(), PassRecords::Tiers()->size() + 1);
  EXPECT_EQ(dialog->content->Child(0)->Name(), "header");
  dialog->RowOf(Tier(1))->freeItem->OnClickButton();
  EXPECT_EQ(Coins(), coins + Tier(1).tol[0].sm) << "a claimed cell pays nothing again";
  dialog->RowOf(Tier(3))->freeItem->OnClickButton();
  EXPECT_EQ(Pass().takePass, std::vector<std::string>{"2"}) << "a locked tier pays nothing";

  // The purchase goes straight into the records while the dialog is open, and two frames are
  // enough for its cells to change.
  RecordMgr::Ins()->purchaseRecords->AddPurchase(PassRecords::ShopKey);
  app->Frames(2);
  EXPECT_EQ(dialog->RowOf(Tier(0))->vipItem->objectState, ObjectState::OK);
  dialog->RowOf(Tier(0))->vipItem->OnClickButton();
  // Claims are appended in table order behind earlier ones: "2" was already taken, so "1" and "3"
  // follow it. The royal list was empty and gets all three.
  EXPECT_EQ(Pass().takePass, (std::vector<std::string>{"2", "1", "3"}));
  EXPECT_EQ(Pass().takePassVip, (std::vector<std::string>{"1", "2", "3"}));
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(dialog->RowOf(Tier(i))->vipItem->objectState, ObjectState::Open);
}

TEST_F(PassRulesTest, TheLastDaySettlesEverythingAtOnceWithoutAVideo) {
  for (bool royal : {false, true}) {
    SCOPED_TRACE(royal);
    Pass().unlockPass.clear();
    Pass().takePass.clear();
    Pass().takePassVip.clear();
    if (royal) RecordMgr::Ins()->purchaseRecords->AddPurchase(PassRecords::ShopKey);
    SetKeys(3);
    HoursBeforeEnd(23);
    // Read before the opening, because on the last day the opening itself pays.
    const int coins = Coins();
    PassDialog* dialog = OpenPass();
    ASSERT_NE(dialog, nullptr);
    // Only the two frames of OpenPass have passed, so the tiers were unlocked without waiting for
    // any fill.
    EXPECT_EQ(Pass().unlockPass, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Pass().keyCount, 0);
    EXPECT_EQ(Pass().takePass.size(), 3u);
    EXPECT_EQ(Pass().takePassVip.size(), royal ? 3u : 0u);
    int paid = 0;
    // With the amounts seen in the pass journey test, the free rewards make 30 + 40 + 50 = 120
    // coins, and the royal ones add 80 + 100 + 120 = 300.
    for (size_t i = 0; i < 3; ++i) paid += Tier(i).tol[0].sm + (royal ? Tier(i).shoptol[0].sm : 0);
    EXPECT_EQ(Coins(), coins + paid);
    EXPECT_FALSE(dialog->passProgress->Running());
    app->Frames(3);
    auto* prize = app->World().FindObjectOfType<PrizeDialogMultiple>();
    ASSERT_NE(prize, nullptr);
    EXPECT_TRUE(prize->Request().isPassDialog);
    EXPECT_FALSE(prize->Request().showAdButton);
    UIDialogMgr::Ins()->CloseAllDialog();
    app->Seconds(1);
    // The next round, or a later check, must not inherit the royal track.
    RecordMgr::Ins()->purchaseRecords->RemovePurchase(PassRecords::ShopKey);
  }
}

TEST_F(PassRulesTest, TheVideoIsOfferedOnlyForTheClickedTiersOwnButton) {
  Pass().unlockPass = {"1", "2"};
  Pass().Save();
  PassDialog* dialog = OpenPass();
  ASSERT_NE(dialog, nullptr);
  // Without the royal track a click claims its own tier alone, so the second round still has a
  // reward to take.
  for (size_t i : {size_t{1}, size_t{0}}) {
    dialog->RowOf(Tier(i))->freeItem->OnClickButton();
    app->Frames(3);
    auto* prize = app->World().FindObjectOfType<PrizeDialogMultiple>();
    ASSERT_NE(prize, nullptr);
    // Compared with the table's own flag, so the check follows the table if a tier gains or loses
    // its video.
    EXPECT_EQ(prize->Request().showAdButton, Tier(i).HasVideo()) << Tier(i).id;
    EXPECT_EQ(prize->Request().eventPage, "royal_pass_" + Tier(i).id + "_get");
    UIDialogMgr::Ins()->CloseDialog("0010");
    app->Seconds(0.5f);
  }
}

TEST_F(PassRulesTest, TheDescriptionOpensWithTheFirstOpeningOnly) {
  // Undoes the mark Launch set, making the next opening the first.
  app->World().Preferences().SetInt(PassDialog::kFirstTimeKey, 0);
  OpenPass();
  app->Frames(3);
  EXPECT_TRUE(Shows("0006"));
  EXPECT_TRUE(Shows("0016"));
  UIDialogMgr::Ins()->CloseAllDialog();
  app->Seconds(1);
  OpenPass();
  app->Frames(3);
  // The test never sets the key again, so the first opening must have stored it.
  EXPECT_FALSE(Shows("0016"));
}

// The home logic's tests choose the level of each start themselves.
class PassHomeTest : public PassRulesTest {
 protected:
  // Nothing is launched here, so `app` is null until the test calls Launch.
  void SetUp() override {}
};

TEST_F(PassHomeTest, TheHomeLogicUnlocksThePassAtItsLevelAndTheIconCountsAndCountsDown) {
  Launch(8);  // level 9 next, one short of the configured 10
  EXPECT_FALSE(Pass().IsUnlock());
  // The argument lets the search reach the icon while its host is inactive.
  auto* icon = app->World().FindObjectOfType<PassActivityUI>(true);
  ASSERT_NE(icon, nullptr);
  EXPECT_FALSE(icon->Host().ActiveSelf());
  Launch(9);
  EXPECT_TRUE(Pass().IsUnlock()) << "unlocked on the spot";
  // The relaunch destroyed the earlier scene and its icon, so the pointer is fetched again.
  icon = app->World().FindObjectOfType<PassActivityUI>(true);
  ASSERT_TRUE(icon && icon->Host().ActiveSelf());
  // Two open tiers with one claimed, and two keys for the next tiers of one key each: 1 + 2.
  Pass().unlockPass = {"1", "2"};
  Pass().takePass = {"1"};
  Pass().keyCount = 2;
  // Adds no key, but makes the icon take up the values written directly above.
  Pass().AddKey(0);
  EXPECT_EQ(icon->objectState, ObjectState::Extra);
  EXPECT_TRUE(icon->badge->ActiveSelf());
  EXPECT_EQ(Shown(icon->numText.Get()), "3");
  Pass().unlockPass = {"1", "2", "3", "4", "5"};
  Pass().takePass = Pass().unlockPass;
  Pass().keyCount = 1;  // against tier 6's two keys
  Pass().AddKey(0);
  EXPECT_EQ(icon->objectState, ObjectState::Base);
  EXPECT_FALSE(icon->badge->ActiveSelf());
  // One key held against a cost of two gives 1 / 2. With every open tier claimed and too few keys
  // for the next, there is nothing to count and the badge hides.
  EXPECT_FLOAT_EQ(icon->GetPassProgress(), 0.5f);
  // The countdown runs to the period's end without the royal track, to the key deadline with it, and says the
  // time is up once that has passed.
  HoursBeforeEnd(48);
  icon->UpdateText();
  EXPECT_EQ(Shown(icon->timeText.Get()), "2D");
  RecordMgr::Ins()->purchaseRecords->AddPurchase(PassRecords::ShopKey);
  icon->UpdateText();
  // The key deadline falls a day before the period's end, so 48 hours to the end leave 24 to the
  // deadline.
  EXPECT_EQ(Shown(icon->timeText.Get()), "1D");
  // This is 45 minutes past the key deadline, though the period itself still runs.
  HoursBeforeEnd(23.25);
  icon->UpdateText();
  EXPECT_NE(Shown(icon->timeText.Get()).find("Time"), std::string::npos) << Shown(icon->timeText.Get());
  // Under an hour the format is minutes and seconds with a trailing space: 45 * 60 + 7 = 2707
  // seconds gives "45:07 ".
  EXPECT_EQ(PassActivityUI::GetLeftTimeStrDHM(app->Clock().Now().AddSeconds(45 * 60 + 7)), "45:07 ");
}

}  // namespace
}  // namespace larder::testing

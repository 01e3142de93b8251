// The offers outside the shop list and the simulation dialog: the 7-day period (bought, restarted, shown, also
// granted after a restart), the remove-ads slots, the starter pack's window, and simulated videos and purchases
// that each answer their own request once.
#include "data/config/key_words.h"
#include "data/records/timers/timer_clip.h"
#include "platform/ads/banner_ad.h"
#include "platform/ports.h"
#include "platform/purchase/pay_logic.h"
#include "platform/purchase/shop_json.h"
#include "shop/newbie_pack.h"
#include "shop/no_ad_offer.h"
#include "shop_fixture.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/text/ui_text_base.h"

namespace larder::testing {
namespace {

// Every test starts with a fresh game, prepares the local store's answer through nextAnswer or
// answers its sheet by hand, and reads the result from records, coins and open dialogs. Time moves
// in two steps: Clock().Advance jumps ahead, then Seconds or Frames runs the game so that it can
// react to the jump. Start builds the app again over the same folder, so saved records survive
// while pointers into the old app do not.
class OffersTest : public ShopFixture {
 protected:
  // Returns -1 when no period was ever recorded, which can't be mistaken for a time near 604800.
  // The record is looked up on each call, so nothing is held over a restart.
  static double SevenDaysLeft() {
    auto clip = RecordMgr::Ins()->timeRecords->GetRecords(KeyWords::Tol_No_Banner_Interstitial_7D);
    return clip ? clip->GetLeftTime() : -1;
  }
  // The tests use the pointer only as a yes or no; null means no such node was found.
  engine::Node* Shown(const std::string& name) { return app->Find(name); }
};

TEST_F(OffersTest, TheSevenDayOfferRestartsItsPeriodAndShowsTheTimeLeft) {
  auto* dialog = UIBuyNoADDialog::Open();
  ASSERT_NE(dialog, nullptr);
  app->Seconds(0.6f);
  EXPECT_TRUE(Shown("seven_days"));
  EXPECT_FALSE(Shown("running"));
  EXPECT_EQ(dialog->priceText7D->Shown(), "$2.99") << "the price the store reported";

  // Seven days are 604800 seconds. A day passes after the first purchase, leaving about 518400, so
  // a second purchase that added up would read 1123200 and one that was ignored 518400. The
  // tolerance of 2 rejects both and still allows for the half second run.
  for (int purchase = 0; purchase < 2; ++purchase) {
    Store().nextAnswer = LocalStore::Answer::Complete;
    dialog->On7DayButtonClick();
    app->Seconds(0.5f);
    EXPECT_NEAR(SevenDaysLeft(), 604800, 2) << "a second purchase restarts the seven days";
    EXPECT_TRUE(Shown("running"));
    app->Clock().Advance(86400);
  }
  UIDialogMgr::Ins()->CloseAllDialog();
  app->Seconds(1);
  UIBuyNoADDialog::Open();
  app->Seconds(0.6f);
  EXPECT_TRUE(Shown("running")) << "reopened while the period runs";
  UIDialogMgr::Ins()->CloseAllDialog();
  // One day has gone since the second purchase, so about six are left and eight more pass the end.
  app->Clock().Advance(8 * 86400);
  app->Seconds(1);
  UIBuyNoADDialog::Open();
  app->Seconds(0.6f);
  EXPECT_TRUE(Shown("seven_days")) << "reopened after it ended";
}

TEST_F(OffersTest, ASevenDayPurchaseCompletedAfterARestartStillGrants) {
  PayLogic* pay = PayLogic::Ins();
  ASSERT_NE(pay, nullptr);
  // The grant goes by the store's product id, with no dialog open and no request made in this run.
  EXPECT_TRUE(pay->GrantWithoutRequest("larder.no_banner_7d"));
  EXPECT_NEAR(SevenDaysLeft(), 604800, 2);
  Start();
  EXPECT_NEAR(SevenDaysLeft(), 604800 - 1, 3) << "the period is saved";
}

TEST_F(OffersTest, TheRemoveAdsOfferGrantsAndItsSlotsGo) {
  engine::Node& hud = app->Screen().AddUiChild("hud");
  UINoADItem& item = BuildNoADItem(hud);
  app->World().Batch([&] { BuildNoADSlot(app->Screen()); });
  app->Frames(2);
  // The argument alone switches the item here, as nothing has been bought yet.
  item.UpdateUI(false);
  EXPECT_FALSE(item.Host().ActiveSelf()) << "level 1 and collect levels";
  item.UpdateUI(true);
  EXPECT_TRUE(item.Host().ActiveSelf());
  EXPECT_TRUE(Shown("no_ads"));

  auto* dialog = UIBuyNoADDialog::Open();
  app->Seconds(0.6f);
  Store().nextAnswer = LocalStore::Answer::Complete;
  dialog->OnClickBuyButton();
  app->Seconds(1);
  EXPECT_EQ(Count("tol_10"), 1);
  EXPECT_TRUE(RecordMgr::Ins()->HasNoAD());
  EXPECT_FALSE(item.Host().ActiveSelf());
  EXPECT_EQ(app->World().FindObjectOfType<UIMainSceneNoADSlot>(), nullptr) << "the home slot switched off";
  // The exact list also shows that the offer dialog has closed and only the prize pop-up is left.
  EXPECT_EQ(UIDialogMgr::Ins()->OpenNicknames(), std::vector<std::string>{"0010"});
}

TEST_F(OffersTest, TheStarterPackShowsForItsWindowAndUntilBought) {
  NewbiePackMainSceneLogic* logic = nullptr;
  app->World().Batch([&] { logic = &BuildNewbiePackIcon(app->Screen()); });
  app->Frames(3);
  engine::Node& icon = logic->iconObject->Host();
  EXPECT_TRUE(icon.ActiveSelf());
  app->Clock().Advance(71 * 3600);
  app->Seconds(1.2f);
  EXPECT_TRUE(icon.ActiveSelf());
  // 71 and 2 hours make 73, one past the 72-hour window; the check before it stood one hour
  // inside.
  app->Clock().Advance(2 * 3600);
  app->Seconds(1.2f);
  EXPECT_FALSE(icon.ActiveSelf()) << "72 hours after the first start";

  // The new app is given the same start time, so the clock is back inside the window, while the
  // folder keeps its data. The icon has to be built again because the old one went with the old
  // app.
  Start();
  app->World().Batch([&] { logic = &BuildNewbiePackIcon(app->Screen()); });
  app->Frames(3);
  NewbiePackDialog* dialog = NewbiePackDialog::Open();
  app->Seconds(0.6f);
  Store().nextAnswer = LocalStore::Answer::Complete;
  dialog->OnClickBuyButton();
  app->Seconds(1);
  // The 500 coins of a new game plus the pack's 1000.
  EXPECT_EQ(Coins(), 1500);
  EXPECT_FALSE(logic->iconObject->Host().ActiveSelf());
  EXPECT_EQ(UIDialogMgr::Ins()->OpenNicknames(), std::vector<std::string>{"0010"});
}

TEST_F(OffersTest, TheStarterPackDialogSellsNothingOnceItsWindowHasEnded) {
  // Open a minute before the end, then let the clock run past it: the dialog goes with the offer.
  app->Clock().Advance(72 * 3600 - 60);
  NewbiePackDialog* dialog = NewbiePackDialog::Open();
  ASSERT_NE(dialog, nullptr);
  app->Seconds(0.6f);
  // 120 seconds from a minute before the end is a minute after it.
  app->Clock().Advance(120);
  app->Seconds(1.5f);
  EXPECT_TRUE(UIDialogMgr::Ins()->OpenNicknames().empty()) << "the offer ended while its dialog was open";

  // Opened after the end (no home icon leads there, but a jump of the clock or a developer scene can), the
  // buy button takes the dialog away and the store is never asked.
  dialog = NewbiePackDialog::Open();
  ASSERT_NE(dialog, nullptr);
  app->Seconds(0.6f);
  // A completed answer stands ready, so a request that did reach the store would show up as 1000
  // more coins.
  Store().nextAnswer = LocalStore::Answer::Complete;
  dialog->OnClickBuyButton();
  app->Seconds(1.5f);
  EXPECT_EQ(Coins(), 500) << "nothing was sold";
  EXPECT_FALSE(ShopJson::GetShopJson("3")->HasPurchased());
  EXPECT_TRUE(UIDialogMgr::Ins()->OpenNicknames().empty());
}

TEST_F(OffersTest, AStarterPackBoughtJustBeforeTheEndStillShowsWhatItGave) {
  app->Clock().Advance(72 * 3600 - 60);
  NewbiePackDialog* dialog = NewbiePackDialog::Open();
  ASSERT_NE(dialog, nullptr);
  app->Seconds(0.6f);
  // No nextAnswer is set here, so the sheet stays open until AnswerSheet, and the window can end
  // in between.
  dialog->OnClickBuyButton();  // the store's sheet opens
  app->Seconds(0.6f);
  app->Clock().Advance(120);
  app->Seconds(1.5f);
  // In the test above the same jump empties this list; here the open request must keep one dialog
  // in it.
  EXPECT_EQ(UIDialogMgr::Ins()->OpenNicknames(), std::vector<std::string>{"8900"}) << "the purchase is still open";
  ASSERT_TRUE(Store().SheetOpen());
  Store().AnswerSheet(LocalStore::Answer::Complete);  // the sheet's buy button
  app->Seconds(1.5f);
  EXPECT_EQ(Coins(), 1500);
  EXPECT_EQ(UIDialogMgr::Ins()->OpenNicknames(), std::vector<std::string>{"0010"});
}

TEST_F(OffersTest, EachSimulationAnswersItsOwnRequestOnce) {
  int firstDone = 0, firstCancelled = 0, secondDone = 0, secondCancelled = 0;
  auto& open = PlatformLinks::Of(app->World()).openSimulation;
  ASSERT_TRUE(open);
  // Both requests are made before a frame runs, so the second has to wait with its own callbacks.
  // These capture the counters by reference, so both must be answered before the test returns.
  open({.kind = SimulationRequest::Kind::Video,
        .title = "event_page : free_coin",
        .placement = "free_coin",
        .OnFinishAction = [&] { ++firstDone; },
        .OnCancelAction = [&] { ++firstCancelled; }});
  open({.kind = SimulationRequest::Kind::Purchase,
        .title = "SKU : larder.coins_s",
        .OnFinishAction = [&] { ++secondDone; },
        .OnCancelAction = [&] { ++secondCancelled; }});
  app->Seconds(0.6f);
  auto texts = app->Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "event_page : free_coin"), texts.end());
  ASSERT_TRUE(app->Tap("ok"));
  // A second tap at once, whose result is not checked: it must neither finish the first request
  // twice nor answer the second.
  app->Tap("ok");
  app->Seconds(1);
  EXPECT_EQ(firstDone, 1);
  EXPECT_EQ(firstCancelled, 0);
  EXPECT_EQ(secondDone + secondCancelled, 0) << "the second waits for its own dialog";
  texts = app->Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "SKU : larder.coins_s"), texts.end());
  ASSERT_TRUE(app->Tap("close"));
  app->Seconds(1);
  EXPECT_EQ(secondDone, 0);
  EXPECT_EQ(secondCancelled, 1);
  EXPECT_TRUE(UIDialogMgr::Ins()->OpenNicknames().empty());
  const auto events = Events("ads_video");
  int completed = 0;
  // Each event is a whole JSON line, so a text search is enough. A double finish would count 2
  // here.
  for (const auto& e : events) completed += e.find("complete_ad") != std::string::npos ? 1 : 0;
  EXPECT_EQ(completed, 1) << "videos only";
}

}  // namespace
}  // namespace larder::testing

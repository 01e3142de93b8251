// The shop list against the real tables and records: which tiles show, where the list scrolls, the random bar,
// the purchase button's looks, and buying from a tile (once, also when the store repeats itself; nothing on a
// cancel or failure; kept over a restart).
#include <optional>

#include "data/records/record_env.h"
#include "engine/canvas/scroll_rect.h"
#include "platform/ads/video_ad.h"
#include "platform/purchase/shop_json.h"
#include "shop/shop_dialog.h"
#include "shop/shop_item_parts.h"
#include "shop/shop_page.h"
#include "shop/ui_shop_item_bar.h"
#include "shop/ui_shop_item_pack.h"
#include "shop_fixture.h"
#include "ui/dialogs/ui_dialog.h"
#include "ui/dialogs/ui_dialog_adapter.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/states/game_object_state.h"
#include "ui/text/ui_text_base.h"

namespace larder::testing {
namespace {

// The tests share a shop page that is built on first use and looked up by row number. A purchase
// is made in one of two ways: Buy writes the record and raises the row's event without the store,
// while a tile's OnBuyClick goes through the store and its answer. Page state lasts as long as the
// app, so a test that restarts the game resets page first and lets Page build a new one. Several
// tests also build rows, bars or buttons by hand to reach cases the real list does not offer.
class ShopTest : public ShopFixture {
 protected:
  // Later calls return the same page, so it is free to call in a loop. The three frames let the
  // tiles set themselves up.
  ShopPage& Page() {
    if (!page) {
      app->World().Batch([&] { page.emplace(BuildShopPage(app->Screen())); });
      app->Frames(3);
    }
    return *page;
  }
  // Takes the bare row number such as "4", while the purchase and count records use the longer id
  // "ShopJson4". Null when no tile has the row.
  UIShopItemPack* Tile(const std::string& row) {
    for (auto& t : Page().shop.shopItemPacks) {
      if (t && t->shopJsonId == row) return t.Get();
    }
    return nullptr;
  }
  // The record is written before the event is raised, so listeners that read it already find the
  // purchase.
  static void Buy(std::string_view row) {
    ShopJson* json = ShopJson::GetShopJson(row);
    RecordMgr::Ins()->purchaseRecords->AddPurchase(json->GetID());
    json->GetOnStateChangedEvent().Invoke();
  }
  // Must be reset before Start, or Page would hand out tiles of the app that has gone.
  std::optional<ShopPage> page;
};

TEST_F(ShopTest, TilesHideByTheirRowsRule) {
  // These rows are made by hand, so the rule is tested apart from the tables. The second is a copy
  // of the first with only its id and rule changed.
  ShopJson once;
  once.id = "t1";
  once.con = ShopJson::Once;
  ShopJson hide = once;
  hide.id = "t2";
  hide.con = ShopJson::HideWhenBought;
  ShopJson timed;
  timed.id = "t3";
  timed.time_limited = 48;
  EXPECT_FALSE(UIShopItemPack::IsHidden(once, true));
  RecordMgr::Ins()->purchaseRecords->AddPurchase(once.GetID());
  RecordMgr::Ins()->purchaseRecords->AddPurchase(hide.GetID());
  EXPECT_TRUE(UIShopItemPack::IsHidden(once, true));
  EXPECT_FALSE(UIShopItemPack::IsHidden(once, false)) << "a bought once-only row hides only with autoHide";
  EXPECT_TRUE(UIShopItemPack::IsHidden(hide, false));
  EXPECT_FALSE(UIShopItemPack::IsHidden(timed, false));
  // 47 hours lie inside the row's 48; the 2 added below make 49 and pass the end.
  app->Clock().Advance(47 * 3600);
  EXPECT_FALSE(UIShopItemPack::IsHidden(timed, false));
  app->Clock().Advance(2 * 3600);
  EXPECT_TRUE(UIShopItemPack::IsHidden(timed, false));
}

TEST_F(ShopTest, EverySectionShowsItsTilesWithPricesAndArt) {
  Page();
  for (int section = 1; section <= 10; ++section) {
    EXPECT_NE(Page().shop.JumpTarget(static_cast<ShopTypeEnum>(section)), nullptr) << section;
  }
  const auto texts = app->Texts();
  for (const char* shown : {"$4.99", "$3.99", "$1.99", "$0.99", "$19.99", "Free", "Coin packs", "Starter pack"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), shown), texts.end()) << shown;
  }
  // The exquisite section's random bar keeps three of its four packs.
  int shown = 0;
  // The bar chooses at random, so only the number of tiles left on can be checked, not which ones.
  for (const char* row : {"14", "15", "16", "7"}) shown += Tile(row)->Host().ActiveSelf() ? 1 : 0;
  EXPECT_EQ(shown, 3);
}

TEST_F(ShopTest, JumpsToASectionAndToTheThirdBuyableTile) {
  ShopDialog& shop = Page().shop;
  EXPECT_EQ(shop.JumpTarget(ShopTypeEnum::金币礼包), Tile("18")) << "the last of the gold tiles";
  EXPECT_EQ(shop.JumpTarget(ShopTypeEnum::入门礼包), Tile("3"));
  EXPECT_EQ(shop.JumpTarget(ShopTypeEnum::鲜花礼包), nullptr);
  EXPECT_EQ(shop.AnyCanBuyTarget(), Tile("8")) << "pass, no-ads, then the time-limited pack";
  shop.JumpTo(ShopTypeEnum::金币礼包);
  // 0 is the bottom of the list, where the gold tiles stand.
  EXPECT_LT(shop.scrollRect->VerticalNormalizedPosition(), 0.05f);
  const float before = shop.scrollRect->VerticalNormalizedPosition();
  shop.JumpTo(ShopTypeEnum::鲜花礼包);
  EXPECT_EQ(shop.scrollRect->VerticalNormalizedPosition(), before) << "a section without tiles leaves the list";
}

TEST_F(ShopTest, ABoughtOnceOnlyPackLeavesTheList) {
  ShopDialog& shop = Page().shop;
  Buy("2");
  Buy("8");
  app->Frames(2);
  EXPECT_FALSE(Tile("2")->Host().ActiveSelf());
  EXPECT_TRUE(Tile("8")->Host().ActiveSelf()) << "the time-limited tile shows it was bought";
  // Row 2 is hidden and row 8 is still shown but bought, so neither counts. The third buyable tile
  // moves on from row 8 to row 11.
  EXPECT_EQ(shop.AnyCanBuyTarget(), Tile("11")) << "pass, starter, then the value pack";
}

// The limited pack's window has run out; the preferences that said so were then lost. The window's own timer
// still says it: the tile stays away rather than opening a new window.
TEST_F(ShopTest, ALimitedPackWhoseWindowRanOutStaysAwayWhenThePreferencesAreLost) {
  auto& timers = *RecordMgr::Ins()->timeRecords;
  // The timer ended an hour ago and is written before the page is built, because showing the
  // limited tile is what would open a window.
  timers.AddRecord(UITimeLimitPackLogic::TimeLimitKey, RecordEnv::Now().AddSeconds(-3600));
  // Makes sure the case is the intended one: the timer exists while the preference of the same key
  // does not.
  ASSERT_FALSE(app->World().Preferences().HasKey(UITimeLimitPackLogic::TimeLimitKey));
  Page();
  EXPECT_FALSE(Tile("8")->Host().ActiveSelf());
  // Still expired after the page was shown, so no new window was written over the old one.
  EXPECT_TRUE(timers.GetRecords(UITimeLimitPackLogic::TimeLimitKey)->IsExpired());
}

TEST_F(ShopTest, TheRandomBarKeepsAtMostItsCountOfBuyableTiles) {
  // Five buyable tiles are more than the bar's count of three and must be cut to 3; two are fewer
  // and must both stay. The bought tile is extra in each round and must never fill a place.
  for (const int buyable : {5, 2}) {
    engine::Node& bar = app->Screen().AddUiChild("bar");
    std::vector<engine::Ref<UIShopItemPack>> tiles;
    const std::vector<std::string> rows{"4", "5", "6", "18", "11"};
    for (int i = 0; i < buyable; ++i) {
      auto& tile = bar.AddUiChild("tile").Add<UIShopItemPack>();
      tile.shopJsonId = rows[static_cast<size_t>(i)];
      tiles.emplace_back(&tile);
    }
    // The second round records the purchase again, which changes nothing here: the row only has to
    // be bought.
    Buy("2");
    auto& bought = bar.AddUiChild("bought").Add<UIShopItemPack>();
    bought.shopJsonId = "2";
    tiles.emplace_back(&bought);
    auto& choose = bar.Add<UIShopItemBar>();
    choose.itemPacks = tiles;
    // Called directly, before any frame runs, so the result comes from the tiles exactly as listed
    // above.
    choose.Choose();
    int on = 0;
    for (auto& t : tiles) on += t->Host().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(on, std::min(buyable, 3));
    EXPECT_FALSE(bought.Host().ActiveSelf());
    // The bar is removed and a frame is run, so the next round starts without its tiles.
    app->World().Destroy(bar);
    app->Frames(1);
  }
}

TEST_F(ShopTest, TheTimeLimitedTextCountsDaysAndHours) {
  // 277259 seconds hold 3 whole days, leaving 18059, which hold 5 whole hours; the last 59 seconds
  // are dropped.
  EXPECT_EQ(UITimeLimitPackLogic::FillDaysHours("[val1]d [val2]h left", 3 * 86400 + 5 * 3600 + 59), "3d 5h left");
  // A time already past counts as zero instead of giving negative numbers.
  EXPECT_EQ(UITimeLimitPackLogic::FillDaysHours("[val1]/[val2]", -5), "0/0");
  Page();
  EXPECT_TRUE(Tile("8")->Host().ActiveSelf());
  // One second more than seven days after the page first showed the tile.
  app->Clock().Advance(7 * 86400 + 1);
  app->Seconds(1.2f);
  EXPECT_FALSE(Tile("8")->Host().ActiveSelf()) << "its seven days began with the first display";
}

TEST_F(ShopTest, TheArrowShowsOnceAtTheTopAndNeverWithTheRedPoint) {
  ShopArrow& arrow = Page().arrow;
  engine::Node& shown = *arrow.arrow;
  EXPECT_TRUE(arrow.hasADRedPoint) << "free coins can be watched";
  // The red point starts out on and would keep the arrow hidden, so it is cleared before the
  // scrolling is tried.
  arrow.SetADGoldRedPoint(false);
  arrow.OnScrollChanged(0.99f);
  EXPECT_TRUE(shown.ActiveSelf());
  arrow.OnScrollChanged(0.5f);
  EXPECT_FALSE(shown.ActiveSelf());
  arrow.OnScrollChanged(0.99f);
  EXPECT_FALSE(shown.ActiveSelf()) << "once per visit";
  // With the count reset the arrow could show again, so the red point alone must be what holds it
  // back in the last check.
  arrow.ResetShowCount();
  arrow.SetADGoldRedPoint(true);
  arrow.OnScrollChanged(0.99f);
  EXPECT_FALSE(shown.ActiveSelf());
}

TEST_F(ShopTest, AVideoPackShowsWhetherItCanBeWatched) {
  // A daily video row other than "10", and "10" itself at the shared cap.
  ShopJson daily;
  daily.id = "99";
  daily.type = ShopJson::Video;
  daily.con = ShopJson::DailyLimited;
  // One view a day, so the single AddCount(1) below already reaches the maximum.
  daily.dsm = 1;
  struct Case {
    ShopJson* row;
    const char* what;
    ObjectState state;
    // How often the purchased event is expected. At the shared cap the button closes without
    // raising it, while the daily row at its own maximum raises it once.
    int purchased;
  };
  auto counter = [](ShopJson& row) {
    return RecordMgr::Ins()->dailyCountRecords->GetDailyCountData(row.GetID(), true);
  };
  ShopJson* ten = ShopJson::GetShopJson("10");
  const std::vector<Case> cases{{ten, "free coins", ObjectState::AD, 0},
                                {&daily, "daily row at its maximum", ObjectState::Close, 1},
                                {ten, "free coins at the shared cap", ObjectState::Close, 0}};
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    // The counts are added as the loop goes and stay, so the order of the cases matters: "10" has
    // to be tried unwatched before its five views are used up.
    if (i == 1) counter(daily)->AddCount(1);
    if (i == 2) counter(*ten)->AddCount(5);
    engine::Node& node = app->Screen().AddUiChild("video_pack");
    auto& states = node.Add<GameObjectState>();
    std::map<ObjectState, engine::Node*> looks;
    for (ObjectState s : {ObjectState::Open, ObjectState::AD, ObjectState::Close}) {
      looks[s] = &node.AddUiChild("look");
      // Each look starts switched off, so one that is on afterwards was switched on by UpdateUI.
      looks[s]->SetActive(false);
      states.objectMarks.push_back({s, {looks[s]}, {}});
    }
    auto& button = node.Add<UIShopPurchaseButton>();
    button.states = &states;
    int enabled = 0, purchased = 0;
    // The listeners are added before the single UpdateUI, and the counts are compared exactly, so
    // an event raised twice fails as well.
    button.OnIsBuyEnabledEvent.AddListener([&] { ++enabled; });
    button.OnIsPurchasedEvent.AddListener([&] { ++purchased; });
    button.shopJson = c.row;
    button.UpdateUI();
    EXPECT_TRUE(looks[c.state]->ActiveSelf()) << c.what;
    EXPECT_EQ(purchased, c.purchased) << c.what;
    EXPECT_EQ(enabled, c.state == ObjectState::AD ? 1 : 0) << c.what;
    app->World().Destroy(node);
    app->Frames(1);
  }
}

TEST_F(ShopTest, TheFreeCoinsSayWhyTheyAreClosedAndOpenAgainAtMidnight) {
  UIShopItemPack* free = Tile("10");
  ASSERT_NE(free, nullptr);
  auto* button = free->Host().GetInChildren<UIShopPurchaseButton>();
  ASSERT_NE(button, nullptr);
  engine::Node* soldOut = free->Host().FindDeep("soldout");
  ASSERT_NE(soldOut, nullptr);
  VideoAd* video = VideoAd::Ins();
  ASSERT_NE(video, nullptr);

  // The two debug switches together make the ad source report that it has no video, whatever it
  // would report otherwise.
  video->isDebug = true;
  video->isDebugHasVideo = false;
  button->UpdateUI();
  EXPECT_TRUE(soldOut->ActiveSelf());
  EXPECT_EQ(button->closeText->Shown(), "No video yet") << "nothing to watch is not sold out";
  video->isDebug = false;
  button->UpdateUI();
  EXPECT_FALSE(soldOut->ActiveSelf());

  // The record is kept under the full id, not the row number that Tile takes.
  RecordMgr::Ins()->dailyCountRecords->GetDailyCountData("ShopJson10", true)->AddCount(5);
  button->UpdateUI();
  EXPECT_TRUE(soldOut->ActiveSelf());
  EXPECT_EQ(button->closeText->Shown(), "Sold out");
  // Both reasons to be closed now hold at once, and the used-up views must decide the text.
  video->isDebug = true;
  button->UpdateUI();
  EXPECT_EQ(button->closeText->Shown(), "Sold out") << "the day's views are used, whether or not a video is ready";
  // Switched off before midnight, since a missing video would keep the tile closed even with a new
  // day's views.
  video->isDebug = false;
  button->UpdateUI();
  // The shop stays open over midnight (10:00 plus 14 hours): no event comes, the tile opens by itself.
  app->Clock().Advance(13.9 * 3600);
  // 13.9 hours after 10:00 is 23:54 and the next jump leads to 00:06. UpdateUI is not called after
  // either of them.
  app->Frames(2);
  EXPECT_TRUE(soldOut->ActiveSelf());
  app->Clock().Advance(0.2 * 3600);
  app->Frames(2);
  EXPECT_FALSE(soldOut->ActiveSelf()) << "a new day's views";
}

TEST_F(ShopTest, APackGrantsOnceHoweverTheStoreAnswers) {
  struct Case {
    const char* what;
    LocalStore::Answer answer;
    int repeat;
    int coins;
  };
  // The cases run one after another in the same game, so coins is a running total: 500 at the
  // start, unchanged by the first three, then 500 more from the pack. With repeat at 2 the last
  // answer is delivered three times; granting each would give 2000.
  const std::vector<Case> cases{{"cancelled", LocalStore::Answer::Cancel, 0, 500},
                                {"failed", LocalStore::Answer::Fail, 0, 500},
                                {"store error", LocalStore::Answer::Error, 0, 500},
                                {"completed three times over", LocalStore::Answer::Complete, 2, 1000}};
  for (const Case& c : cases) {
    Store().nextAnswer = c.answer;
    // Set before the click, so that this purchase's answer is already repeated as the case asks.
    Deliveries::Of(app->World()).faults.repeat = c.repeat;
    Page();
    Tile("4")->OnBuyClick();
    app->Seconds(1);
    EXPECT_EQ(Coins(), c.coins) << c.what;
  }
  // One purchase for the whole loop: the three that did not complete left no count, and the
  // repeats added none.
  EXPECT_EQ(RecordMgr::Ins()->purchaseRecords->GetPurchase("ShopJson4", false)->buyCount, 1);
  EXPECT_EQ(UIDialogMgr::Ins()->OpenNicknames(), std::vector<std::string>{"0010"}) << "one pop-up shows the coins";
  // The page belongs to the app that Start is about to replace, so it is dropped first. The folder
  // stays, and the coins are read back from it.
  page.reset();
  Start();
  EXPECT_EQ(Coins(), 1000) << "kept over a restart";
}

TEST_F(ShopTest, TheDialogOpensAtItsSectionWithItsCloseButton) {
  // Opened through the dialog itself, not through Page, so the section, the close button and the
  // source all come from these arguments.
  ShopDialog* shop = ShopDialog::Open(ShopTypeEnum::金币礼包, false, "test");
  ASSERT_NE(shop, nullptr);
  app->Seconds(1);
  EXPECT_TRUE(shop->closeButton->ActiveSelf());
  EXPECT_EQ(ShopDialog::shop_source, "test");
  EXPECT_LT(shop->scrollRect->VerticalNormalizedPosition(), 0.05f);
  // Row 18 is the last gold tile, the one this section jumps to.
  EXPECT_TRUE(app->Tap("buy_18"));
  EXPECT_TRUE(Store().SheetOpen());
  Store().AnswerSheet(LocalStore::Answer::Cancel);
  app->Seconds(0.5f);
  EXPECT_EQ(Coins(), 500);
  // The flag is static and outlives the dialog, so if it stayed set it would carry over to the
  // next one opened.
  EXPECT_FALSE(ShopDialog::isShowCloseDialog) << "the flag is taken by the dialog that opened";
}

TEST_F(ShopTest, APassPackOpensThePassDialogWhereThereIsOne) {
  Page();
  Tile("1")->OnBuyClick();
  app->Seconds(0.3f);
  EXPECT_TRUE(Store().SheetOpen()) << "without the pass dialog the tile sells the pass itself";
  // Ends the open purchase before the game is started again with another list of dialogs.
  Store().AnswerSheet(LocalStore::Answer::Cancel);
  page.reset();
  // A bare dialog is enough, as only its being opened is checked; the number before the space in
  // its name is its nickname. It has to be listed before Start, which reads extraDialogs.
  extraDialogs = {{"0015 PassDetailDialog", [](engine::Node& root) {
                     root.Stretch();
                     root.Add<UIDialog>();
                     root.Add<UIDialogAdapter>();
                   }}};
  Start();
  Tile("1")->OnBuyClick();
  app->Seconds(0.3f);
  // With the dialog listed, the same click must open it and leave the store unasked.
  EXPECT_FALSE(Store().SheetOpen());
  EXPECT_EQ(UIDialogMgr::Ins()->OpenNicknames(), std::vector<std::string>{"0015"});
}

}  // namespace
}  // namespace larder::testing

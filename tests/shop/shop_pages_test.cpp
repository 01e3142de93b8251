// The second shop page set against the real tables and records: every tile set up from its row, the buy states
// (buyable, not buyable, a video row), buying from each kind of tile and the pop-up it shows, the free coins
// opening again at midnight, the section scroller, the pager and the page controller.
#include <optional>
#include <string>

#include "engine/canvas/scroll_rect.h"
#include "engine/log.h"
#include "platform/purchase/shop_json.h"
#include "shop/shop_item.h"
#include "shop/shop_page_controls.h"
#include "shop/shop_page_set.h"
#include "shop_fixture.h"
#include "ui/dialogs/ui_dialog.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/states/node_state_config.h"
#include "ui/text/ui_text_base.h"

namespace larder::testing {
namespace {

// The tests work on one page set, built on first use and then shared by the helpers: Item finds a
// tile by its id, Buy sends its purchase through the store, and StateOf reads the look it ends in.
// In these checks state 0 is buyable, 1 is closed and 2 is a video to watch. The set refers to
// nodes of the running app, so a test that called Start again would first have to drop it.
class ShopPagesTest : public ShopFixture {
 protected:
  // Start reads extraDialogs while it builds the app, so the single-prize pop-up must be listed
  // before that call.
  void SetUp() override {
    extraDialogs = {PrizeDialogSingleTemplate()};
    Start();
  }
  // Builds the set once, inside one batch, then runs half a second so the tiles can fill
  // themselves before a test reads them.
  ShopPageSet& Set() {
    if (!set) {
      app->World().Batch([&] { set.emplace(BuildShopPageSet(app->Screen())); });
      app->Seconds(0.5f);
    }
    return *set;
  }
  // Null has two causes: no tile carries the id, or the tile that does is not a T.
  template <class T = ShopItem>
  T* Item(const std::string& id) {
    for (auto& item : Set().tiles.shopItems) {
      if (item && item->shopItemId == id) return dynamic_cast<T*>(item.Get());
    }
    return nullptr;
  }
  // -1 stands for a missing state node, so it never equals one of the expected 0, 1 and 2.
  static int StateOf(const engine::Ref<NodeStateSingleConfig>& state) { return state ? state->stateidx : -1; }
  std::vector<std::string> Open() const { return UIDialogMgr::Ins()->OpenNicknames(); }
  // The answer has to be set before the click; the second that follows leaves time for it to
  // arrive and for the pop-up to open.
  void Buy(ShopItem& item) {
    Store().nextAnswer = LocalStore::Answer::Complete;
    item.OnBuyClick();
    app->Seconds(1);
  }
  // Clears the pop-up between purchases, so that the next Open lists only what the next one
  // showed.
  void CloseAll() {
    UIDialogMgr::Ins()->CloseAllDialog();
    app->Seconds(1);
  }
  // Empty until Set is called, since building needs a running app. As a member of the derived
  // class it is destroyed before the fixture's app.
  std::optional<ShopPageSet> set;
};

TEST_F(ShopPagesTest, EveryTileShowsItsRow) {
  ASSERT_EQ(Set().tiles.shopItems.size(), 14u);
  for (auto& item : Set().tiles.shopItems) {
    ASSERT_TRUE(item);
    EXPECT_NE(item->shopJson, nullptr) << item->shopItemId;
    EXPECT_TRUE(item->Host().ActiveSelf()) << item->shopItemId;
  }
  auto* value = Item<ShopGiftPackItem3>("ShopJson11");
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->costText->Shown(), "$1.99");
  EXPECT_EQ(value->goldText->Shown(), "1200");
  // Gold has its own text, so the prize list holds one child for each of the other rewards.
  EXPECT_EQ(value->prizeParent->ChildCount(), value->shopJson->GetTolWithOutGold().size());
  EXPECT_EQ(StateOf(value->buyState), 0);
  auto* coins = Item<ShopGoldPackItem>("ShopJson4");
  EXPECT_EQ(coins->prizeText->Shown(), "X500");
  EXPECT_EQ(StateOf(coins->buyState), 0) << "a store row";
  EXPECT_EQ(StateOf(Item<ShopGoldPackItem>("ShopJson10")->buyState), 2) << "a video row";
  auto* vip = Item<ShopVipItem>("ShopJson2");
  EXPECT_EQ(vip->costText->Shown(), "$3.99");
  EXPECT_EQ(vip->prizeText->Shown(), "1");
}

TEST_F(ShopPagesTest, EachKindOfTileBuysItsRowAndShowsWhatItGave) {
  auto* starter = Item<ShopGiftPackItem1>("ShopJson3");
  Buy(*starter);
  EXPECT_EQ(Coins(), 1500);
  EXPECT_EQ(Open(), std::vector<std::string>{"0010"}) << "a gift pack shows its whole list";
  EXPECT_EQ(StateOf(starter->buyState), 1) << "bought once, gone for good";
  CloseAll();

  auto* vip = Item<ShopVipItem>("ShopJson2");
  Buy(*vip);
  EXPECT_TRUE(RecordMgr::Ins()->HasNoAD());
  EXPECT_EQ(Open(), std::vector<std::string>{"0011"}) << "the VIP tile shows its one reward";
  EXPECT_EQ(StateOf(vip->buyState), 1);
  CloseAll();

  auto* coins = Item<ShopGoldPackItem>("ShopJson5");
  // Taken here so the check depends only on this tile's 2800, not on what the earlier purchases
  // gave.
  const int before = Coins();
  Buy(*coins);
  EXPECT_EQ(Coins(), before + 2800);
  EXPECT_EQ(Open(), std::vector<std::string>{"0011"});
  EXPECT_EQ(StateOf(coins->buyState), 0) << "coins can be bought again";
  CloseAll();

  // Bought elsewhere: the gift-pack tiles hear the purchase record; the gold-pack tile does not need to.
  auto* limited = Item<ShopGiftPackItem2>("ShopJson8");
  // Only the record is written: no click, no store and no UpdateUI, so the tile has to refresh by
  // itself.
  RecordMgr::Ins()->purchaseRecords->AddPurchase("ShopJson8");
  app->Frames(2);
  EXPECT_EQ(StateOf(limited->buyState), 1);
}

TEST_F(ShopPagesTest, TheFreeCoinsCloseAtTheirDailyMaximumAndOpenAgainAtMidnight) {
  auto* free = Item<ShopGoldPackItem>("ShopJson10");
  ASSERT_NE(free, nullptr);
  auto counter = RecordMgr::Ins()->dailyCountRecords->GetDailyCountData("ShopJson10", true);
  // Five views reach the daily maximum; the tile is then refreshed by hand.
  counter->AddCount(5);
  free->UpdateUI();
  EXPECT_EQ(StateOf(free->buyState), 1);
  // 2026-01-05 10:00 plus 14 hours is the next midnight; the page stays open meanwhile.
  app->Clock().Advance(13.9 * 3600);
  app->Frames(2);
  EXPECT_EQ(StateOf(free->buyState), 1);
  app->Clock().Advance(0.2 * 3600);
  app->Frames(2);
  EXPECT_EQ(StateOf(free->buyState), 2);
}

TEST_F(ShopPagesTest, TheScrollerJumpsToASectionAndThePagerKeepsItsTab) {
  MainSceneShopUI& page = Set().page;
  EXPECT_EQ(MainSceneShopUI::Ins(), &page);
  ASSERT_NE(page.JumpTarget(ShopTypeEnum::金币礼包), nullptr);
  EXPECT_EQ(page.JumpTarget(ShopTypeEnum::鲜花礼包), nullptr);
  page.JumpTo(ShopTypeEnum::金币礼包);
  app->Frames(2);
  // The position runs from 1 at the top to 0 at the bottom.
  const float atCoins = page.scrollRect->VerticalNormalizedPosition();
  EXPECT_LT(atCoins, 0.5f) << "the gold packs stand at the bottom";
  page.JumpTo(ShopTypeEnum::鲜花礼包);
  app->Frames(2);
  EXPECT_FLOAT_EQ(page.scrollRect->VerticalNormalizedPosition(), atCoins) << "no such section: nothing moves";
  // The requested section is remembered even though it has no tiles and the list stayed where it
  // was.
  EXPECT_EQ(page.selkey, ShopTypeEnum::鲜花礼包);

  ScrollTabCtrl& pager = Set().tabs;
  EXPECT_EQ(pager.mTargetIdx, 2) << "the shop tab is chosen on the first frame";
  pager.OnButtonClick(1);
  app->Frames(2);
  EXPECT_EQ(pager.mTargetIdx, 1);
  // The pager's click also moves the page, so the chosen tab and the page's section change
  // together.
  EXPECT_EQ(page.selkey, ShopTypeEnum::冬日通行证);
  EXPECT_GT(page.scrollRect->VerticalNormalizedPosition(), 0.95f) << "back at the pass";
}

TEST_F(ShopPagesTest, ThePageShowsTheTilesItIsGivenAndATileWithoutARowStaysEmpty) {
  ActivityPageCtrl& tiles = Set().tiles;
  // Taken before pop_back, because the tile leaves the list of shown tiles but its node still
  // exists and must be switched off.
  ShopItem* hidden = tiles.showshopItems.back().Get();
  tiles.showshopItems.pop_back();
  tiles.UpdateUI();
  EXPECT_FALSE(hidden->Host().ActiveSelf());
  EXPECT_TRUE(tiles.showshopItems.front()->Host().ActiveSelf());

  engine::Node& node = app->Screen().AddUiChild("stray");
  auto& stray = node.Add<ShopGoldPackItem>();
  // The spaces check that the id is trimmed, and 99 has no row, so shopJson has to stay null.
  stray.shopItemId = " ShopJson99 ";
  app->Frames(2);
  EXPECT_EQ(stray.shopJson, nullptr);
  EXPECT_EQ(stray.shopItemId, "ShopJson99");
}

}  // namespace
}  // namespace larder::testing

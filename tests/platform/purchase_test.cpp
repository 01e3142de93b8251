// The money path over a recording store: a purchase grants once and for good; a cancel, a failure, a repeated
// or an unasked completion grants nothing; late and reordered completions grant their own products, also after
// a restart; the shop rows' buy rules and prices.
#include <gtest/gtest.h>

#include "data/config/key_words.h"
#include "engine/log.h"
#include "platform/purchase/purchase_sdk.h"
#include "platform/purchase/shop_json.h"
#include "platform_world.h"

namespace larder {
namespace {

using testing::PlatformWorld;

// Builds the store's answer, in which just the product and the order vary. Both go in unescaped,
// so they must not contain quotes. The token holds the word that the logging test searches the log
// for.
std::string Completed(const std::string& sku, const std::string& order) {
  return R"({"orderId":")" + order + R"(","packageName":"larder","productId":")" + sku +
         R"(","purchaseTime":1767607200000,"purchaseState":0,"purchaseToken":"tok-SECRET-1","quantity":1})";
}

int Coins() { return RecordMgr::Ins()->resRecords->GetCashNum(); }

class PurchaseTest : public ::testing::Test {
 protected:
  // Starts buying the shop row; counts the buyer's own completions.
  void Buy(const std::string& rowId) {
    ShopJson* row = ShopJson::GetShopJson(rowId);
    // A failed assertion here leaves Buy alone; the calling test carries on.
    ASSERT_TRUE(row) << rowId;
    // The callback counts completions that reach the buyer, which the tests check apart from the
    // coins granted.
    row->StartPurchase([this] { ++completions; }, true);
  }
  PlatformWorld game;
  int completions = 0;
};

TEST_F(PurchaseTest, AGrantHappensOnceAndSurvivesARestart) {
  // Coins are compared with this starting balance, so the test does not depend on what a new
  // player owns.
  const int before = Coins();
  Buy("2");
  ASSERT_EQ(game.billing->asked, std::vector<std::string>{"larder.no_ads"});
  EXPECT_EQ(Coins(), before) << "nothing before the store answers";
  EXPECT_TRUE(game.Store("OnPurchaseCompleted", Completed("larder.no_ads", "GPA.1")));
  // The same order delivered a second time: the balance must stay at 500 above the start, not
  // 1000.
  game.Store("OnPurchaseCompleted", Completed("larder.no_ads", "GPA.1"));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Coins(), before + 500);
  EXPECT_TRUE(RecordMgr::Ins()->HasNoAD());

  game.Restart();
  // The third delivery comes in a new run, so the order can be recognised only from what was
  // saved.
  game.Store("OnPurchaseCompleted", Completed("larder.no_ads", "GPA.1"));
  EXPECT_EQ(Coins(), before + 500);
  EXPECT_TRUE(RecordMgr::Ins()->HasNoAD());
  EXPECT_FALSE(ShopJson::GetShopJson("2")->IsBuyEnable()) << "a once-only row stays bought";
}

TEST_F(PurchaseTest, CancelFailureAndErrorGrantNothing) {
  // Pairs each callback with the outcome that the purchase event must name.
  const std::pair<const char*, const char*> cases[] = {
      {"OnPurchaseCanceled", "quit"}, {"OnPurchaseFailed", "failed"}, {"OnPurchaseError", "failed"}};
  const int before = Coins();
  for (const auto& [callback, handle] : cases) {
    Buy("4");
    game.Store(callback, "3");
    // A completion that arrives after the purchase has ended finds nothing waiting and must grant
    // nothing, although its product was asked for a moment ago.
    game.Store("OnPurchaseCompleted", Completed("larder.coins_s", std::string("late-") + callback));
    // The list grows over all three rounds, so the last entry belongs to this one. A late
    // completion reported as a success would show up there.
    const auto sent = game.Events("purchase");
    ASSERT_FALSE(sent.empty()) << callback;
    EXPECT_NE(sent.back().find(std::string(R"("purchase_handle":")") + handle + "\""), std::string::npos)
        << sent.back();
  }
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(Coins(), before);
  EXPECT_EQ(PurchaseSDK::Ins()->WaitingCount(), 0u);
}

TEST_F(PurchaseTest, EachCompletionGrantsItsOwnProductInAnyOrder) {
  const int before = Coins();
  Buy("4");
  Buy("3");
  // Row 3 was asked for second and completes first, so a completion has to be matched by its
  // product and not by the order of asking.
  game.Store("OnPurchaseCompleted", Completed("larder.starter", "GPA.S"));
  game.Store("OnPurchaseCompleted", Completed("larder.coins_s", "GPA.C"));
  game.Store("OnPurchaseCompleted", Completed("larder.coins_l", "GPA.L"));
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(Coins(), before + 1000 + 500) << "the starter pack and the small coins, not the unasked large coins";
  EXPECT_EQ(RecordMgr::Ins()->resRecords->GetResNum(KeyWords::Item_Destory4), 2);
}

TEST_F(PurchaseTest, ACompletionAfterARestartStillGrantsOnce) {
  const int before = Coins();
  Buy("4");
  // The purchase is still open when the game closes, so the grant has to work from what was saved
  // when the store was asked.
  game.Restart();
  game.Store("OnPurchaseCompleted", Completed("larder.coins_s", "GPA.R"));
  game.Store("OnPurchaseCompleted", Completed("larder.coins_s", "GPA.R"));
  EXPECT_EQ(Coins(), before + 500);
  game.Restart();
  // The order number is new, so recognising repeated orders would not stop this one; it is refused
  // because the earlier grant closed the purchase.
  game.Store("OnPurchaseCompleted", Completed("larder.coins_s", "GPA.R2"));
  EXPECT_EQ(Coins(), before + 500) << "settled: a new order for it was never asked for";
}

TEST_F(PurchaseTest, TheVerifiedOutcomeIsReportedOnceAndTheTokenIsNeverLogged) {
  // With debug on, the purchase is written to the log. Without it the search for the token could
  // pass simply because nothing was logged, which the last expectation rules out.
  game.tools->debug = true;
  std::vector<std::string> lines;
  const int listener = engine::Log::AddListener(
      [&](engine::LogType, const std::string& message, const std::string&) { lines.push_back(message); });
  Buy("4");
  game.Store("OnPurchaseCompleted", Completed("larder.coins_s", "GPA.V"));
  // The price appears as text and as 990000 micros, which is 990000 / 1,000,000 = 0.99, the number
  // expected in the event.
  const std::string verified =
      R"({"purchaseType":0,"price":"$0.99","priceCurrencyCode":"USD","orderId":"GPA.V","priceAmountMicros":990000})";
  game.Store("OnVerifyFinish", verified);
  game.Store("OnVerifyFinish", verified);
  // The listener writes to a local list, so it must be gone before the test returns.
  engine::Log::RemoveListener(listener);

  const auto sent = game.Events("purchase");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find(R"("purchase_id":"larder.coins_s","purchase_handle":"success","purchase_price":0.99,)"
                         R"("purchase_currency":"USD","purchase_order_id":"GPA.V")"),
            std::string::npos)
      << sent[0];
  int firstPurchase = 0;
  // Each match adds true as 1, so this counts the calls that start with the text.
  for (const auto& call : game.agent->calls) firstPurchase += call.starts_with("once first_purchase_date=");
  EXPECT_EQ(firstPurchase, 1);
  bool logged = false;
  for (const auto& line : lines) {
    EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
    logged |= line.find("OnPurchaseCompleted 2") != std::string::npos;
  }
  EXPECT_TRUE(logged) << "the debug log does show the purchase";
}

TEST_F(PurchaseTest, PricesComeFromTheStoreOnceItReportsThem) {
  // Price overrides are shared by the whole process. Clearing them here brings out the row's own
  // price, and clearing them at the end keeps the store's price from later tests.
  PurchaseSDK::ClearPriceOverrides();
  ShopJson* row = ShopJson::GetShopJson("7");
  EXPECT_EQ(row->GetPrice(), "$ 2.99");
  // An answer without a product must not be kept under the empty name; the lookup below then still
  // returns its default.
  game.Store("OnQuerySuccess", R"({"skuType":"inapp","productId":"","formattedPrice":"x"})");
  game.Store("OnQuerySuccess", R"({"skuType":"inapp","productId":"larder.booster_box","formattedPrice":"2,99 €"})");
  EXPECT_EQ(row->GetPrice(), "2,99 €");
  EXPECT_EQ(PurchaseSDK::GetPriceOverride("", "def"), "def");
  PurchaseSDK::ClearPriceOverrides();
}

TEST(ShopRulesTest, OncePerEightDaysAndDailyLimits) {
  PlatformWorld game;
  ShopJson* weekly = ShopJson::GetShopJson("7");
  weekly->OnPurchaseComplete();
  // 7.9 days and then 0.1 make exactly 8 × 86,400 = 691,200 seconds, so the row opens again at the
  // limit itself and not just after it.
  game.data.clock->Advance(7.9 * 86400);
  EXPECT_FALSE(weekly->IsBuyEnable());
  game.data.clock->Advance(0.1 * 86400);
  EXPECT_TRUE(weekly->IsBuyEnable());

  ShopJson* video = ShopJson::GetShopJson("10");
  // The row's own limit sets the number of rounds: buying is allowed before each of them and
  // refused after the last.
  for (int i = 0; i < video->dsm; ++i) {
    ASSERT_TRUE(video->IsBuyEnable()) << i;
    video->OnPurchaseComplete();
  }
  EXPECT_FALSE(video->IsBuyEnable());
  game.Restart();
  // The row is fetched again after the restart, and the day's count must have been saved for it to
  // stay closed.
  EXPECT_FALSE(ShopJson::GetShopJson("10")->IsBuyEnable());
  game.NextDay();
  EXPECT_TRUE(ShopJson::GetShopJson("10")->IsBuyEnable());
}

TEST(ShopRulesTest, ThePassPackAddsTenLivesUpToTheMaximum) {
  PlatformWorld game;
  auto& lives = *RecordMgr::Ins()->lifeRecords;
  lives.SetupLife(1);
  ShopJson::GetShopJson("1")->OnPurchaseComplete();
  // One life and ten more make 11, unless the maximum is lower.
  EXPECT_EQ(lives.GetLifeNum(), std::min(11, lives.GetMaxLifeNum()));
}

}  // namespace
}  // namespace larder

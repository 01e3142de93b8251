// The game's ads, purchases and analytics against the local stand-ins: the video card and the purchase sheet,
// callbacks that come late, twice or out of order, what each ads option serves, and the capped analytics file.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "analytics/bridges/wm_data_agent_sdk.h"
#include "analytics/events/resource_ovk.h"
#include "data_world.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/ui_events.h"
#include "engine/files.h"
#include "platform/ads/ad_logic.h"
#include "platform/ads/banner_ad.h"
#include "platform/ads/interstitial_ad.h"
#include "platform/ads/video_ad.h"
#include "platform/platform_managers.h"
#include "platform/purchase/shop_json.h"
#include "standins/deliveries.h"
#include "standins/stand_ins.h"
#include "ui/buttons/ui_button.h"

namespace larder {
namespace {

class StandInWorld {
 public:
  explicit StandInWorld(LocalAds ads = LocalAds::Rewarded, std::uintmax_t analyticsBytes = 1 << 20) {
    data.Start();
    engine::World& world = *data.world;
    InstallStandIns(world, {.ads = ads,
                            .analyticsPath = data.dir + "/analytics.jsonl",
                            .analyticsMaxBytes = analyticsBytes,
                            .prices = {{"larder.coins_s", 0.99}, {"larder.starter", 1.99}}});
    world.Batch([&] {
      AddPlatformManagers(world.SceneRoot().AddChild("Platform"),
                          {.rewardedAdUnitId = "rewarded",
                           .interstitialAdUnitId = "inter",
                           .bannerAdUnitId = "banner",
                           .skuTable = engine::ReadFile(data.tables + "/SKU.json").value_or("")});
    });
    // The tests ask HasAD straight after construction, so the first ads must have loaded within
    // these frames.
    Frames(10);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) data.world->Tick(1.0 / 60);
  }
  // Cuts down to whole frames and adds one, so the full time has passed: 3.2 s gives 192 + 1 = 193
  // frames.
  void Seconds(float s) { Frames(static_cast<int>(s * 60) + 1); }
  StandIns& Local() { return StandIns::Of(*data.world); }
  Deliveries& Queue() { return Deliveries::Of(*data.world); }
  // Presses a button of the stand-ins' screens by name.
  bool Press(const std::string& name) {
    for (auto* button : data.world->FindObjectsOfType<UIButton>()) {
      if (button->Host().Name() == name && !button->IsDestroying()) {
        // Clicks the button directly, with no hit test, so even a button that no tap could reach
        // is pressed. Reachable is the check for that.
        button->DoClickEvent();
        return true;
      }
    }
    return false;
  }

  // Whether a tap on the centre of the named button of the stand-ins' screens would reach it.
  bool Reachable(const std::string& name) {
    engine::World& world = *data.world;
    // Brings the layout up to date first: a node made since the last frame may not have its final
    // rectangle yet.
    engine::LayoutSystem::Of(world).Update(world);
    for (auto* button : world.FindObjectsOfType<UIButton>()) {
      engine::Node& n = button->Host();
      if (n.Name() != name || n.IsDestroying()) continue;
      const glm::vec2 centre{n.TransformPoint(glm::vec3(n.LocalRect().Center(), 0))};
      return engine::UiEvents::WouldReach(world, n, centre);
    }
    // A missing button answers false just as a covered one does.
    return false;
  }

  testing::DataWorld data;
};

// Counts rather than flags, so that a callback delivered twice shows as 2.
struct Tally {
  int paid = 0;
  int closed = 0;
};

void Watch(const std::string& page, Tally& tally) {
  // Both callbacks hold `tally` by reference, so it must outlive the last delivery.
  ADLogic::Ins()->ShowVideo(page, [&tally] { ++tally.paid; }, [&tally] { ++tally.closed; });
}

int Views(const std::string& page) {
  auto counter = RecordMgr::Ins()->dailyCountRecords->GetDailyCountData(page, false);
  return counter ? counter->todayCount : 0;
}

TEST(LocalVideoTest, TheCardPaysAfterThreeSecondsStopsTheClockAndASkipPaysNothing) {
  StandInWorld game;
  ASSERT_TRUE(VideoAd::Ins()->HasAD("energy_get"));
  Tally tally;
  Watch("energy_get", tally);
  EXPECT_TRUE(game.Local().ads->CardShowing());
  EXPECT_EQ(game.data.world->Time().TimeScale(), 0) << "the level clock stands still";
  game.Seconds(2);
  EXPECT_EQ(tally.paid, 0);
  // 121 frames have run and 91 more make 212, about 3.5 s, which is past the card's three seconds.
  // The card has to count down although the time scale is 0.
  game.Seconds(1.5f);
  EXPECT_FALSE(game.Local().ads->CardShowing());
  EXPECT_EQ(game.data.world->Time().TimeScale(), 1);
  EXPECT_EQ(tally.paid, 1);
  EXPECT_EQ(tally.closed, 1);
  EXPECT_EQ(Views("energy_get"), 1);

  game.Frames(5);  // the next video loads
  Watch("energy_get", tally);
  game.Seconds(1);
  EXPECT_TRUE(game.Press("close"));
  game.Frames(5);
  EXPECT_EQ(tally.paid, 1) << "skipped";
  EXPECT_EQ(tally.closed, 2);
  EXPECT_EQ(Views("energy_get"), 1);
}

TEST(LocalVideoTest, LateRepeatedAndReorderedCallbacksPayOnce) {
  StandInWorld game;
  Tally tally;
  // The video ends near frame 180, so its callbacks are due near frame 220: after the first check
  // at 193 and before the second at 238.
  game.Queue().faults = {.delayFrames = 40, .repeat = 1};
  Watch("add_time", tally);
  game.Seconds(3.2f);
  EXPECT_EQ(tally.paid, 0) << "the reward is still on its way";
  game.Frames(45);
  EXPECT_EQ(tally.paid, 1);
  EXPECT_EQ(tally.closed, 1);

  // Replaces the whole set of faults, so the delay and the repeat return to their defaults.
  game.Queue().faults = {.hold = true};
  game.Frames(10);
  // Empties the queue before the second video, so that the later release reorders only what that
  // video sent.
  game.Queue().Release(false);
  game.Frames(2);
  Watch("add_time", tally);
  game.Seconds(3.2f);
  game.Queue().Release(true);
  game.Frames(2);
  EXPECT_EQ(tally.paid, 2) << "a reward after the closing still pays";
  EXPECT_EQ(Views("add_time"), 2);
}

TEST(LocalStoreTest, TheSheetBuysOrCancelsAndNoMoneyIsCharged) {
  StandInWorld game;
  auto& coins = *RecordMgr::Ins()->resRecords;
  // The balance is compared with its starting value, so the test does not depend on what the save
  // begins with.
  const int before = coins.GetCashNum();
  EXPECT_EQ(ShopJson::GetShopJson("4")->GetPrice(), "$0.99") << "the store's own price text";
  int done = 0;
  ShopJson::GetShopJson("4")->StartPurchase([&] { ++done; }, true);
  ShopJson::GetShopJson("4")->StartPurchase([&] { ++done; }, true);  // a second tap while the sheet is up
  ASSERT_TRUE(game.Local().store->SheetOpen());
  // The tap that asked, doubled, would land on Buy as the sheet appears: for a moment no tap reaches it.
  EXPECT_FALSE(game.Reachable("ok"));
  game.Seconds(0.5f);
  EXPECT_TRUE(game.Reachable("ok"));
  EXPECT_TRUE(game.Press("ok"));
  game.Frames(3);
  EXPECT_EQ(coins.GetCashNum(), before + 500);
  ShopJson::GetShopJson("4")->StartPurchase([&] { ++done; }, true);
  EXPECT_TRUE(game.Press("close"));
  game.Frames(3);
  EXPECT_EQ(coins.GetCashNum(), before + 500);
  // Three purchases were asked for and one callback ran: the second tap added none, and neither
  // did the cancelled sheet.
  EXPECT_EQ(done, 1);
}

TEST(LocalStoreTest, HeldRepeatedAndReorderedAnswersGrantEachProductOnce) {
  StandInWorld game;
  auto& coins = *RecordMgr::Ins()->resRecords;
  const int before = coins.GetCashNum();
  game.Queue().faults = {.repeat = 1, .hold = true};
  for (const char* row : {"4", "3"}) {
    // Set before each purchase, so the store answers by itself and no button of the sheet is
    // pressed.
    game.Local().store->nextAnswer = LocalStore::Answer::Complete;
    ShopJson::GetShopJson(row)->StartPurchase(nullptr, true);
  }
  game.Frames(5);
  EXPECT_EQ(coins.GetCashNum(), before);
  game.Queue().Release(true);
  game.Frames(2);
  // Each answer comes twice and in changed order. Granting every delivery would add 3000 instead
  // of 1500.
  EXPECT_EQ(coins.GetCashNum(), before + 500 + 1000);
}

TEST(LocalAdsOptionTest, EachOptionServesItsFormats) {
  struct Case {
    LocalAds ads;
    bool video, interstitial, banner;
  };
  for (const Case c : {Case{LocalAds::Rewarded, true, false, false}, Case{LocalAds::All, true, true, true},
                       Case{LocalAds::None, false, false, false}}) {
    // The option is fixed at construction, so each case needs a new world.
    StandInWorld game(c.ads);
    SCOPED_TRACE(static_cast<int>(c.ads));
    EXPECT_EQ(VideoAd::Ins()->HasAD(""), c.video);
    EXPECT_EQ(InterstitialAd::Ins()->HasAD(""), c.interstitial);
    EXPECT_EQ(BannerAd::Ins()->HasAD(""), c.banner);
    // Called for every option: where no banner is served, asking for one must simply show nothing.
    BannerAd::Ins()->ShowBanner();
    EXPECT_EQ(game.Local().ads->BannerShowing(), c.banner);
    BannerAd::Ins()->HideBanner();
    EXPECT_FALSE(game.Local().ads->BannerShowing());
  }
}

TEST(LocalAnalyticsTest, TheFileStaysCappedAndEveryLineIsAnObjectInFieldOrder) {
  constexpr std::uintmax_t kCap = std::uintmax_t{8} * 1024;
  StandInWorld game(LocalAds::Rewarded, kCap);
  for (int i = 0; i < 300; ++i) {
    PropGetOvk event;
    // Quotes, a backslash, a control byte and a byte that is not valid UTF-8 all need care in
    // JSON, and a raw newline would split one event over two lines.
    event.res_type = "tol_\"" + std::to_string(i) + "\"\\\n\x01\xff";
    event.res_source = "purchase";
    event.number = i;
    WmDataAgentSDK::Track(event);
  }
  const std::string path = game.data.dir + "/analytics.jsonl";
  // Proves that the cap was reached and the file rolled over; otherwise the size check below would
  // show little.
  ASSERT_TRUE(std::filesystem::exists(path + ".1"));
  EXPECT_LE(std::filesystem::file_size(path), kCap);
  int events = 0;
  for (const std::string& file : {path + ".1", path}) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
      // The ordered type keeps the keys as written, where the plain one would sort res_source
      // before res_type. A bad line parses as discarded instead of throwing, and the is_object
      // check catches it.
      const auto json = nlohmann::ordered_json::parse(line, nullptr, false);
      ASSERT_TRUE(json.is_object()) << line;
      if (json.value("event", "") != "prop_get") continue;
      ++events;
      ASSERT_TRUE(json.contains("properties")) << line;
      EXPECT_EQ(json["properties"].begin().key(), "res_type");
      EXPECT_EQ(json["properties"]["res_source"], "purchase");
    }
  }
  // Without this the test would pass if the loop had met no prop_get line at all.
  EXPECT_GT(events, 0);
}

}  // namespace
}  // namespace larder

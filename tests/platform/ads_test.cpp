// Rewarded videos, interstitials and the banner over a fake ad network: the daily caps, what a skipped, repeated
// or reordered video pays, the reload back-off, no-ads and the 7-day period.
#include <gtest/gtest.h>

#include "data/config/key_words.h"
#include "platform/ads/ad_logic.h"
#include "platform/ads/banner_ad.h"
#include "platform/ads/interstitial_ad.h"
#include "platform/ads/video_ad.h"
#include "platform_world.h"

namespace larder {
namespace {

using testing::PlatformWorld;

// Records what one or more Watch calls led to. The order string gets one word and a space per
// callback, so a reward before the close reads "paid closed " and expected strings need the
// trailing space.
struct Tally {
  int paid = 0;
  int closed = 0;
  std::string order;
};

// Asks for a video of `page` and lets the network answer with `callbacks`.
void Watch(PlatformWorld& game, const std::string& page, Tally& tally,
           const std::vector<std::string>& callbacks = {"shown", "reward", "hidden"}) {
  // Both callbacks hold the tally by reference, so it must outlive the video. They are handed over
  // before the network plays its events; with an empty event list, whatever lands in the tally
  // came without any rewarded event played here.
  ADLogic::Ins()->ShowVideo(
      page,
      [&tally] {
        ++tally.paid;
        tally.order += "paid ";
      },
      [&tally] {
        ++tally.closed;
        tally.order += "closed ";
      });
  game.network->Play(AdFormat::Rewarded, callbacks);
}

// A placement without a counter reads as 0 views, so callers need not tell "never watched" from
// "none today".
int ViewsToday(const std::string& page) {
  auto counter = RecordMgr::Ins()->dailyCountRecords->GetDailyCountData(page, false);
  return counter ? counter->todayCount : 0;
}

TEST(VideoCapsTest, HoldAcrossRestartsAndResetTheNextDay) {
  PlatformWorld game;
  Tally tally;
  // The dereference needs a placement that has a configured cap. The check that it is above zero
  // keeps the loop from passing without watching anything.
  const int max = *VideoAd::DailyMax("energy_get");
  ASSERT_GT(max, 0);
  for (int i = 0; i < max; ++i) {
    ASSERT_TRUE(VideoAd::Ins()->HasAD("energy_get")) << i;
    Watch(game, "energy_get", tally);
  }
  EXPECT_EQ(tally.paid, max);
  EXPECT_FALSE(VideoAd::Ins()->HasAD("energy_get"));
  EXPECT_TRUE(VideoAd::Ins()->HasAD("add_time")) << "each placement counts alone under its configured cap";
  EXPECT_TRUE(VideoAd::Ins()->HasAD("free_coin")) << "an uncapped placement is never blocked";

  // The restart comes before the day change, to show that the used-up cap is read back from saved
  // records and that the new day alone lifts it.
  game.Restart();
  EXPECT_FALSE(VideoAd::Ins()->HasAD("energy_get"));
  game.NextDay();
  EXPECT_TRUE(VideoAd::Ins()->HasAD("energy_get"));
  EXPECT_EQ(ViewsToday("energy_get"), 0);
}

TEST(VideoCallbacksTest, PayOnceForAWatchedVideoWhateverTheOrder) {
  struct Case {
    std::vector<std::string> callbacks;
    int paid;
    std::string order;
  };
  const Case cases[] = {
      {{"shown", "reward", "hidden"}, 1, "paid closed "},
      {{"shown", "hidden"}, 0, "closed "},  // skipped
      {{"shown", "hidden", "reward"}, 1, "closed paid "},
      {{"shown", "reward", "reward", "hidden", "hidden"}, 1, "paid closed "},
  };
  for (const auto& c : cases) {
    // A fresh world per case starts the view count at zero, so it can be compared directly with
    // the case's paid count.
    PlatformWorld game;
    Tally tally;
    Watch(game, "rearrange", tally, c.callbacks);
    SCOPED_TRACE(tally.order);
    EXPECT_EQ(tally.paid, c.paid);
    EXPECT_EQ(tally.order, c.order);
    EXPECT_EQ(ViewsToday("rearrange"), c.paid) << "only a paid video counts";
  }
}

TEST(VideoCallbacksTest, NoVideoReadyFailsAtOnce) {
  PlatformWorld game;
  game.network->rewardedReady = false;
  Tally tally;
  // No events are played, so the single close has to come from the request itself.
  Watch(game, "energy_get", tally, {});
  EXPECT_EQ(tally.order, "closed ");
  EXPECT_FALSE(VideoAd::Ins()->HasAD("energy_get"));
}

TEST(VideoNoAdsTest, TheRewardComesAtOnceAndStillCounts) {
  PlatformWorld game;
  RecordMgr::Ins()->resRecords->AddRes(KeyWords::Tool_NoAD, 1, false);
  // Clearing after the grant leaves only calls made by the watches below in the log.
  game.network->calls.clear();
  Tally tally;
  const int max = *VideoAd::DailyMax("unlock_container");
  for (int i = 0; i < max; ++i) Watch(game, "unlock_container", tally, {});
  EXPECT_EQ(tally.paid, max);
  EXPECT_TRUE(game.network->calls.empty()) << "no ad is shown";
  EXPECT_FALSE(VideoAd::Ins()->HasAD("unlock_container"));
}

TEST(AdReloadTest, FailuresWaitLongerEachTimeUpToAMinuteAndASuccessStartsAgain) {
  PlatformWorld game;
  auto loadsSoFar = [&] {
    return std::count(game.network->calls.begin(), game.network->calls.end(), "load rewarded rewarded");
  };
  // Returns the seconds until the format asks again after one more failure.
  auto failAndWait = [&] {
    // The count is taken before the failure, so even an immediate reload would be noticed, as a
    // wait of 0.
    const auto before = loadsSoFar();
    game.network->Play(AdFormat::Rewarded, {"failed"});
    int frames = 0;
    // Gives up after 7200 frames, 120 seconds at 60 a second, so a reload that never comes yields
    // a wrong number instead of a hang. Rounding absorbs a frame or two of slack.
    while (loadsSoFar() == before && frames < 120 * 60) {
      game.Frames();
      ++frames;
    }
    return static_cast<int>(std::lround(frames / 60.0));
  };
  std::vector<int> waits;
  waits.reserve(7);
  for (int i = 0; i < 7; ++i) waits.push_back(failAndWait());
  // The wait doubles from 2 seconds; the seventh failure repeats 64, which shows the ceiling.
  EXPECT_EQ(waits, (std::vector<int>{2, 4, 8, 16, 32, 64, 64}));
  game.network->Play(AdFormat::Rewarded, {"loaded"});
  EXPECT_EQ(failAndWait(), 2);
}

TEST(InterstitialTest, TheScreensStepRunsOnceWhetherOrNotAnAdShows) {
  PlatformWorld game;
  int steps = 0;
  InterstitialAd::ShowThen("screen_success", true, [&] { ++steps; });
  EXPECT_EQ(steps, 0) << "waits for the ad to be displayed";
  game.network->Play(AdFormat::Interstitial, {"shown"});
  EXPECT_EQ(steps, 1);
  // The step already ran on display, so neither the close nor its repeat may run it again.
  game.network->Play(AdFormat::Interstitial, {"hidden", "hidden"});
  EXPECT_EQ(steps, 1);

  InterstitialAd::ShowThen("screen_pause", false, [&] { ++steps; });
  EXPECT_EQ(steps, 2) << "not allowed: at once";
  game.network->interstitialReady = false;
  InterstitialAd::ShowThen("screen_failed", true, [&] { ++steps; });
  EXPECT_EQ(steps, 3) << "none ready: at once";
}

TEST(InterstitialTest, TheSevenDayPeriodStopsInterstitialsAndTheBanner) {
  PlatformWorld game;
  // 604800 seconds is 7 × 24 × 3600.
  RecordMgr::Ins()->timeRecords->AddRecord(KeyWords::Tol_No_Banner_Interstitial_7D, 604800);
  game.network->calls.clear();
  EXPECT_FALSE(InterstitialAd::Ins()->HasAD("screen_success"));
  bool completed = false;
  // Completion must still be reported when the ad is suppressed, or a caller waiting on it would
  // never go on.
  InterstitialAd::Ins()->ShowAD("", [&] { completed = true; }, nullptr);
  EXPECT_TRUE(completed);
  BannerAd::Ins()->ShowBanner();
  EXPECT_TRUE(game.network->calls.empty());
  EXPECT_FALSE(BannerAd::Ins()->isBannerShowing);
}

}  // namespace
}  // namespace larder

// The starter pack and the remove-ads offer on the home screen, through the drive with real save files: the
// starter pack's icon with its countdown opens "8900", buying it takes the icon away also after a restart, and
// it is gone once its 72 hours have passed; the remove-ads button beside the level button opens "9900" and goes
// once ads are removed.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "drive_process.h"

namespace larder::testing {
namespace {

class HomeOffersJourneyTest : public DriveFolderTest {
 protected:
  // A player past the first levels, standing at home with the decoration lesson behind them.
  void PrepareHome() const {
    WriteFile("prefs.json", R"({"FirstLoading": 1})");
    WriteFile("LevelRecords",
              "\xEF\xBB\xBF"
              R"({"levelidx":12,"showLevel":0,"victorycount_streak":0,"$type":"LevelRecords"})");
    WriteFile("ThemeGuideRecords",
              "\xEF\xBB\xBF"
              R"({"passRecords":["G1"],"$type":"ThemeGuideRecords"})");
    QuietActivities(dir, "2026-01-05");
  }
};

TEST_F(HomeOffersJourneyTest, TheStarterPackIsATapFromHomeUntilBought) {
  PrepareHome();
  {
    DriveProcess drive(dir);
    drive.Send("until scene MainScene");
    drive.SettleHome();
    nlohmann::json state = drive.State();
    ASSERT_TRUE(DriveProcess::Offers(state, "starter")) << state["controls"].dump();
    ASSERT_TRUE(DriveProcess::Offers(state, "no_ads")) << state["controls"].dump();
    EXPECT_TRUE(DriveProcess::Shows(state, "2D 23H")) << "the icon counts down the offer: " << state["texts"].dump();
    drive.Shot("home_offers");
    drive.Send("tap starter");
    drive.Send("until dialog 8900");
    drive.Send("wait 1");
    state = drive.State();
    EXPECT_TRUE(DriveProcess::Shows(state, "$1.99"));
    drive.Shot("starter_pack");
    drive.Send("tap ok");
    drive.Send("wait 1");
    drive.Send("tap ok");  // the local store's sheet
    drive.Send("until dialog 0010");
    drive.Send("wait 1");
    drive.Send("tap ok");
    drive.Send("wait 1.5");
    state = drive.State();
    EXPECT_TRUE(state["dialogs"].empty()) << state["dialogs"].dump();
    EXPECT_FALSE(DriveProcess::Offers(state, "starter")) << "bought: the icon goes at once";
    EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();

    drive.Send("tap no_ads");
    drive.Send("until dialog 9900");
    drive.Send("wait 1");
    drive.Send("tap ok");
    drive.Send("wait 1");
    drive.Send("tap ok");
    drive.Send("until dialog 0010");
    drive.Send("wait 1");
    drive.Send("tap ok");
    drive.Send("wait 1.5");
    EXPECT_FALSE(DriveProcess::Offers(drive.State(), "no_ads")) << "ads removed: the button goes";
  }
  DriveProcess again(dir);
  again.Send("until scene MainScene");
  again.SettleHome();
  const nlohmann::json state = again.State();
  EXPECT_TRUE(DriveProcess::Offers(state, "play"));
  EXPECT_FALSE(DriveProcess::Offers(state, "starter")) << "still bought after a restart";
  EXPECT_FALSE(DriveProcess::Offers(state, "no_ads"));
}

TEST_F(HomeOffersJourneyTest, TheStarterPackEndsAfterItsSeventyTwoHours) {
  PrepareHome();
  {
    DriveProcess drive(dir);
    drive.Send("until scene MainScene");
    drive.SettleHome();
    ASSERT_TRUE(DriveProcess::Offers(drive.State(), "starter"));
    // While the game stays open, the countdown reaching its end takes the icon away.
    drive.Send("clock 259000");
    drive.Send("wait 1");
    ASSERT_TRUE(DriveProcess::Offers(drive.State(), "starter")) << "a few minutes are left";
    drive.Send("clock 700");
    drive.Send("wait 2");
    EXPECT_FALSE(DriveProcess::Offers(drive.State(), "starter"));
    EXPECT_TRUE(DriveProcess::Offers(drive.State(), "no_ads")) << "the remove-ads offer never runs out";
  }
  DriveProcess again(dir, {"--clock", "2026-01-09 10:00:00"});
  again.Send("until scene MainScene");
  again.SettleHome();
  EXPECT_FALSE(DriveProcess::Offers(again.State(), "starter"));
}

}  // namespace
}  // namespace larder::testing

// The flower dialog's own rules against real records in a headless scene: grown flowers make their appearance
// once, one after another, and a harvest flies a handful of flowers to the stock, not one.
#include <gtest/gtest.h>

#include "../ui/ui_app.h"
#include "data/records/offers/flowers/flower_house_record.h"
#include "engine/world.h"
#include "offers/flowers/flower_dialogs.h"
#include "offers/flowers/flower_widgets.h"

namespace larder::testing {
namespace {

class FlowerInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    options.dataDir = folder.Path();
    options.dialogs = FlowerScreenDialogs();
    app = std::make_unique<UiApp>(options);
  }
  // A full-grown flower whose seven flowers wait in five slots that have not shown yet.
  static void Grown(const std::string& id) {
    FlowerHouseRecord& house = FlowerHouseRecord::Load();
    FlowerHouseRecord::FlowerPack& pack = house.GetFlowerPack(id);
    pack.lv = 5;
    pack.flowerCount = 7;
    pack.showFlowerIcons = {1, 2, 3, 4, 5};
    pack.newFlowerIcons = {1, 2, 3, 4, 5};
    house.Save();
  }
  FlowerInfoDialog* Open(const std::string& id) {
    FlowerInfoDialog::Open(id);
    app->Frames(2);
    return app->World().FindObjectOfType<FlowerInfoDialog>();
  }
  static int Shown(const FlowerInfoDialog& dialog) {
    int n = 0;
    for (const auto& icon : dialog.flowerIcons) n += icon && icon->Host().ActiveSelf() ? 1 : 0;
    return n;
  }
  static int Flying(const FlowerInfoDialog& dialog) {
    int n = 0;
    for (const auto& child : dialog.flowerInfoEffect->flowerIconLayout->Children()) n += child->IsDestroying() ? 0 : 1;
    return n;
  }

  TempFolder folder;
  UiAppOptions options;
  std::unique_ptr<UiApp> app;
};

TEST_F(FlowerInfoTest, GrownFlowersAppearOnceOneAfterAnother) {
  Grown("ZH03");
  FlowerInfoDialog* dialog = Open("ZH03");
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(FlowerHouseRecord::Load().GetFlowerPack("ZH03").newFlowerIcons.empty());
  EXPECT_EQ(Shown(*dialog), 0) << "each waits for its turn";
  app->Seconds(0.5f);
  const int early = Shown(*dialog);
  EXPECT_GT(early, 0);
  EXPECT_LT(early, 5);
  app->Seconds(1);
  EXPECT_EQ(Shown(*dialog), 5);
  dialog->CloseDialog();
  app->Seconds(1);
  // Seen once, they stand there at once the next time.
  dialog = Open("ZH03");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Shown(*dialog), 5);
}

TEST_F(FlowerInfoTest, AHarvestFliesFiveFlowersAndTheSlotsShareWhatIsLeft) {
  Grown("ZH03");
  FlowerInfoDialog* dialog = Open("ZH03");
  ASSERT_NE(dialog, nullptr);
  app->Seconds(2);
  ASSERT_TRUE(app->Tap("harvest_1"));
  app->Seconds(0.5f);
  EXPECT_EQ(Flying(*dialog), 4) << "a flight every 0.15 s, each 0.6 s long";
  app->Seconds(0.2f);
  EXPECT_EQ(Flying(*dialog), 4);
  app->Seconds(1);
  EXPECT_EQ(Flying(*dialog), 0);
  EXPECT_EQ(Shown(*dialog), 4);
  EXPECT_EQ(FlowerHouseRecord::Load().GetFlowerPack("ZH03").flowerCount, 6);
}

}  // namespace
}  // namespace larder::testing

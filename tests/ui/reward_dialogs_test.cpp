// The three reward pop-ups against the player's real inventory: a claim pays once however often it is tapped,
// a second reward opened behind the first keeps its own rewards and action, a completed video doubles, the
// list shows rewards grouped and chests opened, and leaves no empty row where no video is offered.
#include <gtest/gtest.h>

#include "data/config/rows/tol_pack_json.h"
#include "data/records/record_mgr.h"
#include "framework/assets/prefab_mgr.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/ports.h"
#include "ui/reward_dialogs/box_prize_dialog.h"
#include "ui/reward_dialogs/prize_dialog_multiple.h"
#include "ui/reward_dialogs/prize_single_dialog.h"
#include "ui/rewards/item_rewards.h"
#include "ui/rewards/item_sprites.h"
#include "ui/rewards/reward_items.h"
#include "ui/rewards/ui_item_tol.h"
#include "ui/text/ui_text_base.h"
#include "ui/ui_dialogs.h"
#include "ui_app.h"

namespace larder::testing {
namespace {

// Videos that finish when the test says so.
class HeldVideo final : public RewardedVideoPort {
 public:
  bool HasAD(std::string_view) override { return true; }
  void ShowVideo(const std::string& placement, std::function<void()> onComplete, std::function<void()>) override {
    placements.push_back(placement);
    pending = std::move(onComplete);
  }
  void Complete() {
    auto done = std::move(pending);
    pending = nullptr;
    if (done) done();
  }
  std::vector<std::string> placements;
  std::function<void()> pending;
};

class RewardDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<UiApp>(UiAppOptions{
        .dataDir = folder.Path(),
        .dialogs = {PrizeDialogMultipleTemplate(), PrizeDialogSingleTemplate(), BoxPrizeDialogTemplate()}});
    video = std::make_shared<HeldVideo>();
    UiPorts::Of(app->World()).video = [v = video] { return v.get(); };
    ASSERT_EQ(Coins(), 500);
  }
  static int Count(std::string_view id) { return RecordMgr::Ins()->resRecords->GetResNum(id); }
  static int Coins() { return Count("tol_01"); }
  static std::vector<std::string> Open() { return UIDialogMgr::Ins()->OpenNicknames(); }

  TempFolder folder;
  std::unique_ptr<UiApp> app;
  std::shared_ptr<HeldVideo> video;
};

TEST_F(RewardDialogsTest, ADoubleTapOnClaimPaysOnce) {
  const Tol coins{"tol_01", 100, 0};
  int actions = 0;
  const struct {
    const char* what;
    std::function<void()> open;
  } cases[] = {
      {"list",
       [&] {
         PrizeDialogMultiple::Open({coins}, false, [&] {
           ++actions;
           GrantRewards({coins});
         });
       }},
      {"single",
       [&] {
         PrizeDialogSingle::Open(coins, [&] {
           ++actions;
           GrantRewards({coins});
         });
       }},
      {"chest", [&] { BoxPrizeDialog::Open({coins}, [&] { ++actions; }); }},
  };
  int expected = Coins();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    actions = 0;
    c.open();
    app->Seconds(1.5f);
    engine::Node* ok = app->Find("ok");
    ASSERT_TRUE(ok);
    app->TapAt(*ok);
    app->TapAt(*ok);
    app->Seconds(0.6f);
    expected += 100;
    EXPECT_EQ(Coins(), expected);
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(Open().empty());
  }
}

TEST_F(RewardDialogsTest, ASecondRewardWaitsBehindTheFirstWithItsOwnAction) {
  std::vector<std::string> granted;
  auto grant = [&](const char* name, int amount) {
    return [&granted, name, amount] {
      granted.push_back(name);
      GrantRewards({{"tol_01", amount, 0}});
    };
  };
  ASSERT_TRUE(PrizeDialogMultiple::Open({{"tol_01", 100, 0}}, false, grant("first", 100)));
  app->Frames(1);
  EXPECT_EQ(PrizeDialogMultiple::Open({{"tol_03", 2, 0}, {"tol_01", 200, 0}}, false, grant("second", 200)), nullptr);
  app->Seconds(1);
  ASSERT_TRUE(app->Tap("ok"));
  app->Seconds(0.6f);
  ASSERT_EQ(Open(), std::vector<std::string>{"0010"});
  auto* second = UIDialogMgr::Ins()->Host().GetWorld().FindObjectOfType<PrizeDialogMultiple>();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->tols.size(), 2u);
  ASSERT_TRUE(app->Tap("ok"));
  app->Seconds(0.6f);
  EXPECT_EQ(granted, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(Coins(), 800);
}

TEST_F(RewardDialogsTest, AWatchedVideoDoublesTheListAndAddsTheBooster) {
  const std::vector<Tol> rewards{{"tol_01", 100, 0}, {"tol_03", 1, 0}};
  int actions = 0;
  PrizeDialogMultiple::OpenAd(rewards, "race_double", "race_get", true, [&] {
    ++actions;
    GrantRewards(rewards);
  });
  app->Seconds(1);
  ASSERT_TRUE(app->Tap("video"));
  ASSERT_TRUE(video->pending);
  app->Tap("video");
  EXPECT_EQ(video->placements.size(), 1u) << "a second tap asked for a second video";
  video->Complete();
  app->Frames(1);
  EXPECT_EQ(video->placements, std::vector<std::string>{"race_get"});
  EXPECT_EQ(Coins(), 700);
  EXPECT_EQ(Count("tol_03"), 2);
  auto boosters = [] {
    int n = 0;
    for (const char* id : {"tol_06", "tol_07", "tol_08", "tol_09"}) n += Count(id);
    return n;
  };
  EXPECT_EQ(boosters(), 1);
  EXPECT_EQ(actions, 1);
  // Half a second later the booster shows on its own, and claiming it grants nothing more.
  app->Seconds(1);
  ASSERT_EQ(Open(), std::vector<std::string>{"0010"});
  auto* bonus = app->World().FindObjectOfType<PrizeDialogMultiple>();
  ASSERT_TRUE(bonus);
  ASSERT_EQ(bonus->tols.size(), 1u);
  ASSERT_TRUE(app->Tap("ok"));
  app->Seconds(0.6f);
  EXPECT_EQ(Coins(), 700);
  EXPECT_EQ(boosters(), 1);
  EXPECT_TRUE(Open().empty());
}

TEST_F(RewardDialogsTest, TheListGroupsRewardsAndOpensChests) {
  PrizeDialogMultiple::Open({{"tol_01", 100, 0}, {"", 5, 0}, {"tol_01", 50, 0}, {"tol_02", 1, 1800}, {"tolP01", 3, 0}},
                            false, {});
  app->Seconds(1);
  std::vector<std::string> cells;
  for (UIItemTol* cell : app->Find("rewards")->GetAllInChildren<UIItemTol>()) {
    cells.push_back(cell->tol.id);
  }
  EXPECT_EQ(cells, (std::vector<std::string>{"tol_01", "tol_02", "tol_03", "tol_06"}));
  const auto texts = app->Texts();
  for (const char* shown : {"x150", "30m", "x1"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), shown), texts.end()) << shown;
  }
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "x1800"), texts.end()) << "a duration's raw seconds show";
}

// The claim stands just under the rewards, and the video, when one is offered, under the claim (as in the victory
// chest's dialog); without a video the window ends just under the claim, with no empty row where it would be.
TEST_F(RewardDialogsTest, TheListWithoutAVideoLeavesNoGapUnderTheClaim) {
  struct Gaps {
    float aboveClaim = -1, underClaim = -1;
  };
  auto gaps = [&](bool withVideo) {
    PrizeDialogMultiple::Open({{"tol_01", 100, 0}}, withVideo, {});
    app->Seconds(1.5f);
    const engine::Node* rewards = app->Find("rewards");
    const engine::Node* ok = app->Find("ok");
    const engine::Node* body = app->Find("body");
    Gaps g;
    if (rewards && ok && body) {
      g.aboveClaim = rewards->WorldCorners()[0].y - ok->WorldCorners()[1].y;
      g.underClaim = ok->WorldCorners()[0].y - body->WorldCorners()[0].y;
    }
    UIDialogMgr::Ins()->CloseAllDialog();
    app->Seconds(1);
    return g;
  };
  for (bool withVideo : {false, true}) {
    SCOPED_TRACE(withVideo ? "with a video" : "without a video");
    const Gaps g = gaps(withVideo);
    EXPECT_GE(g.aboveClaim, 0);
    EXPECT_LT(g.aboveClaim, 60) << "something stands between the rewards and the claim";
    if (withVideo) {
      EXPECT_GT(g.underClaim, 140) << "the video's row stands under the claim";
    } else {
      EXPECT_GE(g.underClaim, 0);
      EXPECT_LT(g.underClaim, 60) << "an empty row stands where no video is offered";
    }
  }
}

TEST_F(RewardDialogsTest, TheChestPaysOnceOnClaimAndTwiceAfterAVideo) {
  // A chest its caller has paid already (opened with `granted`) adds nothing on the claim and one more after a
  // video.
  const struct {
    bool granted, watch;
    int paid;
  } cases[] = {{false, false, 200}, {false, true, 400}, {true, false, 0}, {true, true, 200}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.granted ? "granted, " : "") + (c.watch ? "video" : "claim"));
    const int before = Coins();
    int actions = 0;
    BoxPrizeDialog::Open({{"tol_01", 200, 0}, {"tol_04", 1, 0}}, [&] { ++actions; }, c.granted);
    app->Seconds(2);
    if (c.watch) {
      ASSERT_TRUE(app->Tap("video"));
      video->Complete();
    } else {
      ASSERT_TRUE(app->Tap("ok"));
    }
    app->Seconds(0.6f);
    EXPECT_EQ(Coins(), before + c.paid);
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(Open().empty());
  }
}

// A chest's cell is a control bearing the chest's id; a press lists what the chest holds above it, over the
// screen, and any tap puts the list away. A cell of anything else answers no press.
TEST_F(RewardDialogsTest, AChestCellShowsItsContentsOnAPress) {
  engine::Node& row = app->Screen().AddUiChild("cells");
  row.Place({0.5f, 0.5f}, {0, 0}, {600, 200});
  auto& sprites = row.Add<ItemSprites>();
  sprites.itemSprites = GameItemSprites();
  UIItemTol& chest = ItemCell(row, &sprites, 170);
  chest.Host().SetAnchoredPosition({-150, 0});
  chest.UpdateUI({"tolP42", 1, 0});
  UIItemTol& coins = ItemCell(row, &sprites, 170);
  coins.Host().SetAnchoredPosition({150, 0});
  coins.UpdateUI({"tol_01", 100, 0});
  app->Frames(2);
  EXPECT_FALSE(app->Tap("reward")) << "a plain reward answers a press";
  ASSERT_TRUE(app->Tap("tolP42"));
  app->Frames(2);
  ASSERT_TRUE(chest.itemPanel && chest.itemPanel->Host().ActiveInHierarchy());
  std::vector<std::string> inside;
  for (const auto& cell : chest.itemPanel->itemTols) inside.push_back(cell ? cell->tol.id : "");
  EXPECT_EQ(inside, (std::vector<std::string>{"tol_01", "tol_04", "tol_06"}));
  ASSERT_TRUE(app->Tap("box_close"));
  app->Frames(2);
  EXPECT_FALSE(chest.itemPanel->Host().ActiveInHierarchy());
  // Opened again, it lists the chest once, not twice.
  ASSERT_TRUE(app->Tap("tolP42"));
  app->Frames(2);
  EXPECT_EQ(chest.itemPanel->itemTols.size(), 3u);
  EXPECT_EQ(chest.itemPanel->Host().Find("bubble")->Children().size(), 3u);
  ASSERT_TRUE(app->Tap("box_close"));
  app->Frames(2);
  // The same cell showing a plain reward again no longer opens anything.
  chest.UpdateUI({"tol_03", 2, 0});
  app->Frames(1);
  EXPECT_FALSE(app->Tap("tolP42"));
  EXPECT_FALSE(app->Tap("reward"));
}

// A chest's bubble stays on the screen wherever its tile stands: near a side it slides inward, near the top or
// the bottom it takes the tile's other side; its tail keeps to the tile.
TEST_F(RewardDialogsTest, AChestBubbleStaysOnTheScreenNearEveryEdge) {
  engine::Node& layer = app->Screen().AddUiChild("edges");
  layer.Stretch();
  auto& sprites = layer.Add<ItemSprites>();
  sprites.itemSprites = GameItemSprites();
  const auto screen = app->Screen().WorldCorners();
  const struct {
    const char* name;
    glm::vec2 anchor, position;
    bool below;
  } cases[] = {{"left", {0, 0.5f}, {70, 0}, false},
               {"right", {1, 0.5f}, {-70, 0}, true},
               {"top", {0.5f, 1}, {0, -70}, false},
               {"bottom", {0.5f, 0}, {0, 70}, true},
               {"top_left", {0, 1}, {70, -70}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Node& tile = layer.AddUiChild(c.name);
    tile.Place(c.anchor, c.position, {120, 120});
    UIItemPanel& panel = ItemBoxPanel(tile, &sprites, c.below);
    panel.UpdateUI(TolPackJson::GetTolPackJson("tolP43"));
    panel.Show();
    app->Frames(2);
    const auto bubble = panel.Host().Find("bubble")->WorldCorners();
    EXPECT_GE(bubble[0].x, screen[0].x);
    EXPECT_LE(bubble[2].x, screen[2].x);
    EXPECT_GE(bubble[0].y, screen[0].y);
    EXPECT_LE(bubble[2].y, screen[2].y);
    const auto own = tile.WorldCorners();
    const float tail = panel.Host().Find("tail")->WorldPosition().x;
    EXPECT_NEAR(tail, (own[0].x + own[2].x) / 2, 1);
    EXPECT_GT(tail, bubble[0].x);
    EXPECT_LT(tail, bubble[2].x);
    // It never covers its own tile.
    EXPECT_TRUE(bubble[0].y >= own[2].y || bubble[2].y <= own[0].y);
    panel.Host().SetActive(false);
  }
}

// The reward-icon lists of the asset look-up hold one icon per prize key, counted and timed, in each look; an
// icon shows its own amount, and a key no list knows gives nothing.
TEST_F(RewardDialogsTest, ThePrizeIconListsMakeAnIconForEveryPrizeKey) {
  for (PrizeIconLook look : {PrizeIconLook::Tile, PrizeIconLook::Bare, PrizeIconLook::BareMini}) {
    const std::vector<NamedTemplate> list = PrizeIconTemplates(look);
    const struct {
      Tol tol;
      std::string shown;
    } cases[] = {
        {{"tol_01", 5, 0}, "X5"}, {{"tol_02", 0, 3600}, "1h"}, {{"tol_08", 2, 0}, "X2"}, {{"conf_04", 1, 0}, "X1"}};
    for (const auto& c : cases) {
      SCOPED_TRACE(c.tol.id);
      engine::Node& parent = app->Screen().AddUiChild("icons");
      auto* icon = PrefabMgr::InstancePrefabByName<PrizeIconItem>(list, c.tol.GetPrizeKey(), parent);
      ASSERT_NE(icon, nullptr);
      icon->prizetol = c.tol;
      icon->UpdateUI();
      ASSERT_TRUE(icon->numText);
      EXPECT_EQ(icon->numText->text, c.shown);
      EXPECT_NE(icon->Host().GetInChildren<engine::Image>(true), nullptr);
      app->World().Destroy(parent);
    }
    engine::Node& parent = app->Screen().AddUiChild("none");
    EXPECT_EQ(PrefabMgr::InstancePrefabByName<PrizeIconItem>(list, "no such key", parent), nullptr);
  }
}

TEST_F(RewardDialogsTest, AScreensRewardListSkipsNothingsOpensPacksAndTimesLives) {
  ItemRewards rewards;
  rewards.AddItem("", 5);
  rewards.AddItem("tol_01", 0);
  EXPECT_FALSE(rewards.HasDatas());
  rewards.AddItem("tol_01", 100);
  rewards.AddItem("tol_02", 3);
  rewards.AddTolPackItem("tolP01");  // a hammer and a magnifier
  rewards.AddTolPackItem("no_such_pack");
  const std::vector<Tol> tols = rewards.GetTols();
  ASSERT_EQ(tols.size(), 4u);
  EXPECT_EQ(tols[0].id, "tol_01");
  EXPECT_EQ(tols[0].sm, 100);
  EXPECT_EQ(tols[1].id, "tol_02");
  EXPECT_EQ(tols[1].sm, 1);
  EXPECT_EQ(tols[1].time, 180) << "three lives are three minutes of unlimited lives";
  EXPECT_EQ(tols[2].id, "tol_03");
  EXPECT_EQ(tols[3].id, "tol_06");
}

}  // namespace
}  // namespace larder::testing

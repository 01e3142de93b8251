// The rules that live in the wheels' and the streak's screens, against real records in a headless home scene: a
// catch-up that passes several goals closes each, pays each once and tells of them in one dialog; the streak's
// advertised seconds are the seconds a level gets.
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "../ui/ui_app.h"
#include "app/dialog_lists.h"
#include "data/records/offers/wins/collect_records.h"
#include "data/records/offers/wins/win_record.h"
#include "data/records/progress/level_records.h"
#include "data/records/progress/star_records.h"
#include "data/records/record_mgr.h"
#include "framework/assets/prefab_mgr.h"
#include "level_ui/dialogs/win/win_dialogs.h"
#include "mainscene/home_scene.h"
#include "offers/offer_lot.h"
#include "offers/wins/prize_items.h"
#include "offers/wins/wheels.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/rewards/reward_items.h"
#include "ui/states/game_object_state.h"
#include "ui/states/node_state_config.h"
#include "ui/text/ui_text_base.h"

namespace larder::testing {
namespace {

class WinsRulesTest : public ::testing::Test {
 protected:
  void Start() {
    options.dataDir = folder.Path();
    options.sceneName = "MainScene";
    options.scene = [](engine::Node& root) {
      BuildMainScene(root, MainSceneDialogs());
      WinsLot().addToHome(root);
    };
    app = std::make_unique<UiApp>(options);
  }
  void Write(const std::string& name, const std::string& json) const {
    std::ofstream(folder.Path() + "/" + name, std::ios::binary) << "\xEF\xBB\xBF" + json;
  }
  static int Count(std::string_view id) { return RecordMgr::Ins()->resRecords->GetResNum(id); }
  static std::vector<std::string> Open() { return UIDialogMgr::Ins()->OpenNicknames(); }

  TempFolder folder;
  UiAppOptions options;
  std::unique_ptr<UiApp> app;
};

TEST_F(WinsRulesTest, ACatchUpPastTwoStarGoalsPaysEachOnceAndTellsOfBothTogether) {
  // The first goals need 40 and 250 stars: 300 won since the last visit close both and leave 10.
  Write("StarRecords", R"({"wheelId":0,"starCount":300,"showStarCount":0,"totalStarCount":300,"round":1,)"
                       R"("starWheel":{"wheel":1},"$type":"StarRecords"})");
  Write("UnlockRecords", R"({"idArr":["conf_06"],"$type":"UnlockRecords"})");
  Start();
  StarRecords& stars = *RecordMgr::Ins()->starRecords;
  const int coins = Count("tol_01");
  const int magnifiers = Count("tol_06");
  ASSERT_EQ(stars.showStarCount, 0) << "the catch-up waits for the home queue";
  app->Seconds(6);
  EXPECT_EQ(Open(), std::vector<std::string>{"0010"});
  EXPECT_EQ(stars.starWheel->wheel, 3);
  EXPECT_EQ(stars.starCount, 10);
  EXPECT_EQ(stars.showStarCount, 10);
  EXPECT_EQ(Count("tol_01"), coins + 460);
  EXPECT_EQ(Count("tol_06"), magnifiers + 4);
  ASSERT_TRUE(app->Tap("ok"));
  app->Seconds(1);
  EXPECT_TRUE(Open().empty());
  EXPECT_EQ(Count("tol_01"), coins + 460) << "the dialog only tells of it";
}

// A win whose stars reach the star goal sends the player home, whether or not the bar is open yet; one short of
// it goes on. At home the bar's catch-up closes the goal, and the next win goes on until the next goal fills.
TEST_F(WinsRulesTest, AFullStarGoalCallsThePlayerHomeUntilTheHomeBarClosesIt) {
  Write("StarRecords", R"({"wheelId":0,"starCount":39,"showStarCount":0,"totalStarCount":39,"round":1,)"
                       R"("starWheel":{"wheel":1},"$type":"StarRecords"})");
  Start();
  StarRecords& stars = *RecordMgr::Ins()->starRecords;
  auto home = [this] {
    WinFlow flow;
    return SuccessDialog::HasMainMission(app->World(), flow);
  };
  EXPECT_FALSE(home()) << "39 of 40 stars";
  stars.AddStar(6);
  ASSERT_FALSE(stars.IsUnlock());
  EXPECT_TRUE(home()) << "45 of 40 stars, the bar not open yet";

  // The next visit home, with the bar open.
  app.reset();
  Write("UnlockRecords", R"({"idArr":["conf_06"],"$type":"UnlockRecords"})");
  Start();
  app->Seconds(6);
  StarRecords& visited = *RecordMgr::Ins()->starRecords;
  EXPECT_EQ(visited.starWheel->wheel, 2) << "the home bar closed the first goal";
  EXPECT_EQ(visited.starCount, 5);
  EXPECT_FALSE(home()) << "5 of 250 stars";
}

// Each goal of the collection list is taken (this round), current or ahead; closing the last goal starts a new
// round, and every goal loses its taken mark together.
TEST_F(WinsRulesTest, TheCollectionListMarksGoalsTakenCurrentOrAheadAndANewRoundClearsThem) {
  Write("CollectRecords", R"({"wheelId":3,"colCount":12,"showColCount":12,"round":1,"collectWheel":{"wheel":3},)"
                          R"("collectId":0,"updateTime":"","takes":["1","2"],"$type":"CollectRecords"})");
  Start();
  app->Seconds(2);
  auto* dialog = UIDialogMgr::Open<CollectDialog>(CollectDialog::kNickName);
  ASSERT_TRUE(dialog);
  app->Seconds(1);
  auto states = [this] {
    std::string marks;
    for (int goal = 1; goal <= 5; ++goal) {
      engine::Node* line = app->Find("goal" + std::to_string(goal));
      auto* state = line ? line->Get<GameObjectState>() : nullptr;
      const ObjectState shown = state ? state->lastState : ObjectState::None;
      marks += shown == ObjectState::OK      ? 'T'
               : shown == ObjectState::Open  ? 'C'
               : shown == ObjectState::Close ? 'A'
                                             : '?';
    }
    return marks;
  };
  EXPECT_EQ(states(), "TTCAA");
  CollectRecords& collect = *RecordMgr::Ins()->collectRecords;
  collect.AddCollect(18);
  ASSERT_FALSE(collect.GetCollectWheel().Close().empty());
  dialog->UpdateUI();
  EXPECT_EQ(states(), "TTTCA");
  collect.collectWheel->wheel = 5;
  collect.AddCollect(50);
  ASSERT_FALSE(collect.GetCollectWheel().Close().empty());
  EXPECT_EQ(collect.round, 2);
  dialog->UpdateUI();
  EXPECT_EQ(states(), "CAAAA");
}

TEST_F(WinsRulesTest, TheStreakDetailAdvertisesTheSecondsEachStepGives) {
  Start();
  RecordMgr& records = *RecordMgr::Ins();
  const std::vector<int> advertised = records.levelRecords->GetAddTimeAttrList();
  ASSERT_EQ(advertised.size(), 3u);
  records.winRecord->Unlock();
  for (int step = 1; step <= 3; ++step) {
    records.winRecord->winState = step;
    EXPECT_EQ(records.winRecord->GetWinTime(), advertised[static_cast<size_t>(step - 1)]) << "step " << step;
  }
}

// A collection goal's cell shows its first reward as a bare icon with its amount, marked taken once the record
// has passed it and locked while it lies more than one goal ahead; a box's row shows each reward small and a tap
// on the box shows its tip.
TEST_F(WinsRulesTest, TheGoalCellAndTheBoxRowShowTheirRewardsFromTheIconLists) {
  Start();
  engine::Node& root = app->World().SceneRoot().AddUiChild("prefabs");
  auto& prefabs = root.Add<PrefabMgr>();
  prefabs.prizeprefabListNoBg = PrizeIconTemplates(PrizeIconLook::Bare);
  prefabs.prizeprefabListNoBgMini = PrizeIconTemplates(PrizeIconLook::BareMini);

  engine::Node& cellNode = root.AddUiChild("cell");
  auto& cell = cellNode.Add<CollectItem>();
  cell.prizeParent = &cellNode.AddUiChild("prizes");
  cell.idxText = &cellNode.AddUiChild("idx").Add<UITexts>();
  auto& rec = cellNode.Add<NodeStateConfig>();
  rec.states.resize(2);
  cell.recState = &rec;
  CollectionJson goal;
  goal.wheel = 3;
  goal.tol = {Tol{"tol_01", 40, 0}, Tol{"tol_03", 1, 0}};
  const struct {
    int wheelId, taken;
  } cases[] = {{1, 1}, {3, 0}, {5, 0}};
  for (const auto& c : cases) {
    RecordMgr::Ins()->collectRecords->wheelId = c.wheelId;
    cell.SetUpData(3, goal);
    cell.UpdateUI();
    app->Frames(1);
    ASSERT_EQ(cell.prizeParent->Children().size(), 1u) << "only the first reward, made afresh each time";
    ASSERT_TRUE(cell.prizeItem);
    EXPECT_EQ(cell.prizeItem->numText->text, "X40");
    EXPECT_EQ(cell.idxText->text, "3");
    EXPECT_EQ(rec.stateidx, c.taken) << "wheel " << c.wheelId;
  }

  engine::Node& boxNode = root.AddUiChild("box");
  auto& box = boxNode.Add<BoxPrizeItem>();
  box.prizeParent = &boxNode.AddUiChild("prizes");
  box.prizeTipNode = &boxNode.AddUiChild("tip");
  box.SetUpData({Tol{"tol_01", 100, 0}, Tol{"tol_02", 0, 1800}, Tol{"tol_07", 2, 0}});
  app->Frames(1);
  EXPECT_EQ(box.prizeParent->Children().size(), 3u);
  EXPECT_FALSE(box.prizeTipNode->ActiveSelf());
  box.OnBoxClick();
  EXPECT_TRUE(box.prizeTipNode->ActiveSelf());
}

}  // namespace
}  // namespace larder::testing

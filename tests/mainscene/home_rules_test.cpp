// The rules of the home scene in a headless game on the shipped tables and art, with an injected clock: the
// pop-up queue, the decoration layer's choices and payments, its tutorial, the lives dialog, and the mended
// faults (the home tab while dialogs are hidden, a refill that would charge for nothing, a preview that outlives
// its stage, the home UI stepping aside twice, a hidden activity icon's empty place and a speech bubble over an
// upgrade button).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../ui/ui_app.h"
#include "app/dialog_lists.h"
#include "data/config/decoration/decoration_rows.h"
#include "data/config/key_words.h"
#include "data/config/tables/id_query_mgr.h"
#include "data/records/record_mgr.h"
#include "engine/canvas/graphic.h"
#include "engine/world.h"
#include "liveops/race_home.h"
#include "mainscene/decoration/decoration_logic.h"
#include "mainscene/decoration/role_theme_dialog.h"
#include "mainscene/decoration/stage_parts.h"
#include "mainscene/home/home_shell.h"
#include "mainscene/home/main_scene_effects.h"
#include "mainscene/home/main_scene_tasks.h"
#include "mainscene/home/power_dialog.h"
#include "mainscene/home_scene.h"
#include "mainscene/tutorial/theme_guide.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/kit/kit.h"

namespace larder::testing {
namespace {

// A pop-up that records when it starts and finishes when told (or at once).
class ProbeTask : public MainSceneTask {
 public:
  ProbeTask(std::string name, std::string apuw, std::vector<std::string>& log, bool finishAtOnce = false)
      : name_(std::move(name)), apuw_(std::move(apuw)), log_(log), finishAtOnce_(finishAtOnce) {}
  void OnStart() override {
    log_.push_back(name_);
    if (finishAtOnce_) CallFinish();
  }
  std::string GetSortAPUWJsonId() override { return apuw_; }
  std::string TypeName() const override { return name_; }

 private:
  std::string name_, apuw_;
  std::vector<std::string>& log_;
  bool finishAtOnce_;
};

// Queues the daily challenge's pop-up (priority 90) and then the treasure hunter's (25) through the races'
// queueing as the home scene starts, as two start-up logics would.
std::vector<std::string>* startLog = nullptr;
class StartQueuer : public engine::Component {
 protected:
  void OnStart() override {
    QueueRaceTask(std::make_shared<ProbeTask>("daily", "每日任务", *startLog));
    QueueRaceTask(std::make_shared<ProbeTask>("hunter", "通关赛", *startLog));
  }
};

class HomeRulesTest : public ::testing::Test {
 protected:
  // Opens the home scene for a player who has won `levels` levels with `stars` decoration stars.
  void Open(int levels, int stars, bool tutorialDone = true) {
    app.reset();
    options.dataDir = folder.Path();
    options.sceneName = "MainScene";
    options.scene = [this](engine::Node& root) {
      BuildMainScene(root, MainSceneDialogs());
      if (addToScene) addToScene(root);
    };
    if (levels > 0 || stars > 0) {
      Write("LevelRecords", R"({"levelidx":)" + std::to_string(levels) + R"(,"$type":"LevelRecords"})");
      Write("ThemeEleRecord",
            R"({"starCount":)" + std::to_string(stars) + R"(,"keyVals":[],"$type":"ThemeEleRecord"})");
    }
    if (tutorialDone) Write("ThemeGuideRecords", R"({"passRecords":["G1"],"$type":"ThemeGuideRecords"})");
    app = std::make_unique<UiApp>(options);
    app->Seconds(1);
  }
  void Write(const std::string& name, const std::string& json) const {
    std::FILE* f = std::fopen((folder.Path() + "/" + name).c_str(), "wb");
    std::fputs(("\xEF\xBB\xBF" + json).c_str(), f);
    std::fclose(f);
  }
  ThemeEleRecord& Decoration() { return *RecordMgr::Ins()->themeEleRecord; }
  ThemeLogic& Stage() { return *DecorationLogic::Ins()->curthemeLogic; }
  SubEleLogic& Sub(const std::string& id) {
    for (auto& sub : Stage().subEleLogicList) {
      if (sub->subeleid == id) return *sub;
    }
    throw std::runtime_error("no sub-element " + id);
  }
  std::vector<std::string> ShownButtons() {
    std::vector<std::string> out;
    for (auto& sub : Stage().subEleLogicList) {
      if (sub->IsUpGradeShow()) out.push_back(sub->subeleid);
    }
    return out;
  }
  bool Open(const std::string& nick) {
    const auto open = UIDialogMgr::Ins()->OpenNicknames();
    return std::find(open.begin(), open.end(), nick) != open.end();
  }

  TempFolder folder;
  std::function<void(engine::Node&)> addToScene;
  UiAppOptions options;
  std::unique_ptr<UiApp> app;
};

TEST_F(HomeRulesTest, QueueStartsByPriorityAndStopsAfterTwoPrioritisedPopups) {
  Open(20, 0);
  MainSceneTaskManager& queue = *MainSceneTaskManager::Ins();
  std::vector<std::string> log;
  // "海岛" 18, "通关赛" 25, "小猪" 30 in the shipped table; a flight (0) and the decoration pop-up (-1) go first.
  auto island = std::make_shared<ProbeTask>("island", "海岛", log);
  auto piggy = std::make_shared<ProbeTask>("piggy", "小猪", log);
  auto hunter = std::make_shared<ProbeTask>("hunter", "通关赛", log);
  auto flight = std::make_shared<ProbeTask>("flight", "", log, true);
  auto first = std::make_shared<ProbeTask>("first", "", log, true);
  for (auto& t : {island, piggy, hunter, flight}) queue.AddTask(t);
  queue.AddTask(std::make_shared<ProbeTask>("piggy", "小猪", log));  // a second of one class is dropped
  EXPECT_EQ(queue.startActionList.size(), 4u);
  EXPECT_TRUE(queue.HasTask());
  queue.DoTask();
  // The flight finishes inside its start, and the next one starts within the same call.
  EXPECT_EQ(log, (std::vector<std::string>{"flight", "island"}));
  island->CallFinish();
  app->Seconds(0.6f);
  EXPECT_EQ(log, (std::vector<std::string>{"flight", "island", "hunter"}));
  EXPECT_FALSE(queue.HasTask()) << "two prioritised pop-ups have started";
  hunter->CallFinish();
  app->Seconds(0.6f);
  EXPECT_EQ(log.size(), 3u) << "no third prioritised pop-up in one visit";
  EXPECT_EQ(queue.startActionList.size(), 1u);
  // Once the limit is reached the level button plays on; a priority-0 task added now waits for no trigger.
  queue.AddTask(first);
  queue.DoTask();
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(HomeRulesTest, PopUpsQueuedAsHomeStartsComeByPriorityNotByArrival) {
  std::vector<std::string> log;
  startLog = &log;
  addToScene = [](engine::Node& root) { root.AddChild("start_queuer").Add<StartQueuer>(); };
  Open(20, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"hunter"})) << "the lower priority first, although queued second";
  app.reset();
  startLog = nullptr;
}

TEST_F(HomeRulesTest, NextThemeLastFinishedAndTheTwoCheapestButtons) {
  Open(20, 500);
  DecorationLogic& deco = *DecorationLogic::Ins();
  EXPECT_EQ(deco.curthemeid, "theme_01_01");
  EXPECT_EQ(DecorationLogic::GetLastFinishThemeId().second, "");
  EXPECT_EQ(Decoration().GetValueInt("role_01", -1), 1);
  EXPECT_EQ(Decoration().GetValueInt("theme_01_01", -1), 0);
  EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"subele_01", "subele_02"}));
  // At theme level 1 all four want building; only the two cheapest keep their buttons.
  Decoration().SetKeyValue("theme_01_01", "1");
  Decoration().SetKeyValue("subele_01", "1");
  Decoration().SetKeyValue("subele_02", "1");
  Stage().UpdateUI();
  auto shown = ShownButtons();
  EXPECT_EQ(shown.size(), 2u);
  for (const auto& id : shown) EXPECT_TRUE(id == "subele_01" || id == "subele_03") << id;
  // Finishing the first theme makes the second current; the first is the last finished.
  Decoration().SetKeyValue("theme_01_01", "4");
  EXPECT_EQ(DecorationLogic::GetNextThemeId(), "theme_01_02");
  EXPECT_EQ(DecorationLogic::GetLastFinishThemeId(), (std::pair<std::string, std::string>{"role_01", "theme_01_01"}));
}

TEST_F(HomeRulesTest, AnUpgradePaysItsCostOnceAndAClickLockSwallowsTheSecondTap) {
  Open(20, 12);
  SubEleLogic& stove = Sub("subele_01");
  ASSERT_TRUE(stove.IsUpGradeShow());
  stove.subEleUpGrade->OnUpGradeClick();
  stove.subEleUpGrade->OnUpGradeClick();
  EXPECT_EQ(Decoration().starCount, 0) << "a balance exactly the cost is affordable";
  EXPECT_EQ(Decoration().GetValueInt("subele_01", 0), 1);
  app->Seconds(3.5f);
  EXPECT_EQ(Decoration().GetValueInt("subele_01", 0), 1);
  EXPECT_EQ(Stage().subEleLogicList[0]->skeg->lastAnimation, "01_2");
  // Short of stars: the star-lack dialog, nothing spent, and the lock holds for a second.
  SubEleLogic& table = Sub("subele_02");
  table.subEleUpGrade->upgradeclickenable = true;
  table.subEleUpGrade->OnUpGradeClick();
  app->Seconds(0.5f);
  EXPECT_TRUE(Open("0692"));
  EXPECT_EQ(Decoration().GetValueInt("subele_02", 0), 0);
  EXPECT_FALSE(table.subEleUpGrade->UpGradeClickEnable());
  app->Seconds(1.2f);
  EXPECT_TRUE(table.subEleUpGrade->UpGradeClickEnable());
}

TEST_F(HomeRulesTest, TheFinalUpgradeOfAThemeWithoutATemplateForTheNextKeepsItsIdForLater) {
  Open(20, 1000);
  DecorationLogic& deco = *DecorationLogic::Ins();
  // A build that ships only the first template.
  deco.themeLogicPrefabs.resize(1);
  for (const char* id : {"subele_01", "subele_02", "subele_03", "subele_04"}) Decoration().SetKeyValue(id, "4");
  Decoration().SetKeyValue("theme_01_01", "3");
  deco.InitUI(false);
  ASSERT_TRUE(Stage().themeUpGrade->IsShown());
  const int coins = RecordMgr::Ins()->resRecords->GetCashNum();
  int chapterCoins = 0;
  for (const Tol& tol : IDQueryMgr::Ins()->Get<ThemeJson>("theme_01_01")->tols) {
    if (tol.id == KeyWords::Tool_Gold) chapterCoins += tol.sm;
  }
  ASSERT_GT(chapterCoins, 0);
  Stage().themeUpGrade->OnUpGradeClick();
  app->Seconds(3.5f);
  EXPECT_EQ(Decoration().manualPopThemeId, "theme_01_02");
  EXPECT_TRUE(Open("0691"));
  // The chapter's reward is the player's with the last step, not only once its dialogs are tapped through: the
  // game closed here keeps it.
  EXPECT_EQ(RecordMgr::Ins()->resRecords->GetCashNum(), coins + chapterCoins);
  EXPECT_GT(deco.upgradesRunning, 0);
  // Closed with everything else, the chapter goes on as from its tap: its reward dialog tells of it, and that
  // one's close ends the chain, paying nothing twice.
  UIDialogMgr::Ins()->CloseAllDialog();
  app->Seconds(0.5f);
  EXPECT_TRUE(Open("0010"));
  UIDialogMgr::Ins()->CloseAllDialog();
  app->Seconds(0.5f);
  EXPECT_EQ(deco.upgradesRunning, 0) << "the chain ended";
  EXPECT_EQ(RecordMgr::Ins()->resRecords->GetCashNum(), coins + chapterCoins);
  EXPECT_EQ(deco.curthemeid, "theme_01_01") << "the finished theme stays on show";
  EXPECT_FALSE(Stage().themeUpGrade->IsShown());
  // A later build with the template: the next start shows the finished stage, then plays the unlock.
  app.reset();
  app = std::make_unique<UiApp>(options);
  app->Seconds(0.2f);
  EXPECT_EQ(RecordMgr::Ins()->resRecords->GetCashNum(), coins + chapterCoins);
  EXPECT_EQ(DecorationLogic::Ins()->curthemeid, "theme_01_02");
  EXPECT_EQ(DecorationLogic::Ins()->curthemeLogic->themeid, "theme_01_01") << "the stage before the unlock";
  app->Seconds(1);
  EXPECT_TRUE(Open("0690"));
  app->Seconds(4);
  EXPECT_FALSE(Open("0690")) << "the unlock closes itself";
  EXPECT_EQ(Decoration().manualPopThemeId, "");
  EXPECT_EQ(DecorationLogic::Ins()->curthemeLogic->themeid, "theme_01_02");
}

TEST_F(HomeRulesTest, TheDecorationTutorialStartsOnlyWhenItsFirstUpgradeWaitsAndSilencesThePopups) {
  Open(5, 200, false);
  EXPECT_FALSE(ThemeGuideManager::Ins()->IsGuideRuning()) << "decoration is not open before level 11";
  Open(10, 5, false);
  EXPECT_FALSE(ThemeGuideManager::Ins()->IsGuideRuning()) << "the first upgrade is not affordable";
  Open(10, 200, false);
  EXPECT_EQ(ThemeGuideManager::Ins()->GetCurrentGuideID(), "G1_1");
  EXPECT_TRUE(MainSceneTaskManager::Ins()->isSkipTask);
  EXPECT_FALSE(MainSceneTaskManager::Ins()->HasTask());
  ThemeGuideManager::Ins()->DoNextGuide();
  EXPECT_EQ(ThemeGuideManager::Ins()->GetCurrentGuideID(), "G1_2");
  Sub("subele_01").subEleUpGrade->OnUpGradeClick();
  EXPECT_EQ(Decoration().GetValueInt("subele_01", 0), 1);
  app->Seconds(3.5f);
  EXPECT_EQ(ThemeGuideManager::Ins()->GetCurrentGuideID(), "");
  EXPECT_FALSE(ThemeGuideManager::Ins()->IsGuideRuning());
  // Recorded: the next visit does not start it again, although the next upgrade is affordable.
  Decoration().SetKeyValue("subele_01", "0");
  Open(10, 200, false);
  EXPECT_FALSE(ThemeGuideManager::Ins()->IsGuideRuning());
}

TEST_F(HomeRulesTest, ARefillChargesNothingWhenLivesFilledUpWhileTheDialogStoodOpen) {
  Open(20, 0);
  RecordMgr& records = *RecordMgr::Ins();
  records.lifeRecords->AddLife(-2, true);
  PowerDialog* dialog = PowerDialog::Open(false);
  ASSERT_NE(dialog, nullptr);
  app->Seconds(0.5f);
  records.lifeRecords->GotoMaxLife();
  const int coins = records.resRecords->GetCashNum();
  dialog->OnAddPower_GoldClick();
  EXPECT_EQ(records.resRecords->GetCashNum(), coins);
  // Not full: the refill charges the price and fills up.
  records.lifeRecords->AddLife(-3, true);
  dialog->OnAddPower_GoldClick();
  EXPECT_EQ(records.resRecords->GetCashNum(), coins - 300);
  EXPECT_TRUE(records.lifeRecords->IsFull());
}

TEST_F(HomeRulesTest, HomeAlwaysWorksWhileTheShopJumpHidesTheDialogs) {
  Open(20, 0);
  MainTabMgr& tabs = *MainTabMgr::Ins();
  // A shop page stands in for the shop of the full game.
  tabs.showShopPage = [](engine::Node&, ShopTypeEnum) { return true; };
  std::vector<std::string> log;
  MainSceneTaskManager::Ins()->AddTask(std::make_shared<ProbeTask>("waiting", "小猪", log));
  ASSERT_TRUE(MainSceneTaskManager::Ins()->HasTask());
  RecordMgr::Ins()->lifeRecords->AddLife(-2, true);
  RecordMgr::Ins()->resRecords->SetResNum("tol_01", 0, true);
  PowerDialog::Open(false);
  app->Seconds(0.5f);
  PowerDialog::Open(false)->OnAddPower_GoldClick();
  app->Seconds(0.5f);
  EXPECT_EQ(tabs.currentPanel, MainTabType::Shop);
  EXPECT_TRUE(tabs.dialogsHidden);
  tabs.OnHomeClick();
  app->Seconds(0.5f);
  EXPECT_EQ(tabs.currentPanel, MainTabType::Home);
  EXPECT_FALSE(tabs.dialogsHidden);
  EXPECT_TRUE(Open("0002"));
}

TEST_F(HomeRulesTest, APreviewEndsWithItsStageAndTheHomeUiReturnsToItsPlace) {
  Open(20, 500);
  RoleThemeDialog* dialog = RoleThemeDialog::Open(false, {});
  ASSERT_NE(dialog, nullptr);
  app->Seconds(1);
  dialog->OnPlayPreViewClick("theme_01_02");
  app->Seconds(1.5f);
  ThemeLogic* first = dialog->previewThemeLogic.Get();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->previewRunning);
  // A second preview replaces the first; the first one's task goes with its stage.
  dialog->OnPlayPreViewClick("theme_02_01");
  app->Seconds(6);
  EXPECT_FALSE(dialog->previewThemeLogic.Get() == nullptr);
  dialog->OnCloseClick();
  EXPECT_FALSE(dialog->isplaypreview);
  app->Seconds(0.5f);

  // Two upgrades in quick succession: every stepped-aside object ends where it started.
  DecorationLogic& deco = *DecorationLogic::Ins();
  std::vector<glm::vec2> home;
  home.reserve(deco.themeNotificationList.size());
  for (auto& n : deco.themeNotificationList) home.push_back(n->Host().AnchoredPosition());
  deco.NotificationStartUpGrade();
  app->Seconds(0.2f);
  deco.NotificationEndUpGrade();
  app->Seconds(0.1f);
  deco.NotificationStartUpGrade();
  app->Seconds(0.3f);
  deco.NotificationEndUpGrade();
  app->Seconds(1);
  for (size_t i = 0; i < home.size(); ++i) {
    EXPECT_NEAR(deco.themeNotificationList[i]->Host().AnchoredPosition().x, home[i].x, 0.01f);
    EXPECT_NEAR(deco.themeNotificationList[i]->Host().AnchoredPosition().y, home[i].y, 0.01f);
  }
}

TEST_F(HomeRulesTest, StarFlightsLeaveOneAfterAnotherAndTheFirstLandingActsOnce) {
  Open(20, 0);
  UIMainSceneEffectManager& flights = *UIMainSceneEffectManager::Ins();
  auto flying = [&flights] {
    int n = 0;
    for (const auto& child : flights.effectFolder->Children()) n += child->Name() == "icon" && !child->IsDestroying();
    return n;
  };
  int landed = 0;
  flights.PlayStarEffect(3, [&landed] { ++landed; });
  app->Seconds(0.05f);
  EXPECT_EQ(flying(), 1) << "the stars leave 0.1 s apart";
  app->Seconds(0.2f);
  EXPECT_EQ(flying(), 3);
  app->Seconds(2);
  EXPECT_EQ(landed, 1);
  EXPECT_EQ(flights.starJumps, 3);
  EXPECT_EQ(flying(), 0) << "landed stars are gone";
  // A finished pack leaves the list on the next frame.
  engine::Node& mover = flights.effectFolder->AddUiChild("mover");
  flights.MoveUIElement(mover, {0, 0, 0}, {100, 0, 0}, 4, {});
  app->Seconds(0.5f);
  EXPECT_TRUE(flights.effectPacks.empty());
  EXPECT_NEAR(mover.WorldPosition().x, 100, 0.01f);
}

TEST_F(HomeRulesTest, TheSideColumnsHoldEveryActivityIconAtOnceClearOfTheRoomAndTheButtons) {
  Open(20, 500);
  ActivityColumns& columns = *ActivityColumns::Ins();
  // The home's own slots (the starter pack's) count among the six.
  for (auto side : {ActivityColumns::Side::Left, ActivityColumns::Side::Right}) {
    for (size_t i = columns.Count(side); i < static_cast<size_t>(ActivityColumns::kSlotsPerSide); ++i) {
      kit::Icon(*columns.AddSlot(side, "activity_" + std::to_string(i)), "trophy", 130);
    }
  }
  app->Frames(2);
  auto bounds = [](engine::Node& n) {
    const auto c = n.WorldCorners();
    return std::pair<glm::vec2, glm::vec2>{glm::min(glm::vec2(c[0]), glm::vec2(c[2])),
                                           glm::max(glm::vec2(c[0]), glm::vec2(c[2]))};
  };
  auto overlaps = [](const auto& a, const auto& b) {
    return a.first.x < b.second.x && b.first.x < a.second.x && a.first.y < b.second.y && b.first.y < a.second.y;
  };
  std::vector<engine::Node*> keepClear;
  for (const char* name : {"play", "top_bar", "tab_bar"}) keepClear.push_back(app->Find(name));
  for (auto& sub : Stage().subEleLogicList) keepClear.push_back(&sub->Host());
  for (auto side : {columns.left.Get(), columns.right.Get()}) {
    ASSERT_EQ(side->ChildCount(), static_cast<size_t>(ActivityColumns::kSlotsPerSide));
    for (const auto& slot : side->Children()) {
      const auto box = bounds(*slot);
      EXPECT_GE(box.first.x, -540.5f);
      EXPECT_LE(box.second.x, 540.5f);
      for (engine::Node* other : keepClear) {
        ASSERT_NE(other, nullptr);
        EXPECT_FALSE(overlaps(box, bounds(*other))) << slot->Name() << " over " << other->Name() << " " << box.first.x
                                                    << "," << box.first.y << " " << box.second.x << "," << box.second.y;
      }
    }
  }
}

// A hidden activity gives its place up: the icons under it move up, and take their places again when it shows.
TEST_F(HomeRulesTest, AHiddenActivityIconLeavesNoGapInItsColumn) {
  Open(20, 500);
  ActivityColumns& columns = *ActivityColumns::Ins();
  std::vector<engine::Node*> icons;
  icons.reserve(3);
  for (int i = 0; i < 3; ++i) {
    icons.push_back(
        &kit::Icon(*columns.AddSlot(ActivityColumns::Side::Left, "activity_" + std::to_string(i)), "trophy", 130));
  }
  app->Frames(2);
  const float first = icons[0]->WorldPosition().y, second = icons[1]->WorldPosition().y,
              third = icons[2]->WorldPosition().y;
  ASSERT_GT(first, second);
  icons[0]->SetActive(false);
  app->Frames(2);
  EXPECT_NEAR(icons[1]->WorldPosition().y, first, 0.5f) << "the second icon moved up into the first place";
  EXPECT_NEAR(icons[2]->WorldPosition().y, second, 0.5f);
  icons[0]->SetActive(true);
  app->Frames(2);
  EXPECT_NEAR(icons[1]->WorldPosition().y, second, 0.5f);
  EXPECT_NEAR(icons[2]->WorldPosition().y, third, 0.5f);
}

// Wherever a figure speaks, its bubble covers no upgrade button (nor its price) and stays between the columns.
TEST_F(HomeRulesTest, AFiguresSpeechBubbleCoversNoUpgradeButton) {
  Open(20, 500);
  using Box = std::pair<glm::vec2, glm::vec2>;
  auto boxOf = [](engine::Node& n) {
    Box box{glm::vec2(1e9f), glm::vec2(-1e9f)};
    for (const auto& c : n.WorldCorners()) {
      box.first = glm::min(box.first, glm::vec2(c));
      box.second = glm::max(box.second, glm::vec2(c));
    }
    return box;
  };
  // What a subtree draws, piece by piece, shown or not.
  auto pieces = [&](engine::Node& root) {
    std::vector<Box> out;
    for (auto* g : root.GetAllInChildren<engine::Graphic>(true)) out.push_back(boxOf(g->Host()));
    return out;
  };
  auto overlaps = [](const Box& a, const Box& b) {
    return a.first.x < b.second.x && b.first.x < a.second.x && a.first.y < b.second.y && b.first.y < a.second.y;
  };
  ThemeLogic& stage = Stage();
  engine::Node& bubble = stage.roleDialogue->Host();
  ASSERT_FALSE(stage.roleLogicList.empty());
  for (auto& role : stage.roleLogicList) {
    stage.themeUpGrade->UpdateUI(role->upGradeNode.Get());
    bubble.SetWorldPosition(role->contentNode->WorldPosition());
    std::vector<engine::Node*> buttons{&stage.themeUpGrade->Host()};
    for (auto& sub : stage.subEleLogicList) buttons.push_back(sub->upGradeNode.Get());
    for (const Box& piece : pieces(bubble)) {
      EXPECT_GE(piece.first.x, -390.0f) << role->Host().Name();
      EXPECT_LE(piece.second.x, 390.0f) << role->Host().Name();
      for (engine::Node* button : buttons) {
        for (const Box& other : pieces(*button)) {
          EXPECT_FALSE(overlaps(piece, other))
              << role->Host().Name() << "'s bubble " << piece.first.x << "," << piece.first.y << " " << piece.second.x
              << "," << piece.second.y << " over " << button->Name() << " " << other.first.x << "," << other.first.y
              << " " << other.second.x << "," << other.second.y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace larder::testing

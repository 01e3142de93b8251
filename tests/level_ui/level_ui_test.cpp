// The rules of the level's screen on a real board: the lessons step by step, the booster purchase and its price,
// and the HUD's booster flights and the rearrange always coming to their end.
#include <gtest/gtest.h>

#include "../gameplay/level_world.h"
#include "data/config/rows/tool_json.h"
#include "data/ports.h"
#include "data/records/record_mgr.h"
#include "engine/camera.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/files.h"
#include "engine/screen.h"
#include "engine/world.h"
#include "gameplay/board/goods.h"
#include "gameplay/board/shelf.h"
#include "gameplay/boosters/ui_game_item_logic.h"
#include "gameplay/level/board_effects.h"
#include "gameplay/level/game_gesture_controller.h"
#include "gameplay/level/game_logic.h"
#include "gameplay/level/game_running_data.h"
#include "gameplay/level/global_events.h"
#include "gameplay/ports.h"
#include "level_ui/hud/buy_prop_dialog.h"
#include "level_ui/hud/hud_logics.h"
#include "level_ui/hud/level_hud.h"
#include "level_ui/hud/ui_game_effect_manager.h"
#include "level_ui/tutorial/game_guide.h"
#include "level_ui/tutorial/game_guide_logic.h"
#include "level_ui/tutorial/unlock_dialogs.h"
#include "ui/effects/flying_icons.h"
#include "ui/localisation/language_mgr.h"
#include "ui/text/ui_text_base.h"

namespace larder::testing {
namespace {

// Fixture for tests that need a real board. OpenLevel comes first and builds the level and its
// config; StartGuides then adds the lesson controller to the same scene. Adapters for all lesson
// levels are present each time, so a test also checks that the one matching the open level is
// picked. Lesson state lives in three places: the controller's node, the world's guide list and
// the preferences.
class LevelUiTest : public ::testing::Test {
 protected:
  LevelWorld level;
  // StartGuides fills these three and replaces them when it runs again. The finger and the panel
  // hang under the controller's node, so a test that destroys that node has to call StartGuides
  // before using them.
  engine::Ref<GameGuideLogic> logic;
  engine::Ref<engine::Node> finger;
  engine::Ref<UIGuideNewDialog> panel;

  RecordMgr& Records() { return *RecordMgr::Ins(); }
  int Held(const std::string& id) { return Records().resRecords->GetResNum(id); }
  // A passed lesson is a key in the preferences, not a flag on the controller, so it outlasts the
  // controller's node.
  bool Passed(int lv) { return level.world->Preferences().HasKey(GameGuide::Key(lv)); }

  void OpenLevel(int lv, int seed = 3) {
    level.Open("lv_" + std::to_string(lv), seed);
    // The config carries the level id and the purchase counts that set booster prices. A frame
    // runs after it is added, before it is reached through Ins().
    level.world->Batch([&] { level.world->SceneRoot().AddChild("Config").Add<GameDataConfig>(); });
    level.Frames(1);
    GameDataConfig::Ins()->_levelId = "lv_" + std::to_string(lv);
  }

  // The controller with one adapter of each kind and, when asked, a new-feature panel for `panelLevel`.
  void StartGuides(int panelLevel = 0) {
    // Everything is built and wired in one batch, so the controller has its adapters, panel and
    // port before the two frames below run.
    level.world->Batch([&] {
      engine::Node& root = level.world->SceneRoot().AddChild("Guides");
      std::vector<engine::Ref<GameGuideAdapter>> adapters;
      auto& lv1 = root.AddChild("Lv1").Add<GameGuideAdapterLv1>();
      lv1.level = 1;
      adapters.emplace_back(&lv1);
      auto& collect = root.AddChild("Lv21").Add<GameGuideAdapterCollect>();
      collect.level = 21;
      adapters.emplace_back(&collect);
      engine::Node& fingerNode = root.AddChild("finger");
      finger = &fingerNode;
      // Levels 2 to 8 share one kind of adapter and differ by number alone; levels 1 and 21 have
      // kinds of their own. All seven point at the same finger node, so its active state tells
      // whether the running lesson is pointing.
      for (int lv = 2; lv <= 8; ++lv) {
        auto& unlock = root.AddChild("Lv" + std::to_string(lv)).Add<GameGuideAdapterUnlockItem>();
        unlock.level = lv;
        unlock.guideState = &fingerNode;
        adapters.emplace_back(&unlock);
      }
      auto& newPanel = root.AddChild("New").Add<UIGuideNewDialog>();
      engine::Node& look = newPanel.Host().AddChild("look");
      // Zero leaves the list of pairs empty, so the panel exists but has nothing to show for any
      // level.
      if (panelLevel) newPanel.pairs.push_back({panelLevel, &look});
      panel = &newPanel;
      auto& guides = root.Add<GameGuideLogic>();
      guides.adapters = adapters;
      guides.guideNewDialog = &newPanel;
      // The scene owns the component while the port takes a shared handle. The empty deleter keeps
      // the handle from deleting the component when its last copy goes.
      guides.portHandle = std::shared_ptr<GameGuideLogic>(&guides, [](GameGuideLogic*) {});
      GameplayPorts::Of(*level.world).guide = guides.portHandle;
      logic = &guides;
    });
    level.Frames(2);
  }
};

TEST_F(LevelUiTest, TheDragLessonPassesWithTheSecondSetWithOrWithoutAPanel) {
  for (bool withPanel : {false, true}) {
    SCOPED_TRACE(withPanel ? "with a panel" : "without a panel");
    OpenLevel(1);
    // Assigning the list drops picks left by anything earlier and puts the booster back for the
    // second round, after the first round's lesson has used it up.
    GlobalParamLogic::useItemList = {"tol_04"};
    StartGuides(withPanel ? 1 : 0);
    ASSERT_TRUE(GameGuideLogic::HasGuide());
    // A running lesson and a blocked board are separate questions: HasGuide is true here while
    // HasGuide28 is false, since this lesson is played by dragging.
    EXPECT_FALSE(logic->HasGuide28()) << "level 1 lets the board take drags";
    EXPECT_EQ(GlobalParamLogic::useItemList.size(), 1u) << "the picked boosters wait for the lesson";
    if (withPanel) {
      ASSERT_TRUE(panel->pairs[0].gameObject->ActiveSelf());
      panel->CloseDialog();
      panel->CloseDialog();  // a second close runs nothing more
    }
    // The first set moves the lesson on and the second ends it, so the guide must still be there
    // between the two calls.
    logic->DoNext();
    EXPECT_TRUE(GameGuideLogic::HasGuide());
    logic->DoNext();
    EXPECT_FALSE(GameGuideLogic::HasGuide());
    EXPECT_TRUE(Passed(1));
    EXPECT_TRUE(GlobalParamLogic::useItemList.empty()) << "applied as the lesson ends";
    // Without this the pass mark from the first round would keep the lesson from starting in the
    // round with a panel. It is deleted and saved before the level closes.
    level.world->Preferences().DeleteKey(GameGuide::Key(1));
    level.world->Preferences().Save();
    level.Close();
  }
}

TEST_F(LevelUiTest, AnInLevelBoosterLessonUnlocksGrantsThreeAndEndsWithItsUse) {
  // Level 4 teaches tol_07. The booster is still locked when the lesson starts; the step after the
  // dialog unlocks it and grants three.
  OpenLevel(4);
  StartGuides();
  ASSERT_TRUE(GameGuideLogic::HasGuide());
  EXPECT_TRUE(logic->HasGuide28()) << "the board takes no drags";
  EXPECT_EQ(logic->RunningGuideItem(), "tol_07");
  ToolJson* wand = ToolJson::Find("tol_07");
  EXPECT_FALSE(wand->IsUnLock());
  logic->DoNext();  // the unlock dialog's button
  EXPECT_TRUE(wand->IsUnLock());
  EXPECT_EQ(Held("tol_07"), 3);
  EXPECT_TRUE(finger->ActiveSelf()) << "the finger on the button";
  // Using the booster, not another DoNext, ends this lesson: the count falls from 3 to 2, the
  // finger is hidden and the pass mark is written.
  GameRunningData::Ins()->CallUseGameToolItem("tol_07", true);
  EXPECT_EQ(Held("tol_07"), 2);
  EXPECT_FALSE(GameGuideLogic::HasGuide());
  EXPECT_FALSE(finger->ActiveSelf());
  EXPECT_TRUE(Passed(4));
}

TEST_F(LevelUiTest, APreLevelBoosterLessonUsesTheGrantedBoosterWithoutSpendingIt) {
  OpenLevel(3);
  StartGuides();
  // Here the booster is unlocked and one is held as soon as the lesson starts, unlike the in-level
  // lesson, which waits for the dialog's button.
  EXPECT_EQ(logic->RunningGuideItem(), "tol_04");
  EXPECT_TRUE(ToolJson::Find("tol_04")->IsUnLock());
  EXPECT_EQ(Held("tol_04"), 1);
  const float before = GameRunningData::Ins()->gameCurrentTimes;
  logic->DoNext();  // the dialog's button
  EXPECT_TRUE(GameGuideLogic::HasGuide()) << "the use follows a moment later";
  level.Run(3);
  EXPECT_FALSE(GameGuideLogic::HasGuide());
  // The check is a lower bound and not an exact gain, because three seconds of frames run between
  // the two readings.
  EXPECT_GT(GameRunningData::Ins()->gameCurrentTimes, before + 30) << "the extra time was used";
  // The one granted is still held after the use, so the lesson's use is free and the player keeps
  // the booster.
  EXPECT_EQ(Held("tol_04"), 1);
}

TEST_F(LevelUiTest, ACollectLessonWithNoCollectGoodsEndsAndLeavesTheBoardFree) {
  OpenLevel(21);
  // The flags are cleared before StartGuides, so the collect lesson finds no goods to point at
  // when it starts. It must then pass at once instead of waiting for a drag that cannot come.
  for (auto& g : GameRunningData::Ins()->goodPrefabs) {
    if (g) g->isCollectItem = false;
  }
  StartGuides();
  EXPECT_FALSE(GameGuideLogic::HasGuide21());
  EXPECT_TRUE(Passed(21));
  // A lesson that has ended may leave no drag hook on the gesture controller, or it would go on
  // deciding over drags on the board.
  EXPECT_FALSE(UIGameItemLogic::Ins()->gameGestureController->OnDragStartAction);
}

TEST_F(LevelUiTest, AStartedLessonGoesOnAtItsStepAndAPassedOneNeverRunsAgain) {
  OpenLevel(2);
  StartGuides();
  logic->DoNext();  // dialog: three magnifiers, then the finger
  // The step is kept in the world's guide list and not in the controller, so it is still 4 after
  // the controller's node is destroyed and built again.
  ASSERT_EQ(GameGuides::Of(*level.world).Find(2)->step, 4);
  level.world->Destroy(logic->Host());
  level.Frames(1);
  StartGuides();  // the level again, in the same run
  EXPECT_EQ(GameGuides::Of(*level.world).Find(2)->step, 4);
  EXPECT_TRUE(finger->ActiveSelf());
  EXPECT_EQ(Held("tol_06"), 3) << "granted once";
  // The restored lesson must also still listen for the booster's use, as that is what passes it.
  GameRunningData::Ins()->CallUseGameToolItem("tol_06", true);
  EXPECT_TRUE(Passed(2));
  level.world->Destroy(logic->Host());
  level.Frames(1);
  // The third start finds the pass mark and runs nothing, although an adapter for level 2 is there
  // again.
  StartGuides();
  EXPECT_FALSE(GameGuideLogic::HasGuide());
}

TEST_F(LevelUiTest, ThePriceRisesWithEachPurchaseInTheRunAndTheRevivePriceStands) {
  OpenLevel(9);
  // This local panel is the purchase panel and hides the fixture's member of the same name, which
  // is the new-feature panel.
  engine::Ref<UIDialogBuyItemPanel> panel;
  level.world->Batch([&] { panel = &level.world->SceneRoot().AddChild("Panel").Add<UIDialogBuyItemPanel>(); });
  panel->UpdateUI("tol_06");  // first price 120, cap 420
  std::vector<int> prices;
  for (int i = 0; i < 6; ++i) {
    prices.push_back(panel->Price());
    // Purchases are counted directly, with no coins spent, to test the price alone. Each adds 100
    // to the first price: 120, 220, 320, then 420, where the cap holds although a fourth purchase
    // would make 520.
    GameDataConfig::Ins()->AddBuyItemCount("tol_06");
  }
  EXPECT_EQ(prices, (std::vector<int>{120, 220, 320, 420, 420, 420}));
  // The revive price ignores the count: after six purchases it is 180, neither the first price nor
  // the cap.
  panel->isFailDialog = true;
  EXPECT_EQ(panel->Price(), 180);
}

TEST_F(LevelUiTest, ACoinPurchaseSpendsGrantsAndCountsOnceAndShortCoinsBuyNothing) {
  OpenLevel(9);
  engine::Ref<UIDialogBuyItemPanel> panel;
  level.world->Batch([&] { panel = &level.world->SceneRoot().AddChild("Panel").Add<UIDialogBuyItemPanel>(); });
  panel->UpdateUI("tol_08");  // 120
  // This flag decides who grants. When set, the panel adds the booster itself and records the
  // coins under "prop_get"; when clear, it calls the owner's completion and records "revive".
  panel->isOpenBuyItem = true;
  Records().resRecords->AddCash(200, false);
  panel->OnBuyItem();
  // 200 coins less the price of 120 leave 80, and the counted purchase lifts the next price to
  // 220, which 80 cannot pay. The second call must change neither coins nor boosters.
  EXPECT_EQ(Records().resRecords->GetCashNum(), 80);
  EXPECT_EQ(Held("tol_08"), 1);
  EXPECT_EQ(GameDataConfig::Ins()->GetBuyItemCount("tol_08"), 1);
  EXPECT_EQ(AnalyticsSources::coinUse, "prop_get");
  panel->OnBuyItem();  // 220 now, 80 held
  EXPECT_EQ(Records().resRecords->GetCashNum(), 80);
  EXPECT_EQ(Held("tol_08"), 1);
  int completions = 0;
  panel->isOpenBuyItem = false;
  panel->OnBuyItemCompleteAction = [&] { ++completions; };
  // 80 + 300 = 380 coins now cover the price, so the purchase goes through, but the held count
  // stays at 1 because the completion here only counts.
  Records().resRecords->AddCash(300, false);
  panel->OnBuyItem();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Held("tol_08"), 1) << "the owner's completion grants";
  EXPECT_EQ(AnalyticsSources::coinUse, "revive");
}

TEST_F(LevelUiTest, BoosterFlightsGrantAsTheyLandAndTheLastOneFinishes) {
  OpenLevel(9);
  engine::Ref<UIGameEffectManager> effects;
  level.world->Batch([&] {
    engine::Node& canvas = level.world->SceneRoot().AddChild("Hud");
    canvas.Add<engine::Canvas>();
    engine::Node& folder = canvas.AddUiChild("flights");
    engine::Node& button = canvas.AddUiChild("tol_06");
    button.SetAnchoredPosition({-300, -800});
    effects = &folder.Add<UIGameEffectManager>();
    effects->folder = &folder;
    // Flight targets are looked up by booster id. With tol_06 the one entry, the later tol_04
    // grant has nowhere to fly and covers the path without a flight.
    effects->addItemTargets["tol_06"] = &button;
  });
  level.Frames(1);
  std::vector<int> done;
  effects->PlayAddItem("tol_06", 3, [&](int n) { done.push_back(n); });
  EXPECT_TRUE(effects->isPlayingEffect);
  level.Run(0.5f);
  EXPECT_EQ(Held("tol_06"), 0) << "nothing arrives before it lands";
  level.Run(3);
  // Three boosters are granted but the callback runs once, with the whole amount 3, and not once
  // for each arrival.
  EXPECT_EQ(done, std::vector<int>{3});
  EXPECT_FALSE(effects->isPlayingEffect);
  EXPECT_EQ(Held("tol_06"), 3);
  EXPECT_EQ(effects->folder->ChildCount(), 0u) << "the flights are gone";
  effects->PlayAddItem("tol_04", 1, [&](int n) { done.push_back(n); });  // no flight of its own
  // No frame runs between the call and this check: without a flight, the grant and the callback
  // happen inside PlayAddItem itself.
  EXPECT_EQ(done, (std::vector<int>{3, 1}));
  EXPECT_EQ(Held("tol_04"), 1);
}

// A flying icon without an intro leaves at once and finishes on arrival; with an outro, only once the outro is
// over. A combo label past its words shows none and still plays and goes.
TEST_F(LevelUiTest, FlyingIconsFinishAfterTheirOutroAndAComboLabelPastItsWordsStillGoes) {
  OpenLevel(9);
  engine::Ref<UIGameEffectManager> effects;
  engine::Ref<engine::Node> folder;
  level.world->Batch([&] {
    engine::Node& canvas = level.world->SceneRoot().AddChild("Hud");
    canvas.Add<engine::Canvas>();
    folder = &canvas.AddUiChild("flights");
    effects = &folder->Add<UIGameEffectManager>();
    effects->folder = folder;
  });
  level.Frames(1);
  std::vector<std::string> landed;
  auto& plain = MakeFlyingIcon<StarCollectEffectPrefab>(*folder, "plain", "star", {70, 70});
  plain.flySeconds = 0.5f;
  plain.PlayAnimation({0, 0, 0}, {300, 600, 0}, [&] { landed.push_back("plain"); });
  auto& outro = MakeFlyingIcon<StarCollectEffectPrefab>(*folder, "outro", "star", {70, 70});
  outro.flySeconds = 0.5f;
  // The outro is added to the flight: 0.5 + 0.4 = 0.9 seconds. At 0.6 seconds the plain icon alone
  // has finished, and at 1.1 both have.
  outro.endSeconds = 0.4f;
  outro.autoDestroy = true;
  outro.PlayAnimation({0, 0, 0}, {300, 600, 0}, [&] { landed.push_back("outro"); });
  level.Run(0.6f);
  EXPECT_EQ(landed, std::vector<std::string>{"plain"});
  // The plain icon does not destroy itself, so it is still there to be measured at its target
  // height.
  EXPECT_NEAR(plain.Host().WorldPosition().y, 600, 1);
  level.Run(0.5f);
  EXPECT_EQ(landed, (std::vector<std::string>{"plain", "outro"}));
  EXPECT_EQ(folder->Find("outro"), nullptr) << "an icon that destroys itself goes after its finish";

  // Words are indexed from zero, so the number of labels is the first index past the last word.
  effects->PlayComboTextEffect(UIGameEffectManager::kComboLabels);
  engine::Node* label = folder->Find("combo_label");
  ASSERT_NE(label, nullptr);
  auto* combo = label->Get<GameComboEffect>();
  ASSERT_NE(combo, nullptr);
  ASSERT_EQ(combo->sprites.size(), static_cast<size_t>(UIGameEffectManager::kComboLabels));
  // No word may be lit for such an index, yet the label must still run its time and remove itself,
  // as checked 1.5 seconds later.
  for (auto& word : combo->sprites) EXPECT_FALSE(word->ActiveSelf());
  level.Run(1.5f);
  EXPECT_EQ(folder->Find("combo_label"), nullptr);
}

TEST_F(LevelUiTest, ATaskCellStartsFromZeroWhateverEarlierLevelsCounted) {
  OpenLevel(9);
  level.world->Batch([&] { level.world->SceneRoot().AddChild("Tasks").Add<GlobalTaskManager>(); });
  auto task = std::make_shared<GlobalTask>();
  task->taskId = "race_goods";
  // The 7 stands for a count left from an earlier level. The task is added before the HUD is
  // built, so the cell meets the old value when it is set up, and must reset the task as well as
  // its own number.
  task->taskShowValue = 7;
  GlobalTaskManager::Ins()->AddTask(task);
  engine::Ref<UIGameTaskCollectLogic> cells;
  level.world->Batch([&] {
    engine::Node& hud = level.world->SceneRoot().AddChild("Hud");
    cells = &hud.Add<UIGameTaskCollectLogic>();
    // The cell logic is listed with the manager in the same batch that adds both, so the frame
    // after it runs them together.
    hud.Add<UILogicManager>().logics.emplace_back(cells.Get());
  });
  level.Frames(1);
  ASSERT_EQ(cells->tasks.size(), 1u);
  EXPECT_EQ(cells->tasks[0].sm, 0);
  EXPECT_EQ(task->taskShowValue, 0);
}

TEST_F(LevelUiTest, ARearrangeWithNothingToSuckInStillFinishes) {
  // The level is opened directly here because every booster has to be unlocked and stocked; the
  // fixture's OpenLevel does not ask for that.
  level.Open("lv_9", 3, true);
  // Goods are hidden and not removed: the list keeps its entries, but the rearrange finds no
  // active goods to draw in.
  for (auto& g : GameRunningData::Ins()->goodPrefabs) {
    if (g) g->Host().SetActive(false);
  }
  GameRunningData::Ins()->CallUseGameToolItem("tol_09", true);
  EXPECT_TRUE(UIGameItemLogic::UsingItem());
  level.Run(4);
  // The booster lock is taken as soon as the use starts. If its release hung on goods arriving, an
  // empty board would stay locked for good.
  EXPECT_FALSE(UIGameItemLogic::UsingItem()) << "the board, pause and boosters are free again";
}

// The booster suggestion's line hides no shelf at either screen height: above the tray under five rows, under the
// level card where six or seven rows reach down to the tray on the shorter screen. The combo bar hides none either.
TEST(LevelHudHint, TheSuggestionLineAndTheComboBarCoverNoShelf) {
  for (const char* lv : {"lv_9", "lv_10", "lv_43"}) {
    for (float height : {1920.0f, 2340.0f}) {
      SCOPED_TRACE(::testing::Message() << lv << " at 1080x" << height);
      LevelWorld level;
      level.Open(lv, 3);
      // The size and the pointer mapping are set before the HUD is built, so its layout is made
      // for this height. The screen size is shared by all worlds, which is why the end of the test
      // sets it back.
      engine::Camera::SetScreenSize({1080, height});
      level.world->GetInput().SetMapping(engine::ScreenMapping::ForWindow({1080, height}));
      engine::Ref<LevelHud> hud;
      level.world->Batch([&] { hud = &BuildLevelHud(level.world->SceneRoot()); });
      level.Frames(2);
      ASSERT_TRUE(hud);
      hud->PlayBoosterHint("tol_06");
      auto* combo = hud->canvas->Get<UIGameComboBar>();
      ASSERT_TRUE(combo && combo->bar);
      // The bar is switched on by hand, so its place can be checked without playing a combo.
      combo->bar->SetActive(true);
      level.Frames(2);
      ASSERT_TRUE(hud->hintPanel && hud->hintPanel->ActiveInHierarchy());
      engine::Camera* cam = engine::Camera::Main(*level.world);
      ASSERT_NE(cam, nullptr);
      for (const auto& [name, piece] :
           {std::pair{"the hint's line", hud->hintPanel.Get()}, std::pair{"the combo bar", combo->bar.Get()}}) {
        const auto corners = piece->WorldCorners();
        // Corners start at the bottom left and go on to the top left, so the first gives the lower
        // edge and the second the upper one.
        const float pieceBottom = corners[0].y, pieceTop = corners[1].y;
        for (auto& ref : level.Running().gridGroups) {
          const GridGroup* shelf = ref.Get();
          if (!shelf || !shelf->Host().ActiveInHierarchy()) continue;
          // Shelves stand in world space and the HUD in canvas space. The shelf's edges go through
          // the camera to the screen and then to the canvas, so both are compared in one unit.
          const float bottom = engine::Camera::ScreenToCanvas(glm::vec2(cam->WorldToScreenPoint(shelf->GetMinPos()))).y;
          const float top = engine::Camera::ScreenToCanvas(glm::vec2(cam->WorldToScreenPoint(shelf->GetMaxPos()))).y;
          // Heights alone are compared, and touching edges are allowed. This is stricter than an
          // overlap test: a piece beside a shelf at the same height would also fail.
          EXPECT_TRUE(pieceTop <= bottom || pieceBottom >= top)
              << name << " (" << pieceBottom << ".." << pieceTop << ") over a shelf (" << bottom << ".." << top << ")";
        }
      }
    }
  }
  engine::Camera::SetScreenSize({1080, 1920});
}

// Under the level card the line has one row: a line too long for it at the smallest size (the wand's, in most
// languages) shows its first sentence rather than spilling, and follows a change of language there.
TEST(LevelHudHint, TheStripUnderTheCardShowsALineThatFitsInEveryLanguage) {
  LevelWorld level;
  level.Open("lv_43", 3);
  engine::Camera::SetScreenSize({1080, 1920});
  level.world->GetInput().SetMapping(engine::ScreenMapping::ForWindow({1080, 1920}));
  // The level's rule world measures no text; the shipped fonts do.
  static engine::FontLibrary fonts(LARDER_TEST_ASSETS_DIR);
  // The text system joins before the HUD is built, so that a label's fit is measured with real
  // glyph widths.
  level.world->AddSystem(std::make_shared<engine::TextSystem>(fonts));
  engine::Ref<LevelHud> hud;
  level.world->Batch([&] {
    // The language table is cached outside this world. Clearing it here makes the manager read the
    // table given below, and clearing it at the end keeps that table from later tests.
    LanguageMgr::ClearCache();
    level.world->SceneRoot().AddChild("Language").Add<LanguageMgr>().jsonAsset =
        engine::ReadFile(std::string(LARDER_TEST_ASSETS_DIR) + "/tables/language.json").value_or("");
    hud = &BuildLevelHud(level.world->SceneRoot());
  });
  level.Frames(2);
  ASSERT_TRUE(hud && hud->hintText);
  for (const char* language :
       {"English", "Italian", "French", "Portuguese", "CN", "CNT", "Korean", "Spanish", "German", "Japanese"}) {
    LanguageMgr::Ins()->ChangeLanguage(language);
    for (const char* booster : {"tol_06", "tol_07", "tol_08", "tol_09"}) {
      hud->PlayBoosterHint(booster);
      // A frame passes before the label is read, so the layout belongs to the new line and not to
      // the one before.
      level.Frames(1);
      const engine::Label* label = hud->hintText->Mesh();
      ASSERT_NE(label, nullptr);
      // An empty line would fit any strip, so the fit check means something only together with
      // this one.
      EXPECT_FALSE(label->Text().empty()) << language << " " << booster;
      EXPECT_TRUE(label->CurrentLayout().fits) << language << " " << booster << ": " << label->Text();
    }
  }
  LanguageMgr::Ins()->ChangeLanguage("German");
  hud->PlayBoosterHint("tol_07");
  EXPECT_EQ(hud->hintText->Shown(), "Verwandelt Waren in eine neue Sorte.");
  // The hint is not played again after this change, so the line already on show has to translate
  // itself and be cut to its first sentence anew.
  LanguageMgr::Ins()->ChangeLanguage("English");
  level.Frames(1);
  EXPECT_EQ(hud->hintText->Shown(), "Turns goods into one new kind.");
  LanguageMgr::ClearCache();
}

// The suggestion's line and the stuck banner both stand over the tray: while the banner shows, the line does not
// cover it, and once the banner has gone the line shows there again.
TEST(LevelHudHint, TheSuggestionLineLeavesTheStuckBannerReadable) {
  LevelWorld level;
  level.Open("lv_9", 3);
  engine::Ref<LevelHud> hud;
  level.world->Batch([&] { hud = &BuildLevelHud(level.world->SceneRoot()); });
  level.Frames(2);
  BoardEffects* board = BoardEffects::Ins();
  ASSERT_TRUE(hud && hud->hintPanel && board && board->stuckPrompt);
  // The banner is raised with an empty list of goods, as its place matters here and not what is
  // stuck.
  board->PlayGoodsStuckObject({});
  hud->PlayBoosterHint("tol_09");
  level.Frames(2);
  ASSERT_TRUE(board->stuckPrompt->ActiveInHierarchy());
  // Two outcomes are accepted: the line stays hidden while the banner shows, or it is shown wholly
  // above or below it.
  if (hud->hintPanel->ActiveInHierarchy()) {
    const auto line = hud->hintPanel->WorldCorners();
    const auto banner = board->stuckPrompt->WorldCorners();
    EXPECT_TRUE(line[1].y <= banner[0].y || line[0].y >= banner[1].y)
        << "the line (" << line[0].y << ".." << line[1].y << ") over the banner (" << banner[0].y << ".." << banner[1].y
        << ")";
  }
  // The hint is stopped and the banner hidden before the hint is played again. The last check then
  // rules out a line that keeps clear of the banner by never coming back.
  hud->StopBoosterHint();
  board->HideGoodsStuckObject();
  hud->PlayBoosterHint("tol_09");
  level.Frames(2);
  EXPECT_TRUE(hud->hintPanel->ActiveInHierarchy());
}

}  // namespace
}  // namespace larder::testing

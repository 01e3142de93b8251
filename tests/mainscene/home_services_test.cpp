// The home's pieces that the shipped flow does not reach yet, each through its main path: the one-shot timers,
// the chance service, the sign-in icon, the small lives and resource widgets, the activity's level button, the
// pop-up that leads into the level, a sub-element animation's completion line, the decoration lesson check as a
// pop-up, the lessons that only start by id, and the two checks of the on-request lesson "G6".
#include "mainscene/home/home_services.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../ui/ui_app.h"
#include "app/dialog_lists.h"
#include "data/records/record_mgr.h"
#include "data/records/timers/timer_clip.h"
#include "engine/log.h"
#include "engine/world.h"
#include "framework/scenes/load_scene_logic.h"
#include "mainscene/decoration/stage_parts.h"
#include "mainscene/home/home_shell.h"
#include "mainscene/home/main_scene_tasks.h"
#include "mainscene/home/power_dialog.h"
#include "mainscene/home/start_logics.h"
#include "mainscene/home_scene.h"
#include "mainscene/tutorial/guide_manager.h"
#include "mainscene/tutorial/guide_ui.h"
#include "mainscene/tutorial/theme_guide.h"
#include "mainscene/tutorial/theme_guide_ui.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/kit/kit.h"
#include "ui/text/ui_text_base.h"

namespace larder::testing {
namespace {

using engine::Node;

// Fixture whose scene is opened by the test itself, not by a SetUp: OpenHome builds the full home,
// while Start takes a small scene made for the case. Until one of them has run, app is null and
// the record and dialog singletons must not be touched.
class HomeServicesTest : public ::testing::Test {
 protected:
  // The home scene for a player past the decoration lesson, at level 21.
  void OpenHome() {
    // The save files are written before Start, so the app finds them when it comes up on this
    // folder.
    Write("LevelRecords", R"({"levelidx":20,"$type":"LevelRecords"})");
    Write("ThemeGuideRecords", R"({"passRecords":["G1"],"$type":"ThemeGuideRecords"})");
    Start([this](Node& root) {
      BuildMainScene(root, MainSceneDialogs());
      // Kept so that tests can hang their own widgets under the running home scene.
      root_ = &root;
    });
    app->Seconds(1);
  }
  // make_unique builds the new app before the assignment destroys the old one, so a test that
  // opens a scene twice must reset app first or two worlds would exist for a moment.
  void Start(engine::Template scene) {
    options.dataDir = folder.Path();
    options.sceneName = "MainScene";
    options.scene = std::move(scene);
    app = std::make_unique<UiApp>(options);
  }
  // Puts the UTF-8 byte order mark in front of the JSON. The binary mode keeps the bytes exactly
  // as given on every platform.
  void Write(const std::string& name, const std::string& json) const {
    std::FILE* f = std::fopen((folder.Path() + "/" + name).c_str(), "wb");
    std::fputs(("\xEF\xBB\xBF" + json).c_str(), f);
    std::fclose(f);
  }
  // A label under the scene, for a widget to fill.
  UITexts& Label(const std::string& name) { return kit::Text(root_->AddUiChild(name), "", {.size = 40}); }
  // Gives an empty string for a label without a text mesh, so a comparison with an expected text
  // fails with a message and does not crash the test.
  std::string Shown(const UITextBase& text) const { return text.textmesh ? text.textmesh->Text() : ""; }
  bool DialogOpen(const std::string& nick) const {
    const auto open = UIDialogMgr::Ins()->OpenNicknames();
    return std::find(open.begin(), open.end(), nick) != open.end();
  }
  RecordMgr& Records() { return *RecordMgr::Ins(); }

  // Members are destroyed in reverse order, so the app shuts down while its save folder still
  // exists. Keep folder declared before app.
  TempFolder folder;
  UiAppOptions options;
  std::unique_ptr<UiApp> app;
  // Not owned: it points into the world of the app that OpenHome started and is stale once that
  // app is reset. After a bare Start it stays null, and Label cannot be used.
  Node* root_ = nullptr;
};

TEST_F(HomeServicesTest, TimersFireOnceWhenDueAndARemovedOneNever) {
  OpenHome();
  TimeLogic& timers = *TimeLogic::Ins();
  std::vector<std::string> fired;
  // The clock moves by 3 twice. At 3 the timer of 2 is due and the one of 5 is not; at 6 the
  // second is due as well.
  timers.AddTimer("soon", 2, [&fired] { fired.push_back("soon"); });
  timers.AddTimer("later", 5, [&fired] { fired.push_back("later"); });
  timers.AddTimer("gone", 1, [&fired] { fired.push_back("gone"); });
  ASSERT_NE(timers.GetTimerClip("later"), nullptr);
  EXPECT_EQ(timers.GetTimerClip("none"), nullptr);
  // Its time of 1 passes within the first jump, so only this removal keeps "gone" out of the fired
  // list.
  timers.RemoveTimer("gone");
  app->Frames(2);
  EXPECT_TRUE(fired.empty()) << "nothing is due yet";
  app->Clock().Advance(3);
  app->Frames(2);
  EXPECT_EQ(fired, std::vector<std::string>{"soon"});
  EXPECT_EQ(timers.GetTimerClip("soon"), nullptr) << "a fired timer leaves the list";
  app->Clock().Advance(3);
  app->Frames(3);
  EXPECT_EQ(fired, (std::vector<std::string>{"soon", "later"}));
  EXPECT_TRUE(timers.timerClips.empty());
}

TEST_F(HomeServicesTest, ChanceDrawsStayInRangeAndTheHundredthsRoundTheDraw) {
  OpenHome();
  RandomNumLogic& chance = *RandomNumLogic::Ins();
  engine::Random& rng = app->World().Rng();
  for (int i = 0; i < 200; ++i) {
    // The generator's state is saved before the first draw and put back after it, so both methods
    // work from the same random number. The second call then moves the generator on, and the next
    // round tests a new value.
    const engine::Random::State before = rng.GetState();
    const float draw = chance.GetRandomFloat01();
    EXPECT_GE(draw, 0.0f);
    EXPECT_LE(draw, 1.0f);
    rng.SetState(before);
    const int hundredths = chance.GetRandomFloat0100();
    // A draw of 0.374 gives 37 and one of 0.996 gives 100, which is why 100 itself belongs to the
    // range.
    EXPECT_EQ(hundredths, static_cast<int>(std::nearbyint(draw * 100.0f))) << "the same draw, scaled and rounded";
    EXPECT_GE(hundredths, 0);
    EXPECT_LE(hundredths, 100);
  }
}

TEST_F(HomeServicesTest, TheSignInIconFollowsItsPreferenceWithinASecond) {
  OpenHome();
  Node& icon = root_->AddUiChild("sign_icon");
  auto& sign = root_->AddUiChild("sign").Add<SignIconLogic>();
  // The icon is a separate node beside the component's own, so hiding it does not switch off the
  // component that has to show it again.
  sign.showNode = &icon;
  app->Frames(2);
  EXPECT_FALSE(icon.ActiveSelf()) << "nothing sets the preference in the game";
  app->World().Preferences().SetInt(SignIconLogic::kPref, 1);
  // Just over the one second within which a changed preference has to show.
  app->Seconds(1.1f);
  EXPECT_TRUE(icon.ActiveSelf());
  app->World().Preferences().SetInt(SignIconLogic::kPref, 0);
  app->Seconds(1.1f);
  EXPECT_FALSE(icon.ActiveSelf());
}

TEST_F(HomeServicesTest, TheLivesWidgetShowsTheCountAndStateAndIsRightAgainWhenShownAgain) {
  OpenHome();
  LifeRecords& lives = *Records().lifeRecords;
  Node& holder = root_->AddUiChild("lives_widget");
  auto& widget = holder.Add<PowerUI>();
  widget.powerText = &Label("count");
  widget.timeText = &Label("time");
  // The order matters: the position in this list is the state number checked below, 0 for full and
  // 1 for refilling.
  for (const char* name : {"full", "refilling", "unlimited"}) widget.fullState.emplace_back(&root_->AddUiChild(name));
  lives.GotoMaxLife();
  app->Frames(2);
  EXPECT_EQ(Shown(*widget.powerText), std::to_string(lives.GetMaxLifeNum()));
  EXPECT_EQ(widget.shownState, 0);
  // Two lives short of the maximum, so the widget has to leave the full state and show a time to
  // wait.
  lives.AddLife(-2, true);
  app->Frames(2);
  EXPECT_EQ(Shown(*widget.powerText), std::to_string(lives.GetLifeNum()));
  EXPECT_EQ(widget.shownState, 1);
  EXPECT_TRUE(widget.fullState[1]->ActiveSelf());
  EXPECT_FALSE(widget.fullState[0]->ActiveSelf());
  EXPECT_NE(Shown(*widget.timeText), "00:00");
  // Hidden, it stops listening; shown again, it is right at once.
  holder.SetActive(false);
  // The lives change while the widget is not listening, so the right count afterwards can come
  // only from the refresh on being shown.
  lives.GotoMaxLife();
  holder.SetActive(true);
  app->Frames(1);
  EXPECT_EQ(widget.shownState, 0);
  EXPECT_EQ(Shown(*widget.powerText), std::to_string(lives.GetMaxLifeNum()));
}

TEST_F(HomeServicesTest, CoinAndStarCountersFollowTheRecordsWhileShown) {
  OpenHome();
  Node& coinsNode = root_->AddUiChild("coins_widget");
  auto& coins = coinsNode.Add<GoldUI>();
  coins.goldNumUI = &Label("coins_count");
  auto& stars = root_->AddUiChild("stars_widget").Add<StarUI>();
  stars.starNumUI = &Label("stars_count");
  app->Frames(2);
  // The balance is read from the records and the checks build on it, so the test does not depend
  // on what a new player starts with.
  const int cash = Records().resRecords->GetCashNum();
  EXPECT_EQ(Shown(*coins.goldNumUI), std::to_string(cash));
  EXPECT_EQ(Shown(*stars.starNumUI), std::to_string(Records().starRecords->starCount));
  Records().resRecords->AddCash(40, false);
  app->Frames(1);
  EXPECT_EQ(Shown(*coins.goldNumUI), std::to_string(cash + 40));
  coinsNode.SetActive(false);
  // Added while the counter is hidden. The expected 50 is the 40 it saw arrive plus these 10,
  // which it has to pick up on being shown again.
  Records().resRecords->AddCash(10, false);
  coinsNode.SetActive(true);
  app->Frames(1);
  EXPECT_EQ(Shown(*coins.goldNumUI), std::to_string(cash + 50));
  // The home's coin bar is such a counter.
  UIMainSceneGoldBar& bar = *MainSceneGameResUI::Ins()->goldBar;
  EXPECT_EQ(Shown(*bar.goldNumUI), std::to_string(cash + 50));
}

TEST_F(HomeServicesTest, AnActivityLevelAsksForALifeFirstThenOpensTheLevelStart) {
  struct Case {
    bool noLives;
    const char* opens;
  };
  for (const Case& c : {Case{true, PowerDialog::kNickName}, Case{false, "0008"}}) {
    SCOPED_TRACE(c.opens);
    // Ends the previous case's world before the next one is built, so the singletons belong to one
    // world at a time.
    app.reset();
    OpenHome();
    LifeRecords& lives = *Records().lifeRecords;
    // Both cases share one save folder, and the first leaves the player without lives. Each case
    // therefore sets the count itself: down to 0, or up to the maximum.
    c.noLives ? lives.AddLife(-lives.GetLifeNum(), true) : lives.GotoMaxLife();
    MainTabMgr::Ins()->OnActivityGameButtonClick(nullptr);
    app->Seconds(0.5f);
    EXPECT_TRUE(DialogOpen(c.opens));
    if (c.noLives) EXPECT_TRUE(PowerDialog::isStartGame) << "a refill there goes on into the level";
  }
}

TEST_F(HomeServicesTest, TheLevelPopUpLeadsIntoTheLevelASecondAfterItStarts) {
  OpenHome();
  MainSceneTaskManager& queue = *MainSceneTaskManager::Ins();
  // The task is built on the scene's own GuideLogic and takes it by reference, so that object has
  // to exist before the task is made.
  auto* guide = app->World().FindObjectOfType<GuideLogic>();
  ASSERT_NE(guide, nullptr);
  auto task = std::make_shared<GuideLogic::GuideTask>(*guide);
  queue.AddTask(task);
  // Emptied through the returned reference, so a "GameScene" found later was put there by the task
  // and is not left from before.
  LoadSceneLogic::ParamSceneName(app->World()).clear();
  queue.DoTask();
  // The two waits stand on either side of the one-second delay: at 0.5 s nothing may have
  // happened, and at 1.1 s both the task's end and the scene's name must be there.
  app->Seconds(0.5f);
  EXPECT_FALSE(task->isFinish);
  EXPECT_EQ(LoadSceneLogic::ParamSceneName(app->World()), "");
  app->Seconds(0.6f);
  EXPECT_TRUE(task->isFinish);
  EXPECT_EQ(LoadSceneLogic::ParamSceneName(app->World()), "GameScene");
}

TEST_F(HomeServicesTest, ASubElementAnimationSaysWhenItHasCompleted) {
  OpenHome();
  std::vector<std::string> lines;
  // The listener writes into a local vector, so it must be removed before the test returns. The
  // checks in between are EXPECTs, which let the test run on to the removal; an ASSERT there could
  // leave the listener with a dangling reference.
  const int listener =
      engine::Log::AddListener([&lines](engine::LogType, const std::string& message, const std::string&) {
        // Other parts of the home may log too, so only the completion lines are collected.
        if (message.starts_with("Animation '")) lines.push_back(message);
      });
  auto& art = root_->AddUiChild("art").Add<SubEleArt>();
  for (int i = 0; i < 5; ++i) art.levels.emplace_back(&art.Host().AddUiChild("level_" + std::to_string(i)));
  struct Case {
    const char* animation;
    bool atOnce;  // a held pose; a level's arrival plays first
  };
  for (const Case& c : {Case{"02_2", true}, Case{"03_1", false}}) {
    SCOPED_TRACE(c.animation);
    lines.clear();
    art.Play(c.animation);
    // Checked before any frame runs: a held pose reports inside Play itself, while an arrival has
    // not reported yet.
    EXPECT_EQ(lines.size(), c.atOnce ? 1u : 0u);
    app->Seconds(1);
    // Exactly one line in both cases, so the held pose must not report a second time as the frames
    // go by.
    EXPECT_EQ(lines, std::vector<std::string>{std::string("Animation '") + c.animation + "' completed."});
  }
  engine::Log::RemoveListener(listener);
}

// A decoration lesson's start condition that the test turns on and off.
bool lessonDue = false;
// Due only when the test's flag is set and the base class's Free() agrees as well.
class DueTrigger : public ThemeGuideTrigger {
 public:
  bool CheckActive() override { return lessonDue && Free(); }
};

// A decoration tutorial of one-step lessons: those that start only by id (G2, G4, G6, G8, G9) first, then one
// that starts when due; with the pop-up queue and the dialog layer.
class DecorationLessonsTest : public HomeServicesTest {
 protected:
  // The flag is a global that outlives a test, and one test leaves it on. It is cleared before the
  // scene starts, so that no lesson begins by itself there.
  void SetUp() override {
    lessonDue = false;
    Start([](Node& root) {
      Node& logic = root.AddChild("Lessons");
      auto& mgr = logic.Add<ThemeGuideManager>();
      logic.Add<ThemeGuideUIMgr>();
      logic.Add<MainSceneTaskManager>();
      // The unused pointer argument only carries the trigger's type, so the calls can name it
      // without spelling out the lambda's template operator.
      auto add = [&]<class Trigger>(const std::string& id, Trigger*) {
        Node& node = logic.AddChild(id);
        auto& group = node.Add<ThemeGuideGroup>();
        group.guideID = id;
        auto& trigger = node.Add<Trigger>();
        // Group and trigger refer to each other, and with the scene built in code both links have
        // to be set by hand.
        trigger.guideGroup = &group;
        group.guideTrigger = &trigger;
        Node& step = node.AddChild(id + "_1");
        auto& clip = step.Add<ThemeGuideClip>();
        // The step's name doubles as its id, so lesson "G6" reports "G6_1" as the current guide
        // while it runs.
        clip.guideID = step.Name();
        // With a single clip, one DoNextGuide ends the lesson.
        group.clips = {&clip};
        // The order of the add calls is the order of this list, so "due" stands behind the five
        // that start by id.
        mgr.guideGroups.emplace_back(&group);
      };
      add("G2", static_cast<ThemeGuideTrigger_G2*>(nullptr));
      add("G4", static_cast<ThemeGuideTrigger_G4*>(nullptr));
      add("G6", static_cast<ThemeGuideTrigger_G6*>(nullptr));
      add("G8", static_cast<ThemeGuideTrigger_G8*>(nullptr));
      add("G9", static_cast<ThemeGuideTrigger_G9*>(nullptr));
      add("due", static_cast<DueTrigger*>(nullptr));
    });
    app->Seconds(0.5f);
    // Fetched only after the scene has started; the pointer belongs to this app's world.
    mgr = ThemeGuideManager::Ins();
  }
  ThemeGuideManager* mgr = nullptr;
};

TEST_F(DecorationLessonsTest, TheCheckPopUpEndsAtOnceWhenNoLessonIsDueAndStaysWhileOneRuns) {
  MainSceneTaskManager& queue = *MainSceneTaskManager::Ins();
  auto idle = std::make_shared<ThemeGuideManager::ThemeGuideCheckTask>();
  queue.AddTask(idle);
  queue.DoTask();
  EXPECT_TRUE(idle->isFinish) << "the lessons that start only by id are never due";
  EXPECT_FALSE(mgr->IsGuideRuning());
  EXPECT_TRUE(queue.startActionList.empty());

  // No frame runs between this and the check, so the lesson seen running was started by the
  // pop-up's own check.
  lessonDue = true;
  auto check = std::make_shared<ThemeGuideManager::ThemeGuideCheckTask>();
  queue.AddTask(check);
  queue.DoTask();
  EXPECT_EQ(mgr->GetCurrentGuideID(), "due_1") << "the first due lesson after the ones that never are";
  EXPECT_FALSE(check->isFinish);
  // An unfinished check stays the queue's current task for as long as its lesson runs.
  EXPECT_EQ(queue.currentTask, check);
}

TEST_F(DecorationLessonsTest, TheRequestCheckAnswersWhetherG6HasFinishedOnceNoLessonRuns) {
  ThemeGuideUIMgr& ui = *ThemeGuideUIMgr::Ins();
  EXPECT_FALSE(ui.CheckRequestGuide());
  // Starting by id goes past the trigger, which would never call this lesson due.
  mgr->StartGuideGroup("G6");
  EXPECT_EQ(mgr->GetCurrentGuideID(), "G6_1") << "started by id, it runs like any other";
  EXPECT_FALSE(ui.CheckRequestGuide()) << "not while a lesson runs";
  mgr->DoNextGuide();
  EXPECT_FALSE(mgr->IsGuideRuning());
  EXPECT_TRUE(ui.CheckRequestGuide());
}

TEST_F(HomeServicesTest, TheHomeTutorialsRequestCheckAnswersWhetherG6HasBegun) {
  // A scene with just the home tutorial's manager, its UI and one lesson of one step. No save
  // files are written, so no lesson counts as passed beforehand.
  Start([](Node& root) {
    Node& logic = root.AddChild("Guides");
    auto& mgr = logic.Add<GuideManager>();
    logic.Add<GuideUIMgr>();
    Node& node = logic.AddChild("G6");
    auto& group = node.Add<GuideGroup>();
    group.guideID = "G6";
    // Started only when asked for.
    group.manualGuideGroup = true;
    Node& step = node.AddChild("G6_1");
    auto& clip = step.Add<GuideClip>();
    clip.guideID = "G6_1";
    step.Add<GuideShowUIAdapter>();
    group.clips.emplace_back(&clip);
    mgr.guideGroups.emplace_back(&group);
  });
  app->Seconds(0.5f);
  GuideUIMgr& ui = *GuideUIMgr::Ins();
  GuideManager& mgr = *GuideManager::Ins();
  EXPECT_FALSE(ui.CheckRequestGuide());
  mgr.StartGuideGroup("G6");
  app->Frames(2);
  EXPECT_FALSE(ui.CheckRequestGuide()) << "not while a lesson runs";
  // Stands in for the player's tap, which completes the only step and with it the lesson.
  mgr.DoMouseClick("");
  app->Seconds(0.5f);
  // A running lesson also makes the answer false, so the last check means something only once none
  // is running.
  ASSERT_FALSE(mgr.hasNormalGuide);
  EXPECT_TRUE(ui.CheckRequestGuide());
}

}  // namespace
}  // namespace larder::testing

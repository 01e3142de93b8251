/*
 * Drives a World frame by frame through boot, loading scenes and game scenes, using fake bars,
 * labels and a banner in place of real UI. The fixture registers scene builders that run later,
 * when a scene is built, and those builders refill the shared bar, label and gameProbe references.
 * A fixture test boots the world first, then requests a scene through LoadSceneLogic and ticks
 * until it is active. Results are read from what the fakes and Probe components recorded. The
 * tests without the fixture check a world that has no loader, duplicate persistent groups and the
 * progress rule alone.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/world.h"
#include "framework/ports.h"
#include "framework/scenes/default_scene_config.h"
#include "framework/scenes/load_scene_logic.h"
#include "framework/scenes/loading_progress.h"
#include "framework/scenes/loading_scenes.h"
#include "framework/scenes/main_load_scene_logic.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/scenes/scene_names.h"

using namespace engine;
using namespace larder;

namespace {

class FakeBar : public Component, public ProgressBarPort {
 public:
  // One entry per call, in call order, so a test can read both how the bar moved and roughly how
  // long it was shown.
  std::vector<float> values;
  void SetValue(float value) override { values.push_back(value); }
};

class FakeLabel : public Component, public LabelPort {
 public:
  std::vector<std::string> texts;
  void SetText(std::string text) override { texts.push_back(std::move(text)); }
};

class FakeBanner : public BannerPort {
 public:
  // Counts calls over the whole test, because the banner belongs to the fixture and not to a
  // scene.
  int hidden = 0;
  void HideBanner() override { ++hidden; }
  float CoveredHeight() const override { return 0; }
};

// Logs its creation and destruction.
class Probe : public Component {
 public:
  // The log is kept by reference and written again on destruction, so it must outlive the probe.
  Probe(std::string name, int order, std::vector<std::string>& log)
      : name_(std::move(name)), order_(order), log_(log) {}
  // Set per instance, so that managers can be given orders that disagree with their place in the
  // list.
  int ExecutionOrder() const override { return order_; }
  std::function<void()> onUpdate;

 protected:
  // Creation writes the bare name and destruction adds a suffix, so one log shows the order of
  // both.
  void OnCreate() override { log_.push_back(name_); }
  void OnDestroy() override { log_.push_back(name_ + ".destroy"); }
  void OnUpdate() override {
    if (onUpdate) onUpdate();
  }

 private:
  std::string name_;
  int order_;
  std::vector<std::string>& log_;
};

// The four scenes of the game with stand-in managers, bars and labels.
class SceneFlowTest : public ::testing::Test {
 protected:
  // Nothing is built here: the builders capture the fixture and run when the world opens their
  // scene.
  void SetUp() override {
    world.RegisterScene(std::string(kMainLoadingScene), [this](Node& root) {
      // Listed against their execution order: the list decides.
      AddPersistentGroup(
          root, {Manager("JsonMgr", -102), Manager("Late", 5), Manager("RecordMgr", -100), SceneMgrTemplate()});
      // Must come before the logic, which dereferences the bar and label that this call sets.
      AddLoadingView(root);
      AddMainLoadingLogic(root, *bar, *label);
      root.AddChild("probe").Add<Probe>("MainLoadingScene", 0, log);
    });
    world.RegisterScene(std::string(kGameLoadingScene), [this](Node& root) {
      AddLoadingView(root);
      AddGameLoadingLogic(root, *bar, *label);
    });
    world.RegisterScene(std::string(kMainScene), [](Node& root) { root.AddChild("home"); });
    world.RegisterScene(std::string(kGameScene),
                        [this](Node& root) { gameProbe = &root.AddChild("level").Add<Probe>("GameScene", 0, log); });
    world.RegisterScene("Shop", [](Node& root) { root.AddChild("shop"); });
    DefaultSceneConfig::Install(world);
    // Hands out the fixture's own banner, so hides from several scene loads add up in one counter.
    FrameworkPorts::Of(world).banner = [this] { return &banner; };
  }

  // Name and order are captured by value because the returned template runs after this call's
  // parameters are gone. These probes write to managers and not to log, so a test can clear log
  // without losing the record of which managers were made.
  NamedTemplate Manager(const std::string& name, int order) {
    return {name, [this, name, order](Node& n) { n.Add<Probe>(name, order, managers); }};
  }
  // Points bar and label at the newest view. A test that still needs an earlier view has to copy
  // the references before the next loading scene is built.
  void AddLoadingView(Node& root) {
    Node& view = root.AddChild("view");
    bar = &view.Add<FakeBar>();
    label = &view.Add<FakeLabel>();
  }
  void Frame() { world.Tick(1.0 / 60); }
  // Frames until the scene is active, or -1.
  int RunUntil(std::string_view scene, int maxFrames = 600) {
    // Ticks before it looks, so the result is at least 1 even if the scene is already active. A
    // limit of 1 therefore demands that the swap happens in the very next frame; the default of
    // 600 frames is ten seconds of game time.
    for (int i = 1; i <= maxFrames; ++i) {
      Frame();
      if (world.ActiveSceneName() == scene) return i;
    }
    return -1;
  }

  std::vector<std::string> managers;
  std::vector<std::string> log;
  Ref<FakeBar> bar;
  Ref<FakeLabel> label;
  // Turns false when the level it points into is destroyed, which the additive test uses to notice
  // a newly built level.
  Ref<Probe> gameProbe;
  FakeBanner banner;
  World world;  // last: its managers log into the members above while it shuts down
};

TEST_F(SceneFlowTest, ANewPlayerGoesThroughTheLoadingScreenIntoTheLevel) {
  // The main scene is asked for, but the start hook opens the main loading scene instead, so that
  // the managers exist first.
  ASSERT_TRUE(world.Boot(std::string(kMainScene)));
  EXPECT_EQ(world.ActiveSceneName(), kMainLoadingScene);
  EXPECT_EQ(managers, (std::vector<std::string>{"JsonMgr", "Late", "RecordMgr"}));

  const Ref<FakeLabel> shownLabel = label;
  const Ref<FakeBar> shownBar = bar;
  // These plain pointers reach into components of the loading scene and may be read only while
  // that scene stands.
  const std::vector<std::string>* texts = &shownLabel->texts;
  const std::vector<float>* values = &shownBar->values;
  std::vector<std::string> lastTexts;
  std::vector<float> lastValues;
  // The lists are copied before each frame because the frame that swaps scenes destroys the view.
  // The condition then ends the loop before the pointers are read again, and the copies hold what
  // was recorded up to the last frame before the swap.
  for (int i = 0; i < 600 && world.ActiveSceneName() != kGameScene; ++i) {
    lastTexts = *texts;
    lastValues = *values;
    Frame();
  }
  EXPECT_EQ(world.ActiveSceneName(), kGameScene);
  // With one value a frame, 55 values are about 0.92 seconds.
  ASSERT_GE(lastValues.size(), 55u) << "shown for about the minimum time";
  EXPECT_EQ(lastTexts.front(), "0%");
  EXPECT_EQ(lastTexts.back(), "100%");
  EXPECT_TRUE(std::is_sorted(lastValues.begin(), lastValues.end()));
  EXPECT_LE(lastValues.back(), 1.0f);
  EXPECT_EQ(banner.hidden, 0) << "only the level's loading scene hides the banner";
}

TEST_F(SceneFlowTest, ManagersAreMadeOnceAcrossAnyNumberOfSceneChanges) {
  ASSERT_TRUE(world.Boot(std::string(kMainLoadingScene)));
  ASSERT_GT(RunUntil(kGameScene), 0);
  // Every round passes the level's loading scene once and the main loading scene once, so four
  // rounds hide the banner four times and would rebuild the managers four times if the persistent
  // group were not kept.
  for (int round = 0; round < 4; ++round) {
    LoadSceneLogic::GoToNextScene(world, kGameScene);  // replays the level
    EXPECT_GT(RunUntil(kGameLoadingScene, 2), 0);
    EXPECT_GT(RunUntil(kGameScene), 0);
    LoadSceneLogic::GoToNextScene(world, kMainScene);  // no win yet: back into the level
    EXPECT_GT(RunUntil(kMainLoadingScene, 2), 0);
    EXPECT_GT(RunUntil(kGameScene), 0);
  }
  // The same list as after the first load: no second creation, and no entry with the destroy
  // suffix either.
  EXPECT_EQ(managers, (std::vector<std::string>{"JsonMgr", "Late", "RecordMgr"}));
  EXPECT_EQ(world.PersistentRoot().ChildCount(), 1u);
  EXPECT_EQ(banner.hidden, 4);
  // The loader switched itself off after its last load and is still reachable.
  ASSERT_NE(SceneMgr::Ins(), nullptr);
  EXPECT_FALSE(SceneMgr::Ins()->Host().ActiveSelf());

  // Saved twice to show that the preference stays at 1 and does not count up. With it set, the
  // request that led back into the level above now ends in the main scene.
  MainLoadSceneLogic::SavePassFirstLevel(world.Preferences());
  MainLoadSceneLogic::SavePassFirstLevel(world.Preferences());
  EXPECT_EQ(world.Preferences().GetInt("FirstLoading"), 1);
  LoadSceneLogic::GoToNextScene(world, kMainScene);
  EXPECT_GT(RunUntil(kMainScene), 0);
}

TEST_F(SceneFlowTest, TheStartHookLeavesOnlyTheLoadingAndAutomationScenesAlone) {
  world.RegisterScene(std::string(kAutomationTestScene), [](Node& root) { root.AddChild("bot"); });
  // Each pair is the scene asked for and the scene that Boot opens.
  for (const auto& [first, opened] :
       std::vector<std::pair<std::string_view, std::string_view>>{{kMainScene, kMainLoadingScene},
                                                                  {kGameScene, kMainLoadingScene},
                                                                  {kMainLoadingScene, kMainLoadingScene},
                                                                  {kAutomationTestScene, kAutomationTestScene}}) {
    World fresh;
    for (const auto name : {kMainScene, kGameScene, kMainLoadingScene, kAutomationTestScene}) {
      // Empty builders are enough, since the opened scene is checked straight after Boot without a
      // tick.
      fresh.RegisterScene(std::string(name), [](Node&) {});
    }
    DefaultSceneConfig::Install(fresh);
    ASSERT_TRUE(fresh.Boot(std::string(first)));
    EXPECT_EQ(fresh.ActiveSceneName(), opened) << first;
  }
}

TEST_F(SceneFlowTest, RequestsRouteThroughTheLoadingScenes) {
  // Set before the boot, so that the first load ends in the main scene and not in the level.
  world.Preferences().SetInt("FirstLoading", 1);
  ASSERT_TRUE(world.Boot(std::string(kMainLoadingScene)));
  ASSERT_GT(RunUntil(kMainScene), 0);

  // A marker value: a request for the scene already active is dropped before it writes its target,
  // so the marker survives. The forced request skips that check and reloads through the main
  // loading scene.
  LoadSceneLogic::ParamSceneName(world) = "earlier";
  LoadSceneLogic::GoToNextScene(world, kMainScene);
  Frame();
  EXPECT_EQ(world.ActiveSceneName(), kMainScene);
  EXPECT_EQ(LoadSceneLogic::ParamSceneName(world), "earlier");
  LoadSceneLogic::ForceGoToNextScene(world, kMainScene);
  EXPECT_GT(RunUntil(kMainLoadingScene, 1), 0);
  EXPECT_GT(RunUntil(kMainScene), 0);

  // A scene without a loading scene of its own is swapped in directly, within one frame, and is
  // still recorded as the target.
  LoadSceneLogic::GoToNextScene(world, "Shop");
  EXPECT_GT(RunUntil("Shop", 1), 0);
  EXPECT_EQ(LoadSceneLogic::ParamSceneName(world), "Shop");
}

TEST_F(SceneFlowTest, RequestsFromCallbacksSwapBetweenFramesOldSceneFirst) {
  ASSERT_TRUE(world.Boot(std::string(kMainLoadingScene)));
  ASSERT_GT(RunUntil(kGameScene), 0);
  // Clears itself after one request, so the second frame does not ask again.
  gameProbe->onUpdate = [this] {
    LoadSceneLogic::GoToNextScene(world, kMainScene);
    gameProbe->onUpdate = nullptr;
  };
  // Drops the entries from the boot and first load, leaving the swap alone to be compared.
  log.clear();
  // The request is made during this frame's update, yet the old scene is still active when the
  // frame ends. The swap comes with the next tick, so callbacks never lose their scene halfway
  // through a frame.
  Frame();
  EXPECT_EQ(world.ActiveSceneName(), kGameScene);
  Frame();
  EXPECT_EQ(world.ActiveSceneName(), kMainLoadingScene);
  EXPECT_EQ(log, (std::vector<std::string>{"GameScene.destroy", "MainLoadingScene"}));
}

TEST_F(SceneFlowTest, ASceneChangeRestoresTheTimeScale) {
  ASSERT_TRUE(world.Boot(std::string(kMainLoadingScene)));
  ASSERT_GT(RunUntil(kGameScene), 0);
  world.Time().SetTimeScale(0);  // a tutorial step holds the game
  LoadSceneLogic::GoToNextScene(world, kMainScene);
  EXPECT_GT(RunUntil(kGameScene), 0);
  EXPECT_EQ(world.Time().TimeScale(), 1.0f);
}

TEST_F(SceneFlowTest, WithoutAutoLoadTheLoaderHoldsAtNinetyPercent) {
  ASSERT_TRUE(world.Boot(std::string(kMainLoadingScene)));
  ASSERT_GT(RunUntil(kGameScene), 0);
  // The flag sits on the persistent loader, so it still holds once the loading scene has replaced
  // the level.
  SceneMgr::Ins()->autoLoadScene = false;
  LoadSceneLogic::GoToNextScene(world, kGameScene);
  // 300 frames are five seconds, and -1 means the level did not open in that time. Switching the
  // flag back on lets the same load finish within three frames.
  EXPECT_EQ(RunUntil(kGameScene, 300), -1);
  EXPECT_EQ(world.ActiveSceneName(), kGameLoadingScene);
  EXPECT_LT(SceneMgr::Ins()->LoadingOperation()->progress, 1.0f);
  SceneMgr::Ins()->autoLoadScene = true;
  EXPECT_GT(RunUntil(kGameScene, 3), 0);
}

TEST_F(SceneFlowTest, AnAdditiveLoaderBuildsTheTargetBesideTheLoadingScene) {
  ASSERT_TRUE(world.Boot(std::string(kMainLoadingScene)));
  ASSERT_GT(RunUntil(kGameScene), 0);
  SceneMgr::Ins()->loadSceneMode = LoadSceneMode::Additive;
  LoadSceneLogic::GoToNextScene(world, kGameScene);
  ASSERT_GT(RunUntil(kGameLoadingScene), 0);
  // The reference is empty at this point because the old level went with the swap. It fills again
  // when the additive load builds a new level, while the loading scene stays active and keeps its
  // view.
  for (int i = 0; i < 120 && !gameProbe; ++i) Frame();
  EXPECT_TRUE(gameProbe);
  EXPECT_EQ(world.ActiveSceneName(), kGameLoadingScene);
  EXPECT_NE(world.SceneRoot().Find("view"), nullptr);
}

TEST(SceneRequests, AreDroppedWithoutASceneLoader) {
  World world;
  world.RegisterScene(std::string(kGameScene), [](Node&) {});
  world.RegisterScene(std::string(kGameLoadingScene), [](Node&) {});
  ASSERT_TRUE(world.Boot(std::string(kGameScene)));
  // The target is still recorded, but with no loader in this world the level's loading scene is
  // not opened.
  LoadSceneLogic::GoToNextScene(world, kGameScene);
  world.Tick(1.0 / 60);
  world.Tick(1.0 / 60);
  EXPECT_EQ(world.ActiveSceneName(), kGameScene);
  EXPECT_EQ(LoadSceneLogic::ParamSceneName(world), kGameScene);
}

TEST(PersistentGroups, ADuplicateRootCreatesNothing) {
  std::vector<std::string> made;
  World world;
  const auto manager = [&made](const std::string& name) {
    return NamedTemplate{name, [&made, name](Node& n) { n.Add<Probe>(name, 0, made); }};
  };
  world.RegisterScene("Launch", [&](Node& root) {
    // The template without a build function is skipped and leaves no child node, so this group
    // ends with one child.
    AddPersistentGroup(root, {manager("first"), {"missing", nullptr}});
    // Uses the same default group name as the call above, so the whole group is dropped and its
    // manager is not made. The next group has its own name and is kept.
    AddPersistentGroup(root, {manager("duplicate")});
    AddPersistentGroup(root, {manager("other group")}, "Group 2");
  });
  ASSERT_TRUE(world.Boot("Launch"));
  world.Tick(1.0 / 60);
  EXPECT_EQ(made, (std::vector<std::string>{"first", "other group"}));
  EXPECT_EQ(world.PersistentRoot().ChildCount(), 2u);
  EXPECT_EQ(world.PersistentRoot().Child(0)->ChildCount(), 1u);
}

TEST(LoadingProgress, TheBarFollowsTheLoadNoFasterThanTheTimer) {
  struct Case {
    float secondsTo90;
    float minTime;
    int allowedAtFrame;  // 60 frames a second
  };
  // The slower of load and timer decides. A 0.2 second load with a 1 second minimum is allowed at
  // frame 60, a 3 second load at frame 180, and a 0.5 second load without a minimum at frame 30.
  for (const Case& c : {Case{0.2f, 1, 60}, Case{3, 1, 180}, Case{0.5f, 0, 30}}) {
    LoadingProgress rule;
    SceneLoad load;
    int allowedAt = -1;
    for (int frame = 1; frame <= 400 && allowedAt < 0; ++frame) {
      const float t = static_cast<float>(frame) / 60.0f;
      // Without a minimum time the division would be by zero, so an infinite step stands for a bar
      // that the timer does not slow.
      const float step = c.minTime == 0 ? std::numeric_limits<float>::infinity() : (1.0f / 60) / c.minTime;
      const float shown = rule.Show(step);
      EXPECT_LE(shown, rule.actualProcess);
      // Progress climbs evenly and stops at 0.9, so the rule has to allow the scene at that value
      // without waiting for 1.
      load.progress = std::min(0.9f, 0.9f * t / c.secondsTo90);
      if (rule.Follow(load)) allowedAt = frame;
    }
    // One frame of slack covers float rounding in the summed steps.
    EXPECT_NEAR(allowedAt, c.allowedAtFrame, 1) << c.secondsTo90 << " " << c.minTime;
  }
  // Part of a percent counts upward: 0.001 reads 1% and 0.999 reads 100%, while exactly 0 stays at
  // 0%.
  for (const auto& [progress, text] : std::vector<std::pair<float, std::string>>{
           {0, "0%"}, {0.001f, "1%"}, {0.37f, "37%"}, {0.999f, "100%"}, {1, "100%"}}) {
    EXPECT_EQ(LoadingProgress::PercentText(progress), text) << progress;
  }
}

}  // namespace

// The home tutorial framework, the story player and the selection lists, each in a small scene of its own in a
// headless game: what starts, what ends a step, what is recorded, and how the lists position themselves.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../ui/ui_app.h"
#include "data/records/aux/daily_records.h"
#include "engine/canvas/shape.h"
#include "engine/world.h"
#include "mainscene/decoration/selection_widgets.h"
#include "mainscene/home/plot_story.h"
#include "mainscene/tutorial/guide_manager.h"
#include "mainscene/tutorial/guide_ui.h"

namespace larder::testing {
namespace {

using engine::Node;

// Groups of steps, each step one action: "text" waits for a click, "block" ends at once, "ui" ends on a click.
struct GroupSpec {
  std::string id;
  std::vector<std::string> steps;
  bool request = false;
  bool completeRecord = false;
};

// Each test first calls OpenGuides, which builds the world and points mgr at its tutorial manager.
// The start and end events then pile up in events in the order they fire, and the tests count them
// there.
class TutorialRulesTest : public ::testing::Test {
 protected:
  // Can be called twice in one test. The old app is dropped before the new one opens the same data
  // folder, so the second run finds the records the first one left, as after a restart of the
  // game.
  void OpenGuides(const std::vector<GroupSpec>& groups, bool activeOnStart = true) {
    app.reset();
    options.dataDir = folder.Path();
    // groups is captured by value because the lambda is kept in options, which outlives the
    // caller's temporary list.
    options.scene = [groups, activeOnStart](Node& root) {
      Node& logic = root.AddChild("Guides");
      auto& mgr = logic.Add<GuideManager>();
      mgr.activeOnStart = activeOnStart;
      for (const auto& spec : groups) {
        Node& g = logic.AddChild(spec.id);
        auto& group = g.Add<GuideGroup>();
        group.guideID = spec.id;
        group.requestGuideGroup = spec.request;
        group.completeRecord = spec.completeRecord;
        if (spec.request) group.requests.emplace_back(&g.Add<CheckMinigameUIRequest>());
        for (size_t i = 0; i < spec.steps.size(); ++i) {
          Node& n = g.AddChild(spec.id + "_" + std::to_string(i + 1));
          auto& clip = n.Add<GuideClip>();
          // A step's id is its group's id and its place counted from 1, so the second step of "A"
          // is "A_2". The tests ask for steps by these names.
          clip.guideID = n.Name();
          if (spec.steps[i] == "text") n.Add<GuideShowTextAdapter>().textKey = "tx0630";
          if (spec.steps[i] == "block") n.Add<GuideBlockUIAdapter>();
          if (spec.steps[i] == "ui") n.Add<GuideShowUIAdapter>();
          group.clips.emplace_back(&clip);
        }
        mgr.guideGroups.emplace_back(&group);
      }
    };
    // The scene lambda creates the manager, so Ins() can be read only after the app has been
    // built.
    app = std::make_unique<UiApp>(options);
    mgr = GuideManager::Ins();
    // The listeners are added once the app is up, so whatever fires while the scene is being built
    // is not in events.
    mgr->OnGuideStartEvent.AddListener(mgr->Host(), [this](const std::string& id) { events.push_back("start " + id); });
    mgr->OnGuideCompleteEvent.AddListener(mgr->Host(),
                                          [this](const std::string& id) { events.push_back("end " + id); });
  }

  // Declared before app and therefore destroyed after it: the folder is still there while the app
  // shuts down.
  TempFolder folder;
  UiAppOptions options;
  std::unique_ptr<UiApp> app;
  // Not owned. It points into the world of app and is stale from app.reset() until OpenGuides sets
  // it again.
  GuideManager* mgr = nullptr;
  std::vector<std::string> events;
};

TEST_F(TutorialRulesTest, NormalGroupsRunInOrderAndStepsEndThroughTheirActions) {
  // B has completeRecord set (the fourth field) and A has not. That is the one difference behind
  // the two moments of recording checked below.
  OpenGuides({{"A", {"text", "block", "ui"}}, {"B", {"ui"}, false, true}});
  EXPECT_TRUE(mgr->hasNormalGuide) << "set from the start while the switch is on";
  mgr->DoNextGuide();
  EXPECT_EQ(mgr->GetCurrentGuideID(), "A_1");
  // A click in the first real second is not taken; the text step waits for the tutorial to move on.
  mgr->DoMouseClick("");
  EXPECT_EQ(mgr->GetCurrentGuideID(), "A_1");
  // Moving on cuts the text step short without its end event; the block step ends inside its start.
  mgr->DoNextGuide();
  EXPECT_EQ(mgr->GetCurrentGuideID(), "A_3");
  EXPECT_EQ(std::count(events.begin(), events.end(), "end A_1"), 0);
  EXPECT_EQ(std::count(events.begin(), events.end(), "end A_2"), 1);
  // Unlike the text step, a ui step takes its click at once, with no frame run since it began.
  mgr->DoMouseClick("");
  // A ends: its end event twice, and B starts at once.
  EXPECT_EQ(std::count(events.begin(), events.end(), "end A"), 2);
  EXPECT_EQ(mgr->GetCurrentGuideID(), "B_1");
  EXPECT_TRUE(mgr->guideRecords->HasRecords("A")) << "recorded when it started";
  EXPECT_FALSE(mgr->guideRecords->HasRecords("B")) << "recorded only when it ends";
  mgr->DoMouseClick("");
  EXPECT_TRUE(mgr->guideRecords->HasRecords("B"));
  EXPECT_FALSE(mgr->hasNormalGuide);
  // A restart skips both.
  events.clear();
  // The same two groups over the same folder: both ids are already on record, so the manager finds
  // no normal group left to start.
  OpenGuides({{"A", {"text", "block", "ui"}}, {"B", {"ui"}, false, true}});
  mgr->DoNextGuide();
  EXPECT_EQ(mgr->GetCurrentGuideID(), "");
  EXPECT_FALSE(mgr->hasNormalGuide);
  EXPECT_TRUE(mgr->IsStartGuide("A_2")) << "passed at creation";
}

TEST_F(TutorialRulesTest, AnEmptyGroupEndsTheTutorialAndARequestGroupStartsByItself) {
  // "empty" has no steps, so the first move onward runs out of steps at once. "later" comes after
  // it and is not reached, as the empty current id below shows.
  OpenGuides({{"empty", {}}, {"later", {"ui"}}, {"ask", {"ui"}, true}, {"ask2", {"ui"}, true}});
  mgr->DoNextGuide();
  EXPECT_EQ(mgr->GetCurrentGuideID(), "");
  EXPECT_FALSE(mgr->hasNormalGuide);
  app->Frames(3);
  EXPECT_FALSE(mgr->currentGroup) << "the request waits for its condition";
  // This fulfils the condition of both "ask" and "ask2". No DoNextGuide follows: the frames alone
  // have to start the group.
  mgr->OnShowMinigameIcon();
  app->Frames(2);
  EXPECT_EQ(mgr->GetCurrentGuideID(), "ask_1") << "only the first of two requests whose condition holds";
  EXPECT_TRUE(mgr->hasRequestGuide);
}

TEST_F(TutorialRulesTest, WithTheSwitchOffNothingStartsAndEveryStepIsPassed) {
  OpenGuides({{"A", {"ui"}}}, false);
  EXPECT_FALSE(mgr->hasNormalGuide);
  mgr->DoNextGuide();
  EXPECT_EQ(mgr->GetCurrentGuideID(), "");
  // The step counts as started although DoNextGuide above started nothing, so code that asks for a
  // step gets a yes while the switch is off.
  EXPECT_TRUE(mgr->IsStartGuide("A_1"));
}

// A story of frames: "a" auto (the default wait), "w" auto with the white curtain, "m" manual with two buttons.
class StoryTest : public ::testing::Test {
 protected:
  // Builds the chain a, w, m, where m branches to end1 or end2. The two end frames keep the
  // automatic default and have no next frame, so reaching one of them finishes the story.
  void Open() {
    options.dataDir = folder.Path();
    options.scene = [](Node& root) {
      Node& stage = root.AddUiChild("story");
      auto& story = stage.Add<PlotStory>();
      std::vector<StoryConfig*> frames;
      // The order of the names fixes the indices used below: 0 is "a", 1 is "w", 2 is "m", and 3
      // and 4 are the two ends.
      for (const char* name : {"a", "w", "m", "end1", "end2"})
        frames.push_back(&stage.AddUiChild(name).Add<StoryConfig>());
      frames[1]->transitionType = StoryConfig::StoryTransitionType::White;
      frames[2]->autoType = StoryConfig::StoryAutoType::Manual;
      frames[0]->nextConfig = frames[1];
      frames[1]->nextConfig = frames[2];
      frames[2]->manualConfig1 = frames[3];
      frames[2]->manualConfig2 = frames[4];
      Node& curtain = stage.AddUiChild("curtain");
      curtain.Add<engine::Shape>(engine::ShapeStyle::Flat({1, 1, 1, 1}));
      story.curtain = &curtain;
      story.firststory = frames[0];
      // Called once all frames hang under the stage. It gathers them in storyList, where the test
      // later finds "m" at index 2.
      story.Collects();
      // Replaces the closing wipe with a flag set at once, so ended shows that the story got as
      // far as its wipe without waiting for one.
      story.playTransition = [&story](float, float) { story.ended = true; };
    };
    app = std::make_unique<UiApp>(options);
    story = PlotStory::Ins();
  }
  // The name has to be one of the stage's children, as the result of Find is used directly.
  // ActiveSelf looks at the frame's own switch, not at its parents.
  bool Shown(const std::string& name) { return story->Host().Find(name)->ActiveSelf(); }

  TempFolder folder;
  UiAppOptions options;
  std::unique_ptr<UiApp> app;
  PlotStory* story = nullptr;
};

TEST_F(StoryTest, AutoFramesMoveOnAfterTheirWaitAndAManualFrameWaitsForItsButtons) {
  Open();
  EXPECT_FALSE(Shown("a"));
  story->StartShowStory();
  app->Frames(2);
  EXPECT_TRUE(Shown("a"));
  EXPECT_FALSE(Shown("w"));
  app->Seconds(2.05f);
  // The white curtain closes first; the frame shows only once it is opaque.
  app->Seconds(0.15f);
  // About 2.2 seconds in, the wait of "a" is over but the curtain is still closing. A quarter of a
  // second later "w" is up.
  EXPECT_FALSE(Shown("w"));
  app->Seconds(0.25f);
  EXPECT_TRUE(Shown("w"));
  app->Seconds(2.5f);
  EXPECT_TRUE(Shown("m"));
  // Longer than "a" needed for its wait and the curtain together, so a manual frame that moved on
  // by itself would show here.
  app->Seconds(5);
  EXPECT_FALSE(Shown("end1"));
  EXPECT_FALSE(Shown("end2"));
  // The second button leads to manualConfig2, which is end2. end1 stays out of the story.
  story->storyList[2]->OnManualClick2();
  app->Seconds(2.1f);
  EXPECT_TRUE(Shown("end2"));
  EXPECT_TRUE(story->ended) << "the last automatic frame ends with the wipe";
}

TEST(SelectionListsTest, JumpsAreClampedToTheContentAndAReleaseFarLeftPicksTheLastItem) {
  TempFolder folder;
  UiAppOptions options;
  options.dataDir = folder.Path();
  options.scene = [](Node& root) {
    Node& view = root.AddUiChild("list");
    view.Place({0.5f, 0.5f}, {0, 0}, {800, 600});
    auto& list = view.Add<ReverseVerticalScrollList>();
    list.itemHeight = 200;
    list.space = 20;
    Node& content = view.AddUiChild("content");
    // Five items at a pitch of 220, an item of 200 and a space of 20, make a content 1100 high in
    // a view of 600.
    content.Place({0.5f, 0}, {0, 0}, {800, 5 * 220});
    list.moveNode = &content;
    Node& strip = root.AddUiChild("strip");
    auto& selection = strip.Add<HorizontalSelection>();
    selection.itemWidth = 200;
    selection.space = 20;
    selection.moveNode = &strip.AddUiChild("content");
  };
  UiApp app(options);
  auto& list = *app.World().FindObjectOfType<ReverseVerticalScrollList>();
  list.SetUpData();
  // The content can travel by what does not fit in the view: 1100 - 600 = 500, downwards and so
  // negative.
  EXPECT_FLOAT_EQ(list.GetBottomY(), -(1100 - 600));
  // With the last argument false the new position can be read straight after the call, with no
  // frame in between.
  list.JumpToIdx(0, true, false);
  EXPECT_FLOAT_EQ(list.moveNode->AnchoredPosition().y, 0) << "half a pitch up from the first item is clamped";
  list.JumpToIdx(1, false, false);
  EXPECT_FLOAT_EQ(list.moveNode->AnchoredPosition().y, -220);
  // Item 4 would ask for 4 * 220 = 880, but the travel ends at 500.
  list.JumpToIdx(4, false, false);
  EXPECT_FLOAT_EQ(list.moveNode->AnchoredPosition().y, -500) << "no further than the bottom";
  // A content of 400 in a view of 600 leaves nothing to travel. Without a case of its own the
  // limit would come out as +200.
  list.moveNode->SetSizeDelta({800, 400});
  list.JumpToIdx(2, false, false);
  EXPECT_FLOAT_EQ(list.moveNode->AnchoredPosition().y, 0) << "content shorter than the view stays put";

  auto& selection = *app.World().FindObjectOfType<HorizontalSelection>();
  selection.SetUpData(3);
  // The strip starts half an item width to the left, 200 / 2 = 100.
  EXPECT_FLOAT_EQ(selection.moveNode->AnchoredPosition().x, -100);
  // Far beyond the third and last item, whose place is about 100 + 2 * 220 = 540 to the left, so
  // the index is held at 2.
  selection.moveNode->SetAnchoredPosition({-2000, 0});
  selection.UpdateSelectIdx();
  EXPECT_EQ(selection.selIdx, 2);
  // 200 from the start at -100 is close to one pitch of 220, which makes it item 1.
  selection.moveNode->SetAnchoredPosition({-300, 0});
  selection.UpdateSelectIdx();
  EXPECT_EQ(selection.selIdx, 1);
}

}  // namespace
}  // namespace larder::testing

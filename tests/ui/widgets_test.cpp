// The check boxes: their looks follow the state, and a group keeps one box of its list checked while it is
// enabled, and only then; the icon that shows one sprite of a list; the conversions between the UI and the screen;
// the self-timed animator player and the relay of clip events; the paged view's turns, by call and by itself.
#include <memory>

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/world.h"
#include "ui/states/animator_helpers.h"
#include "ui/widgets/position_convert.h"
#include "ui/widgets/ui_check.h"
#include "ui/widgets/ui_icon.h"
#include "ui/widgets/ui_page_view.h"

namespace larder::testing {
namespace {

// The boxes, the marks their looks show and the group are built in one batch and joined by plain
// pointers. The group sits on a node of its own, beside the boxes rather than above them, so it
// can be switched off later without hiding a box.
TEST(CheckBoxes, AGroupKeepsOneCheckedWhileEnabledAndTheLooksFollow) {
  engine::World world;
  UICheck* boxes[3] = {};
  engine::Node* marks[3] = {};
  UICheckGroup* group = nullptr;
  world.Batch([&] {
    engine::Node& root = world.SceneRoot().AddUiChild("group");
    for (int i = 0; i < 3; ++i) {
      engine::Node& node = root.AddUiChild("box" + std::to_string(i));
      boxes[i] = &node.Add<UICheck>();
      auto& look = node.Add<UICheckStyleObjects>();
      marks[i] = &node.AddUiChild("mark");
      look.checkedShow = marks[i];
      boxes[i]->checkStyles.push_back(&look);
    }
    group = &world.SceneRoot().AddChild("checks").Add<UICheckGroup>();
    group->checks = {boxes[0], boxes[1], boxes[2]};
  });
  world.Tick(1.0f / 60);
  // One digit a box, in list order, so a failure shows the whole group at once: "001" means that
  // just the third box is checked.
  auto checked = [&] {
    std::string out;
    for (UICheck* box : boxes) out += box->isCheck ? '1' : '0';
    return out;
  };
  boxes[0]->SetChecked(true);
  EXPECT_EQ(checked(), "100");
  EXPECT_TRUE(marks[0]->ActiveSelf());
  // Nothing unchecks the first box by hand. The group must do it in answer to the third being
  // checked, and the first mark must go out with it.
  boxes[2]->SetChecked(true);
  EXPECT_EQ(checked(), "001");
  EXPECT_FALSE(marks[0]->ActiveSelf());
  EXPECT_TRUE(marks[2]->ActiveSelf());

  group->Host().SetActive(false);
  // With the group off, the third box keeps its check while the second gains one, which leaves two
  // checked at once.
  boxes[1]->SetChecked(true);
  EXPECT_EQ(checked(), "011") << "a disabled group leaves the boxes alone";
  group->Host().SetActive(true);
  // The group comes back to a list with two boxes checked. Checking the first must clear both of
  // them, not just the one checked last.
  boxes[0]->SetChecked(true);
  EXPECT_EQ(checked(), "100") << "enabled again, it answers once";
}

TEST(IconList, AnIndexInsideTheListPicksItsSpriteAndOneOutsideChangesNothing) {
  engine::World world;
  engine::Image* image = nullptr;
  UIIcon* icon = nullptr;
  world.Batch([&] {
    engine::Node& node = world.SceneRoot().AddUiChild("icon");
    image = &node.Add<engine::Image>();
    icon = &node.Add<UIIcon>();
    icon->resSprites = {"coin", "star", "heart"};
  });
  // Three sprites give the indexes 0 to 2, so this is the last valid one. The loop below then
  // tries the nearest index beyond either end.
  icon->SetSpriteIdx(2);
  EXPECT_EQ(image->Sprite(), "heart");
  EXPECT_EQ(icon->spriteidx, 2);
  for (int outside : {-1, 3}) {
    icon->SetSpriteIdx(outside);
    EXPECT_EQ(image->Sprite(), "heart") << outside;
    EXPECT_EQ(icon->spriteidx, 2) << outside;
  }
}

TEST(PositionConversions, UiAndScreenPointsRoundTripAndNoCameraGivesTheOrigin) {
  engine::World world;
  engine::Node* node = nullptr;
  world.Batch([&] { node = &world.SceneRoot().AddUiChild("spot"); });
  for (const glm::vec2 ui : {glm::vec2(0, 0), glm::vec2(-300, 420), glm::vec2(510, -900)}) {
    const glm::vec2 screen = PositionConvert::UIPointToScreenPoint({ui, 0});
    // The comparison is exact, not within a tolerance, so the two conversions must undo each other
    // without a rounding error at these points.
    EXPECT_EQ(glm::vec2(PositionConvert::ScreenPointToUIPoint(*node, screen)), ui);
  }
  // The world has no camera here. The inputs are far from zero, so a zero result can't be the
  // input handed back.
  EXPECT_EQ(PositionConvert::WorldPointToScreenPoint(world, {1, 2, 3}), glm::vec2(0));
  EXPECT_EQ(PositionConvert::UIPointToWorldPoint(world, {10, 20, 0}, 5), glm::vec3(0));
}

TEST(AnimatorHelpers, ATimedPlayerHidesWhenItsTimeIsUpAndARelayHasOneListenerAnEvent) {
  engine::World world;
  // The ticks below are long. The limit on one tick's delta is raised to 10 s so that they count
  // in full.
  world.Time().SetMaxDelta(10);
  engine::Node* shown = nullptr;
  AnimatorPlayerAuto* player = nullptr;
  AnimatorEvent* relay = nullptr;
  world.Batch([&] {
    shown = &world.SceneRoot().AddChild("shown");
    auto& animator = shown->Add<engine::Animator>();
    // The clip has a name and nothing else. The end of the play comes from animationTime, 0.5 s,
    // and not from the clip's content.
    animator.AddState("Show", std::make_shared<engine::Clip>("Show"));
    player = &world.SceneRoot().AddChild("player").Add<AnimatorPlayerAuto>();
    player->animator = &animator;
    player->animationName = "Show";
    player->animationTime = 0.5f;
    player->autoHide = true;
    relay = &world.SceneRoot().AddChild("relay").Add<AnimatorEvent>();
  });
  shown->SetActive(false);
  int completed = 0;
  player->Play([&] { ++completed; });
  EXPECT_TRUE(shown->ActiveSelf()) << "playing shows the animated node";
  world.Tick(0.25f);
  EXPECT_TRUE(shown->ActiveSelf());
  // 0.25 s and 0.3 s make 0.55 s, past the 0.5 s of animationTime. After the first tick alone the
  // node had to be still shown.
  world.Tick(0.3f);
  EXPECT_FALSE(shown->ActiveSelf());
  EXPECT_FALSE(player->isPlaying);
  // A further second with nothing playing must not call the callback again.
  world.Tick(1);
  EXPECT_EQ(completed, 1);

  int replaced = 0, second = 0;
  relay->events[1].AddListener([&] { ++replaced; });
  // SetEvent counts events from 1 and the array from 0, so event 2 is events[1], where the first
  // listener was just added. Setting it must drop that listener.
  relay->SetEvent(2, [&] { ++second; });
  relay->CallEvent2();
  // 0 and 6 lie outside the events' numbers. Neither call may reach a listener, so `second` stays
  // at 1.
  relay->CallEvent(0);
  relay->CallEvent(6);
  EXPECT_EQ(replaced, 0) << "the event's only listener is the one set";
  EXPECT_EQ(second, 1);
}

TEST(PagedView, PagesTurnByCallWithAndWithoutLoopingAndByThemselves) {
  engine::World world;
  world.Time().SetMaxDelta(10);
  engine::Node* content = nullptr;
  UIPageView* view = nullptr;
  world.Batch([&] {
    engine::Node& viewport = world.SceneRoot().AddUiChild("pages");
    viewport.SetSize({500, 300});
    auto& scroll = viewport.Add<engine::ScrollRect>();
    // As a paged view's content stands: on the viewport's left edge, as high as it.
    content = &viewport.AddUiChild("content");
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
    scroll.content = content;
    // Both anchors are the same point, so a page doesn't stretch with the content. Its size has to
    // come from the view, as checked after the first frame.
    for (int i = 0; i < 3; ++i) content->AddUiChild("page" + std::to_string(i)).SetAnchors({0, 0.5f}, {0, 0.5f});
    view = &viewport.Add<UIPageView>();
  });
  world.Tick(1.0f / 60);
  ASSERT_EQ(view->totalPage, 3);
  EXPECT_EQ(view->selectPage, 1);
  EXPECT_EQ(content->Children()[0]->Size(), glm::vec2(500, 300)) << "a page is one viewport";
  // MoveLeft goes on to the next page: 1 to 2, 2 to 3, and the third call has nowhere to go. Page
  // 3 then stands at -(3 - 1) * 500 = -1000.
  for (int i = 0; i < 3; ++i) view->MoveLeft(false);
  EXPECT_EQ(view->selectPage, 3) << "no looping: it stays on the last page";
  EXPECT_EQ(view->targetHorizontalPosition, -1000);
  for (int i = 0; i < 30; ++i) world.Tick(0.1f);
  EXPECT_NEAR(content->LocalPosition().x, -1000, 1) << "the content eases to the page";
  view->MoveLeft(true);
  EXPECT_EQ(view->selectPage, 1);
  view->MoveRight(true);
  EXPECT_EQ(view->selectPage, 3);
  // From page 3 the calls give 2, then 1, then 1 again: without looping the first page is an end
  // too.
  view->MoveRight(false);
  view->MoveRight(false);
  view->MoveRight(false);
  EXPECT_EQ(view->selectPage, 1);

  view->autoPlay = true;
  view->autoPlaySeconds = 1;
  view->MoveLeft(false);
  view->MoveLeft(false);
  // The two calls above lead back to page 3. One tick of 0.6 s is short of autoPlaySeconds, and
  // both make 1.2 s, enough for one turn but not for two.
  world.Tick(0.6f);
  world.Tick(0.6f);
  EXPECT_EQ(view->selectPage, 1) << "past the last page it starts again";
}

}  // namespace
}  // namespace larder::testing

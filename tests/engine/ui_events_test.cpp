/*
 * Feeds pointer, text and key input into a world with a canvas and checks which node answers,
 * where layouts put their children and how scrolling and typing behave. A test gives positions in
 * design units around the centre of the screen, turns them into window pixels with Px, queues them
 * and calls Frame, which hands the input over and then ticks the world. A press and a release
 * queued together arrive in separate frames, so a full tap needs two frames. The cases at the end
 * use a bare World, Input or ScreenMapping without the fixture.
 */
#include "engine/canvas/ui_events.h"

#include <gtest/gtest.h>

#include "engine/camera.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/label.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text_input.h"
#include "engine/physics_ray.h"

using namespace engine;

namespace {

class Clicker : public Graphic, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
 public:
  int downs = 0, ups = 0, clicks = 0;
  std::function<void()> onClick;
  void OnPointerDown(PointerEvent&) override { ++downs; }
  void OnPointerUp(PointerEvent&) override { ++ups; }
  void OnPointerClick(PointerEvent&) override {
    // Counted before the callback runs, since the callback may ask for this very node to be
    // destroyed.
    ++clicks;
    if (onClick) onClick();
  }
};

class Panel : public Graphic {};

// A child that answers clicks only, as the items of a snapping strip do.
class ClickOnly : public Graphic, public PointerClickHandler {
 public:
  int clicks = 0;
  void OnPointerClick(PointerEvent&) override { ++clicks; }
};

// A container that takes the press and drags, like a snapping strip; its drags are counted.
class Strip : public Graphic, public PointerDownHandler, public PointerUpHandler, public DragHandler {
 public:
  int downs = 0, ups = 0, drags = 0;
  void OnPointerDown(PointerEvent&) override { ++downs; }
  void OnPointerUp(PointerEvent&) override { ++ups; }
  void OnBeginDrag(PointerEvent&) override { ++drags; }
  void OnDrag(PointerEvent&) override {}
  void OnEndDrag(PointerEvent&) override {}
};

// A container that takes the press and never drags.
class PressOnly : public Graphic, public PointerDownHandler {
 public:
  void OnPointerDown(PointerEvent&) override {}
};

// Holds a world with one canvas. The screen is set to twice the window's sides, so design units
// and window pixels differ, and a design position queued without Px would land elsewhere.
class UiTest : public ::testing::Test {
 protected:
  World world;
  Node* canvas = nullptr;
  void SetUp() override {
    Camera::SetScreenSize({1080, 1920});
    world.GetInput().SetMapping(ScreenMapping::ForWindow({540, 960}));
    UiEvents::Of(world);
    world.Batch([&] {
      canvas = &world.SceneRoot().AddChild("Canvas");
      canvas->Add<Canvas>();
    });
  }
  // Adds a clickable node whose pos is measured from the centre of its parent. The returned
  // reference is good only until the node is destroyed.
  Clicker& AddButton(Node& parent, const char* name, glm::vec2 pos, glm::vec2 size) {
    Clicker* c = nullptr;
    world.Batch([&] {
      Node& n = parent.AddUiChild(name);
      n.Place({0.5f, 0.5f}, pos, size);
      c = &n.Add<Clicker>();
    });
    return *c;
  }
  // Window pixel of a design point.
  glm::vec2 Px(glm::vec2 design) { return world.GetInput().Mapping().DesignToWindow(design); }
  void Frame() {
    // BeginFrame has to come before Tick: it makes the queued input current, and in the other
    // order handlers would see it a frame late.
    world.GetInput().BeginFrame();
    world.Tick(1.0 / 60);
  }
};

TEST_F(UiTest, TapInOneFrameStillClicksOnce) {
  Clicker& b = AddButton(*canvas, "ok", {0, 0}, {200, 100});
  world.GetInput().QueuePointerDown(Px({10, 10}));
  world.GetInput().QueuePointerUp(Px({10, 10}));
  Frame();
  EXPECT_EQ(b.downs, 1);
  EXPECT_EQ(b.clicks, 0);  // the release arrives next frame
  Frame();
  EXPECT_EQ(b.ups, 1);
  EXPECT_EQ(b.clicks, 1);
  Frame();
  EXPECT_EQ(b.clicks, 1);
}

TEST_F(UiTest, ReleaseElsewhereIsNoClickAndTopmostWins) {
  Clicker& under = AddButton(*canvas, "under", {0, 0}, {400, 400});
  Clicker& over = AddButton(*canvas, "over", {0, 0}, {100, 100});
  world.GetInput().QueuePointerDown(Px({0, 0}));
  Frame();
  // Let go at a point outside both buttons. The release still goes to the node that took the
  // press, but it makes no click there.
  world.GetInput().QueuePointerUp(Px({300, 300}));
  Frame();
  EXPECT_EQ(over.downs, 1);
  EXPECT_EQ(over.ups, 1);
  EXPECT_EQ(over.clicks, 0);
  EXPECT_EQ(under.downs, 0);
  // The point (150, 150) is inside the larger button, which reaches 200 from the centre, and
  // outside the smaller one, which reaches 50. The point (900, 900) is outside both.
  EXPECT_EQ(UiEvents::RaycastAt(world, {150, 150}), &under.Host());
  EXPECT_EQ(UiEvents::RaycastAt(world, {900, 900}), nullptr);
}

TEST_F(UiTest, HigherCanvasCoversLowerAndInactiveOrMaskedNodesMissed) {
  Clicker& low = AddButton(*canvas, "low", {0, 0}, {200, 200});
  Node* dialog = nullptr;
  world.Batch([&] {
    dialog = &canvas->AddUiChild("dialog");
    auto& c = dialog->Add<Canvas>();
    c.overrideSorting = true;
    c.sortOrder = 10;
    dialog->Add<Panel>();  // full-screen dim that swallows presses
  });
  // The dialog's own canvas sorts at 10, above the canvas that holds the low button, so it takes
  // the point although both cover it. Once inactive it no longer blocks.
  EXPECT_EQ(UiEvents::RaycastAt(world, {0, 0}), dialog);
  EXPECT_FALSE(UiEvents::WouldReach(world, low.Host(), {0, 0}));
  dialog->SetActive(false);
  EXPECT_TRUE(UiEvents::WouldReach(world, low.Host(), {0, 0}));

  Node* clip = nullptr;
  world.Batch([&] {
    clip = &canvas->AddUiChild("clip");
    clip->Place({0.5f, 0.5f}, {0, 500}, {100, 100});
    clip->Add<RectMask>();
  });
  // The button is 600 wide inside a mask of 100, so it spans x from -300 to 300 but can be hit
  // only from -50 to 50. The point at x = 250 is on the button and still misses.
  Clicker& hidden = AddButton(*clip, "hidden", {0, 0}, {600, 100});
  EXPECT_EQ(UiEvents::RaycastAt(world, {0, 500}), &hidden.Host());
  EXPECT_EQ(UiEvents::RaycastAt(world, {250, 500}), nullptr);  // outside the mask
}

TEST_F(UiTest, ClickHandlerThatDestroysItsButtonIsSafe) {
  Clicker& b = AddButton(*canvas, "close", {0, 0}, {200, 100});
  Ref<Node> node = &b.Host();
  b.onClick = [&] { world.Destroy(b.Host()); };
  for (int i = 0; i < 3; ++i) {
    world.GetInput().QueuePointerDown(Px({0, 0}));
    world.GetInput().QueuePointerUp(Px({0, 0}));
  }
  // Three taps are six pointer changes, so eight frames are enough even if each takes a frame of
  // its own. The first click removes the button, and the taps after it fall where it stood.
  for (int i = 0; i < 8; ++i) Frame();
  EXPECT_FALSE(node);
}

TEST_F(UiTest, DragInScrollViewCancelsChildClickAndScrolls) {
  ScrollRect* scroll = nullptr;
  Node* content = nullptr;
  world.Batch([&] {
    Node& view = canvas->AddUiChild("view");
    view.Place({0.5f, 0.5f}, {0, 0}, {400, 400});
    view.Add<Panel>();
    view.Add<RectMask>();
    scroll = &view.Add<ScrollRect>();
    content = &view.AddUiChild("content");
    // The content hangs from the top edge of the view, stretched to its width and with its pivot
    // at the top, so it grows downwards when the fitter sets its height.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    auto& list = content->Add<VerticalLayout>();
    list.spacing = 10;
    content->Add<ContentSizeFitter>();
    scroll->content = content;
  });
  std::vector<Clicker*> rows;
  rows.reserve(10);
  for (int i = 0; i < 10; ++i) rows.push_back(&AddButton(*content, "row", {0, 0}, {400, 100}));
  // Runs the layout at once, so the sizes below can be read before any frame has passed.
  Layout::Rebuild(*canvas);
  // That makes 1090 of content in a view of 400, leaving 690 to scroll, so the drag of 300 stops
  // well short of the end.
  EXPECT_NEAR(content->Size().y, 10 * 100 + 9 * 10, 0.01f);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4f);

  // Press on a row, drag upwards by 300 units, release: no click, content moved.
  auto& in = world.GetInput();
  in.QueuePointerDown(Px({0, -100}));
  Frame();
  // The drag is spread over ten frames of 30 units, which leaves the view with a speed to glide on
  // with after the release.
  for (int i = 1; i <= 10; ++i) {
    in.QueuePointerMove(Px({0, -100.0f + 30.0f * static_cast<float>(i)}));
    Frame();
  }
  in.QueuePointerUp(Px({0, 200}));
  Frame();
  for (auto* r : rows) EXPECT_EQ(r->clicks, 0);
  const float after = scroll->VerticalNormalizedPosition();
  // The position runs from 1 at the top down to 0 at the end, so scrolling on makes it smaller.
  EXPECT_LT(after, 1);
  for (int i = 0; i < 120; ++i) Frame();  // glides on, never past the end
  EXPECT_GE(scroll->VerticalNormalizedPosition(), 0);
  EXPECT_LE(scroll->VerticalNormalizedPosition(), after);
  scroll->SetVerticalNormalizedPosition(1);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-3f);
  scroll->SnapTo(rows[9]->Host());
  // The last row lies at the very end of the content, so snapping to it stops at 0.
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-3f);
}

// A press that stays within the threshold inside a container that takes the press (a strip, a scroll view, or
// one that only takes presses) clicks the child under it; a move past the threshold does not, and the container
// keeps its own press and release.
TEST_F(UiTest, AStillPressInAContainerClicksTheChildUnderIt) {
  struct Case {
    const char* container;
    float move;
    int clicks;
  };
  // A move of 6 still counts as a still press and a move of 40 as a drag; the drag count below
  // splits the cases at 10.
  for (const Case c : {Case{"strip", 0, 1}, Case{"strip", 6, 1}, Case{"strip", 40, 0}, Case{"scroll", 0, 1},
                       Case{"scroll", 40, 0}, Case{"press", 0, 1}, Case{"press", 40, 0}}) {
    SCOPED_TRACE(std::string(c.container) + " moved " + std::to_string(c.move));
    Node* box = nullptr;
    Strip* strip = nullptr;
    ClickOnly* left = nullptr;
    ClickOnly* right = nullptr;
    world.Batch([&] {
      box = &canvas->AddUiChild(c.container);
      box->Place({0.5f, 0.5f}, {0, 0}, {600, 200});
      if (std::string(c.container) == "strip") {
        strip = &box->Add<Strip>();
      } else if (std::string(c.container) == "scroll") {
        box->Add<Panel>();
        auto& scroll = box->Add<ScrollRect>();
        scroll.horizontal = true;
        scroll.vertical = false;
      } else {
        box->Add<PressOnly>();
      }
      Node& content = box->AddUiChild("content");
      content.Place({0.5f, 0.5f}, {0, 0}, {600, 200});
      // The content node is made after the scroll view, so it is linked here. For the other two
      // containers Get finds no ScrollRect and the step is skipped.
      if (auto* scroll = box->Get<ScrollRect>()) scroll->content = &content;
      Node& a = content.AddUiChild("left");
      a.Place({0.5f, 0.5f}, {-150, 0}, {200, 150});
      left = &a.Add<ClickOnly>();
      Node& b = content.AddUiChild("right");
      b.Place({0.5f, 0.5f}, {150, 0}, {200, 150});
      right = &b.Add<ClickOnly>();
    });
    auto& in = world.GetInput();
    in.QueuePointerDown(Px({150, 0}));
    Frame();
    // The right child spans x from 50 to 250, so even after a move of 40, to x = 110, the pointer
    // is still over it. A lost click therefore comes from the distance moved and not from leaving
    // the child.
    in.QueuePointerMove(Px({150 - c.move, 0}));
    Frame();
    in.QueuePointerUp(Px({150 - c.move, 0}));
    Frame();
    EXPECT_EQ(right->clicks, c.clicks);
    EXPECT_EQ(left->clicks, 0);
    if (strip) {
      EXPECT_EQ(strip->downs, 1);
      EXPECT_EQ(strip->ups, 1);
      EXPECT_EQ(strip->drags, c.move > 10 ? 1 : 0);
    }
    // Destruction waits for the end of a frame, so one more frame is needed before the next case,
    // or this box would still cover the same place.
    world.Destroy(*box);
    Frame();
  }
}

// A child that takes the press itself inside a clickable parent: the parent is not clicked.
TEST_F(UiTest, AClickableParentOfAPressedChildIsNotClicked) {
  Clicker& parent = AddButton(*canvas, "parent", {0, 0}, {600, 300});
  Node* child = nullptr;
  world.Batch([&] {
    child = &parent.Host().AddUiChild("child");
    child->Place({0.5f, 0.5f}, {0, 0}, {200, 100});
    child->Add<PressOnly>();
  });
  world.GetInput().QueuePointerDown(Px({0, 0}));
  world.GetInput().QueuePointerUp(Px({0, 0}));
  Frame();
  Frame();
  EXPECT_EQ(parent.downs, 0);
  EXPECT_EQ(parent.clicks, 0);
}

TEST_F(UiTest, LayoutGroupsPlaceChildren) {
  Node* row = nullptr;
  world.Batch([&] {
    row = &canvas->AddUiChild("row");
    row->Place({0.5f, 0.5f}, {0, 0}, {500, 100});
    auto& h = row->Add<HorizontalLayout>();
    h.spacing = 20;
    h.SetPadding(10);
    h.childAlignment = Alignment::MiddleCenter;
    // With both controls off the group only positions its children, which keep their own 100 by
    // 50.
    h.controlChildWidth = false;
    h.controlChildHeight = false;
  });
  Clicker& a = AddButton(*row, "a", {0, 0}, {100, 50});
  Clicker& b = AddButton(*row, "b", {0, 0}, {100, 50});
  Layout::Rebuild(*row);
  // 220 wide block centred in 480 of inner width: starts at 10 + 130.
  EXPECT_NEAR(a.Host().WorldCorners()[0].x, -250 + 140, 0.01f);
  // The second child starts 100 + 20 after the first, at 140 + 120 = 260 from the row's left edge,
  // which is at -250.
  EXPECT_NEAR(b.Host().WorldCorners()[0].x, -250 + 260, 0.01f);
  EXPECT_NEAR(a.Host().WorldPosition().y, 0, 0.01f);
}

// Five cells in rows of three: the short last row stands in the middle only when asked.
TEST_F(UiTest, AGridCentresItsShortLastRowWhenAsked) {
  for (bool centre : {false, true}) {
    Node* grid = nullptr;
    world.Batch([&] {
      grid = &canvas->AddUiChild("grid");
      // The size fits three columns and two rows exactly: 3 * 100 + 2 * 10 = 320 and 2 * 100 + 10
      // = 210. Column centres are then at -110, 0 and 110 and row centres at 55 and -55. Two cells
      // with their gap are 210 wide, so when centred they stand at -55 and 55.
      grid->Place({0.5f, 0.5f}, {0, 0}, {320, 210});
      auto& g = grid->Add<GridLayout>();
      g.cellSize = {100, 100};
      g.cellSpacing = {10, 10};
      g.columns = 3;
      g.centerLastRow = centre;
    });
    std::vector<Clicker*> cells;
    cells.reserve(5);
    for (int i = 0; i < 5; ++i) cells.push_back(&AddButton(*grid, "cell", {0, 0}, {100, 100}));
    Layout::Rebuild(*grid);
    EXPECT_NEAR(cells[0]->Host().WorldPosition().x, -110, 0.01f) << centre;
    EXPECT_NEAR(cells[3]->Host().WorldPosition().x, centre ? -55 : -110, 0.01f) << centre;
    EXPECT_NEAR(cells[4]->Host().WorldPosition().x, centre ? 55 : 0, 0.01f) << centre;
    EXPECT_NEAR(cells[4]->Host().WorldPosition().y, -55, 0.01f) << centre;
  }
}

TEST_F(UiTest, AGroupThatKeepsItsChildrensSizesPrefersWhatItArranges) {
  Node* column = nullptr;
  world.Batch([&] {
    column = &canvas->AddUiChild("column");
    // The starting height of 10 is far too small on purpose of the check: only the fitter can
    // bring it to 280.
    column->Place({0.5f, 0.5f}, {0, 0}, {400, 10});
    auto& v = column->Add<VerticalLayout>();
    v.spacing = 10;
    v.SetPadding(5);
    v.controlChildWidth = v.controlChildHeight = false;
    column->Add<ContentSizeFitter>().fitHeight = true;
    // A child of its own size whose own group holds less.
    Node& box = column->AddUiChild("box");
    box.Place({0.5f, 0.5f}, {0, 0}, {300, 200});
    // Its own group would ask for just the 40 of the small child. The column must count the box's
    // real height of 200, because it leaves the sizes of its children alone.
    box.Add<VerticalLayout>();
    box.AddUiChild("small").Place({0.5f, 0.5f}, {0, 0}, {50, 40});
    column->AddUiChild("last").Place({0.5f, 0.5f}, {0, 0}, {300, 60});
  });
  Layout::Rebuild(*column);
  EXPECT_NEAR(Layout::PreferredSize(*column).y, 5 + 200 + 10 + 60 + 5, 0.01f);
  EXPECT_NEAR(column->Size().y, 280, 0.01f) << "the fitted column holds its last child";
}

TEST_F(UiTest, TextInputTakesTypingUntilEnterOrAPressElsewhere) {
  TextInput* field = nullptr;
  world.Batch([&] {
    Node& n = canvas->AddUiChild("name");
    n.Place({0.5f, 0.5f}, {0, 0}, {400, 100});
    field = &n.Add<TextInput>();
    field->maxLength = 5;
    field->placeholder = "Your name";
    n.AddUiChild("text").Add<Label>();
  });
  std::string submitted;
  field->onSubmit = [&](const std::string& t) { submitted = t; };
  auto& in = world.GetInput();
  in.QueuePointerDown(Px({0, 0}));
  in.QueuePointerUp(Px({0, 0}));
  Frame();
  Frame();
  ASSERT_TRUE(field->Focused());
  in.QueueText("Ann");
  // "Ann" uses three of the five places, so two of these three characters fit and the last is
  // dropped.
  in.QueueText("好好好");  // five characters at most, counted as characters, not bytes
  Frame();
  EXPECT_EQ(field->Text(), "Ann好好");
  // Backspace takes off one whole character, although this one is three bytes long in UTF-8.
  in.QueueKey(Input::kBackspace);
  Frame();
  EXPECT_EQ(field->Text(), "Ann好");
  in.QueueKey(Input::kEnter);
  Frame();
  EXPECT_FALSE(field->Focused());
  EXPECT_EQ(submitted, "Ann好");
  field->Focus();
  // The field reaches only 50 above and below the centre, so this press is outside it and takes
  // the focus away.
  in.QueuePointerDown(Px({0, 600}));
  Frame();
  EXPECT_FALSE(field->Focused());
  field->SetText("");
  EXPECT_EQ(field->Host().GetInChildren<Label>()->Text(), "Your name");
  // The cap is for typing: a longer text put in by the program stays whole, typing adds nothing to it, and a
  // tag in it is shown as typed.
  field->SetText("<b>Graytuwood");
  EXPECT_EQ(field->Text(), "<b>Graytuwood");
  EXPECT_FALSE(field->Host().GetInChildren<Label>()->Style().richText);
  field->Focus();
  in.QueueText("x");
  Frame();
  EXPECT_EQ(field->Text(), "<b>Graytuwood");
  // Deleting still works on a text longer than the cap, one character at a time.
  in.QueueKey(Input::kBackspace);
  Frame();
  EXPECT_EQ(field->Text(), "<b>Graytuwoo");
}

TEST(RaycastTest, NearestBoxOnAllowedLayers) {
  World world;
  Camera::SetScreenSize({1080, 1920});
  Camera* cam = nullptr;
  BoxCollider* near = nullptr;
  BoxCollider* far = nullptr;
  world.Batch([&] {
    Node& c = world.SceneRoot().AddChild("camera");
    c.SetLocalPosition({0, 0, -10});
    cam = &c.Add<Camera>();
    Node& a = world.SceneRoot().AddChild("slot");
    a.SetLayer(8);
    a.SetLocalPosition({100, 50, 0});
    near = &a.Add<BoxCollider>();
    near->size = {50, 50, 1};
    Node& b = world.SceneRoot().AddChild("plane");
    b.SetLayer(9);
    b.SetLocalPosition({0, 0, 5});
    far = &b.Add<BoxCollider>();
    far->size = {2000, 4000, 1};
  });
  // The screen centre is (540, 960), and at this depth one world unit is one pixel, so the slot at
  // (100, 50) shows up at (640, 1010). The ray built from that point passes through the slot and
  // then the plane behind it.
  const glm::vec3 screen = cam->WorldToScreenPoint({100, 50, 0});
  EXPECT_NEAR(screen.x, 540 + 100, 0.01f);
  EXPECT_NEAR(screen.y, 960 + 50, 0.01f);
  const Ray ray = cam->ScreenPointToRay(glm::vec2(screen));
  // Bit n of the mask admits layer n. With both layers admitted the nearer box wins; with only
  // layer 9 the ray passes through the slot and hits the plane.
  auto hit = Raycast(world, ray, 1000, (1u << 8) | (1u << 9));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, near);
  hit = Raycast(world, ray, 1000, 1u << 9);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, far);
  EXPECT_FALSE(Raycast(world, ray, 1000, 1u << 3));
  // The plane's front face is at z = 4.5, which is 14.5 ahead of the camera, so a ray of length 5
  // ends before it.
  EXPECT_FALSE(Raycast(world, ray, 5, 1u << 9));
}

TEST(InputTest, FocusLossReleasesAndBackKeyIsOneFrame) {
  Input in;
  in.QueuePointerDown({10, 10});
  in.BeginFrame();
  EXPECT_TRUE(in.PointerPressed());
  // No pointer-up is queued: losing the focus ends the press by itself, so a pointer let go
  // outside the window doesn't stay held.
  in.QueueFocusLost();
  in.QueueBack();
  in.BeginFrame();
  EXPECT_TRUE(in.PointerReleased());
  EXPECT_TRUE(in.BackPressed());
  EXPECT_FALSE(in.PointerHeld());
  // Nothing new is queued, yet the released and back flags drop, as they last for a single
  // BeginFrame.
  in.BeginFrame();
  EXPECT_FALSE(in.BackPressed());
  EXPECT_FALSE(in.PointerReleased());
}

TEST(ScreenTest, CanvasUnitsRoundTripThroughTheLetterbox) {
  // One window has the 9:16 shape, one is wider and one is taller, so the unused bands fall on
  // different sides.
  for (glm::vec2 window : {glm::vec2(540, 960), glm::vec2(1000, 1000), glm::vec2(500, 2000)}) {
    const auto m = ScreenMapping::ForWindow(window);
    const glm::vec2 p = m.WindowToDesign(m.DesignToWindow({123, -456}));
    EXPECT_NEAR(p.x, 123, 0.01f);
    EXPECT_NEAR(p.y, -456, 0.01f);
    const glm::vec2 centre = m.WindowToDesign(window * 0.5f);
    EXPECT_NEAR(centre.x, 0, 1.5f);
    EXPECT_NEAR(centre.y, 0, 1.5f);
  }
}

}  // namespace

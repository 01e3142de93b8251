/*
 * Builds the test scene in code and reports its state. BuildTestBedScene sets up the camera first,
 * since the 3D objects are placed through it, then creates the objects, gathers nearly all test
 * components on one "Tests" node and points their references at those objects. The interface comes
 * last: widget boxes, a grid of buttons bound to the components' methods, and a console that
 * listens to the log. DescribeTestBed later finds the same components by type and reads positions
 * and states from what they refer to.
 */
#include "devtools/testbed/testbed_scene.h"

#include <deque>
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "devtools/testbed/flight_test.h"
#include "devtools/testbed/node_tests.h"
#include "devtools/testbed/skeleton_anim_test.h"
#include "engine/anim/animator.h"
#include "engine/app/scene_drawer.h"
#include "engine/camera.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/shape.h"
#include "engine/gfx/line_renderer.h"
#include "engine/gfx/mesh_shapes.h"
#include "engine/gfx/world_point.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "mode3d/look/object_looks.h"
#include "ui/kit/kit.h"
#include "ui/kit/palette.h"

namespace larder {
namespace {

using engine::Color;
using engine::Node;

// Where the 3D objects stand on the screen (canvas points) and how far in front of the camera.
constexpr float kDepth = 14;
constexpr glm::vec2 kMeshAt{-320, 600}, kMarkersAt{-320, 360};
constexpr glm::vec2 kNodeAAt{-20, 660};
constexpr glm::vec2 kArcStart{-230, 260}, kArcEnd{150, 250};
constexpr size_t kConsoleLines = 9;

// The last lines of the log, newest at the bottom; it stops listening when its scene goes.
class TestBedConsole : public engine::Component {
 public:
  // Assigned only after the component has been added; until then Add stores lines without showing
  // them.
  engine::Ref<engine::Label> label;

 protected:
  void OnCreate() override {
    // The callback holds a Ref and tests it on each call instead of relying on a bare `this`.
    engine::Ref<TestBedConsole> self(this);
    listener_ = engine::Log::AddListener([self](engine::LogType, const std::string& message, const std::string&) {
      if (self) self.Get()->Add(message);
    });
  }
  void OnDestroy() override { engine::Log::RemoveListener(listener_); }

 private:
  // A tenth line pushes out the oldest of the nine; the whole text is then joined anew and
  // replaces the label's.
  void Add(const std::string& line) {
    lines_.push_back(line);
    while (lines_.size() > kConsoleLines) lines_.pop_front();
    std::string text;
    for (const auto& l : lines_) text += (text.empty() ? "" : "\n") + l;
    if (label) label->SetText(text);
  }
  int listener_ = 0;
  std::deque<std::string> lines_;
};

// Takes the mesh by value and gives it back as const, so its holders cannot alter the vertices
// after Finish.
std::shared_ptr<const engine::Mesh> Finished(engine::Mesh mesh, Color color) {
  mesh.SetColor(color);
  mesh.Finish();
  return std::make_shared<const engine::Mesh>(std::move(mesh));
}

// `at` is a world position, whatever the parent's own placement.
Node& Solid(Node& parent, const char* name, glm::vec3 at, std::shared_ptr<const engine::Mesh> mesh) {
  Node& n = parent.AddChild(name);
  n.SetWorldPosition(at);
  n.Add<engine::MeshRenderer>(std::move(mesh));
  return n;
}

engine::Camera& BuildCamera(Node& root) {
  engine::World& world = root.GetWorld();
  // Clear colour and gravity are settings of the world, not of the camera node created below.
  engine::RenderSettings::Of(world).clearColor = Color::Rgb(0xF7DCAE);
  engine::PhysicsWorld::Of(world).SetGravity({0, -15, 0});
  Node& node = root.AddChild("Camera");
  // Looking a little down at the world's origin, which stands in the upper right of the screen.
  const glm::vec3 eye{-1.4f, 1.2f, -14}, look{-1.4f, -2.6f, 0};
  node.SetLocalPosition(eye);
  // look - eye is (0, -3.8, 14), so the view runs along +z and tips down by about 15 degrees. The
  // left-handed variant is the one that takes +z as forward.
  node.SetLocalRotation(glm::quatLookAtLH(glm::normalize(look - eye), glm::vec3(0, 1, 0)));
  auto& camera = node.Add<engine::Camera>();
  camera.orthographic = false;
  camera.fieldOfView = 40;
  camera.nearClip = 0.5f;
  camera.farClip = 100;
  return camera;
}

// The body that the blows move, on a floor between two walls, with the world's origin above the floor.
engine::RigidBody& BuildBox(Node& root) {
  // The floor is 0.4 high and centred at -1.6, so its top lies at -1.4. The box below is centred
  // at -0.9 with a half height of 0.45, which puts its underside at -1.35, and it starts with a
  // drop of 0.05.
  Node& floor = Solid(root, "floor", {0, -1.6f, 0},
                      Finished(engine::RoundedBoxMesh({4.4f, 0.4f, 3}, 0.12f, 2), Color::Rgb(0xD98E45)));
  floor.Add<engine::BoxCollider3D>().size = {4.4f, 0.4f, 3};
  // Walls have colliders but no mesh, so they are not drawn. Centred at 2.4 and 0.4 thick, their
  // inner faces stand at 2.2, exactly the edge of the 4.4 wide floor. They reach from y = -1.5 to
  // 7.5, starting just below the floor's top so that no gap is left.
  for (float x : {-2.4f, 2.4f}) {
    Node& wall = root.AddChild("wall");
    wall.SetLocalPosition({x, 3, 0});
    wall.Add<engine::BoxCollider3D>().size = {0.4f, 9, 3};
  }
  // The same fit in depth: 1.7 less half of 0.4 is 1.5, the edge of the floor's depth of 3.
  for (float z : {-1.7f, 1.7f}) {
    Node& wall = root.AddChild("wall");
    wall.SetLocalPosition({0, 3, z});
    wall.Add<engine::BoxCollider3D>().size = {4.4f, 9, 0.4f};
  }
  Node& box = Solid(root, "box", {0, -0.9f, 0},
                    Finished(engine::RoundedBoxMesh({0.9f, 0.9f, 0.9f}, 0.12f, 2), Color::Rgb(0x5CC8FF)));
  box.Add<engine::BoxCollider3D>().size = {0.9f, 0.9f, 0.9f};
  // Only the box gets a rigid body; floor and walls are colliders alone.
  return box.Add<engine::RigidBody>();
}

Node& Marker(Node& root, const char* name, glm::vec3 at, Color color) {
  return Solid(root, name, at, Finished(engine::SphereMesh(0.12f, 12, 8), color));
}

// A fan whose blades turn: the skeletal widget of the animation test.
engine::Animator& BuildFan(Node& parent) {
  Node& fan = parent.AddUiChild("fan");
  fan.Place({0.5f, 0.5f}, {0, 0}, {190, 190});
  Node& blades = fan.AddUiChild("blades");
  for (int i = 0; i < 4; ++i) {
    Node& arm = blades.AddUiChild("arm");
    // Each arm turns about the common centre by 0, 90, 180 or 270 degrees, and its blade sits 48
    // out from that centre, so the arm's rotation carries the blade to its place.
    arm.SetLocalEuler({0, 0, 90.0f * static_cast<float>(i)});
    Node& blade = arm.AddUiChild("blade");
    blade.Place({0.5f, 0.5f}, {0, 48}, {52, 96});
    blade.Add<engine::Shape>(kit::Chunky(i % 2 == 0 ? kit::Tone::Blue : kit::Tone::Green, 26, 6));
  }
  Node& hub = fan.AddUiChild("hub");
  hub.Place({0.5f, 0.5f}, {0, 0}, {54, 54});
  hub.Add<engine::Shape>(kit::Chunky(kit::Tone::Orange, 27, 4));
  // Idle has no tracks and no events, so it moves nothing and logs nothing.
  auto idle = std::make_shared<engine::Clip>("idle");
  idle->SetLength(0.1f);
  auto rotate = std::make_shared<engine::Clip>("rotate");
  // The track finds its node by the name "blades", so the hub beside it stays still. From 0 to
  // -720 degrees is two full turns, which ends in the pose it began with, and a replay starts
  // without a visible jump.
  rotate->AddTrack("blades", engine::ClipChannel::EulerZ).Add(0, 0, engine::Ease::OutQuad).Add(1.2f, -720);
  // Fired at the time of the last key, under the constant that SkeletonAnimTest listens for.
  rotate->AddEvent(1.2f, SkeletonAnimTest::kCompleteEvent);
  auto& animator = fan.Add<engine::Animator>();
  animator.AddState("idle", idle);
  // The state name is repeated as a literal in SkeletonAnimTest and DescribeTestBed; all must
  // change together.
  animator.AddState("rotate", rotate);
  return animator;
}

// The row fits its panel: an icon of 60, a gap of 12 and a caption of 190 make 262 of the 300
// available.
Node& Tile(Node& parent, const char* name, const char* sprite, const char* text) {
  Node& tile = kit::Panel(parent, name, {300, 84}, kit::kCreamDeep, 20);
  Node& row = kit::Row(tile, 12);
  kit::Icon(row, sprite, 60);
  kit::Caption(row, text, {190, 70}, 34, kit::kInk);
  return tile;
}

// One of the three boxes of widgets under the 3D view, with its caption at the top.
Node& WidgetBox(Node& parent, const char* name, const char* caption, float x) {
  // Callers pass x as -355, 0 and 355. With a width of 330 this leaves gaps of 25, and the outer
  // edges fall at 520 either side, filling the 1040 wide row.
  Node& box = kit::Panel(parent, name, {330, 300});
  box.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  box.SetAnchoredPosition({x, 0});
  Node& title = box.AddUiChild("caption");
  title.Place({0.5f, 1}, {0, -34}, {300, 50});
  kit::Caption(title, caption, {300, 50}, 32, kit::kInkSoft);
  return box;
}

}  // namespace

void BuildTestBedScene(Node& root) {
  engine::Camera& camera = BuildCamera(root);
  // Turns a canvas point into a world point at depth 14 from the camera; an offset of -1 gives 13,
  // a little nearer to the viewer.
  auto at = [&camera](glm::vec2 canvas, float depthOffset = 0) {
    return engine::CanvasPointToWorld(camera, canvas, kDepth + depthOffset);
  };
  Node& tests = root.AddChild("Tests");
  tests.Add<LanguageDebug>();
  tests.Add<GameCodeTest>();
  tests.Add<GameTEst>();
  tests.Add<DialogTEst>();

  // The 3D view: a mesh with the two markers its centre test moves, two nodes whose placement is logged, the
  // arc of the flight with what flies it, and the box for the blows.
  const mode3d::ObjectLook* look = mode3d::FindLook("apple");
  // Without a look named "apple" a red cone stands in, so the centre test still has a mesh to
  // read.
  Node& model = Solid(root, "model", at(kMeshAt),
                      look ? look->mesh : Finished(engine::ConeMesh(0.4f, 0.8f), Color::Rgb(0xE8423A)));
  model.SetLocalScale(1.5f);
  model.SetLocalEuler({-15, 25, 0});
  auto& centerTest = tests.Add<TestCenterMove>();
  centerTest.meshFilter = model.Get<engine::MeshRenderer>();
  // Both markers start 60 to either side of kMarkersAt and leave for the mesh once
  // TestCenterMove::Test runs.
  centerTest.centerNode = &Marker(root, "center", at(kMarkersAt + glm::vec2(-60, 0), -1), Color::Rgb(0x2A92EE));
  centerTest.bottomNode = &Marker(root, "bottom", at(kMarkersAt + glm::vec2(60, 0), -1), Color::Rgb(0xE8423A));

  Node& nodeA =
      Solid(root, "nodeA", at(kNodeAAt), Finished(engine::CylinderMesh(0.16f, 0.08f, 0.7f, 16), Color::Rgb(0x4DB528)));
  // Node A leans by 30 degrees and carries B as its child, so B's local and world positions differ
  // clearly in what LogPos writes.
  nodeA.SetLocalEuler({0, 0, -30});
  Node& nodeB = nodeA.AddChild("nodeB");
  nodeB.SetLocalPosition({0, 0.75f, 0});
  nodeB.Add<engine::MeshRenderer>(Finished(engine::SphereMesh(0.13f, 12, 8), Color::Rgb(0xFFC93C)));
  auto& posTest = tests.Add<PosTest>();
  posTest.nodeA = &nodeA;
  posTest.nodeB = &nodeB;

  auto& flight = tests.Add<Test>();
  flight.startTrans = &Marker(root, "arc_start", at(kArcStart), Color::Rgb(0x8455E8));
  flight.endTrans = &Marker(root, "arc_end", at(kArcEnd), Color::Rgb(0x8455E8));
  Node& arc = root.AddChild("arc");
  auto& line = arc.Add<engine::LineRenderer>();
  // GetPath returns no points until both ends are set, so this comes after them. The points are
  // taken once: the line does not follow if an end is moved later.
  line.SetPositions(flight.GetPath(Test::kArcSegments));
  line.paint = {Color{1, 1, 1, 0.9f}, Color{1, 1, 1, 0.9f}, 0.15f, 0.15f};
  flight.target = &Solid(root, "flyer", flight.startTrans->WorldPosition(),
                         Finished(engine::RoundedBoxMesh({0.22f, 0.22f, 0.55f}, 0.08f, 2), Color::Rgb(0xFF9416)));
  flight.targetRigidBody = &BuildBox(root);
  // Applied as an impulse, straight up. AddForce and AddForcePos first put the box at the world's
  // origin, 1.4 above the floor's top.
  flight.force = {0, 7, 0};
  // Lies off the box's centre but within its half size of 0.45, so the same upward blow also sets
  // the box spinning.
  flight.forcepos = {0.4f, 0, 0.2f};

  // The interface over the view.
  Node& canvasNode = root.AddChild("Canvas");
  auto& canvas = canvasNode.Add<engine::Canvas>();
  Node& title = canvasNode.AddUiChild("title");
  title.Place({0.5f, 1}, {0, -70}, {1000, 100});
  kit::Title(title, "Test bed", 64, kit::ColorsOf(kit::Tone::Orange).lip, {1000, 100});

  Node& tag = canvasNode.AddUiChild("box_tag");
  tag.Place({0.5f, 0.5f}, {0, 0}, {150, 60});
  tag.Add<engine::Shape>(kit::Chunky(kit::Tone::Blue, 24, 4));
  kit::Caption(tag, "box", {140, 54}, 32, kit::kWhite);
  auto& follow = tests.Add<PosUI3DTest>();
  // Reads the body assigned above, so the box has to be built before the tag is wired to it.
  follow.target3DObject = &flight.targetRigidBody->Host();
  follow.targetUIElement = &tag;
  follow.canvas = &canvas;

  Node& lower = canvasNode.AddUiChild("lower");
  // Stretches along the bottom edge of the canvas at its full width; with the pivot at the bottom,
  // the 1120 is height measured upwards.
  lower.SetAnchors({0, 0}, {1, 0});
  lower.SetPivot({0.5f, 0});
  lower.SetSizeDelta({0, 1120});
  lower.Add<engine::Shape>(engine::ShapeStyle::Flat(kit::kWoodLight, 48));

  Node& widgets = lower.AddUiChild("widgets");
  widgets.Place({0.5f, 1}, {0, -30}, {1040, 300});
  Node& popBox = WidgetBox(widgets, "pop_box", "Pop", -355);
  Node& star = popBox.AddUiChild("star");
  star.Place({0.5f, 0.5f}, {0, -20}, {170, 170});
  kit::Icon(star, "star", 170);
  auto& pop = tests.Add<PopNodeTest>();
  pop.target = &star;

  Node& fanBox = WidgetBox(widgets, "fan_box", "Skeleton", 0);
  Node& fanHolder = fanBox.AddUiChild("holder");
  fanHolder.Place({0.5f, 0.5f}, {0, -20}, {200, 200});
  auto& spin = tests.Add<SkeletonAnimTest>();
  spin.skeletonAnimation = &BuildFan(fanHolder);

  Node& listBox = WidgetBox(widgets, "list_box", "Scroll", 355);
  Node& listHolder = listBox.AddUiChild("holder");
  listHolder.Place({0.5f, 0.5f}, {0, -40}, {310, 200});
  auto [scroll, content] = kit::ScrollList(listHolder, "list", {.face = kit::kTray, .spacing = 10, .padding = 10});
  Tile(content, "jam", "coin", "Coins");
  // The tile that ScrollUpActionTest copies; the reference is to the one inside the list, so its
  // position changes as the list scrolls.
  Node& operate = Tile(content, "honey", "heart", "Hearts");
  Tile(content, "flour", "star", "Stars");
  Tile(content, "salt", "coin", "Gold");
  // Copies gather beside the list rather than in its content, so they stay put when it scrolls.
  // Nothing else is added under this node, which lets DescribeTestBed use its child count as the
  // number of copies.
  Node& copies = listHolder.AddUiChild("copies");
  auto& copyTest = copies.Add<ScrollUpActionTest>();
  copyTest.scrollRect = &scroll;
  copyTest.operateItem = &operate;
  // Repeats the icon and text of the "honey" tile, so a change to one needs the other. It captures
  // nothing and can be called long after this function has returned.
  copyTest.itemTemplate = [](Node& parent) -> Node& {
    Node& copy = Tile(parent, "copy", "heart", "Hearts");
    copy.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    return copy;
  };

  // Nine buttons in three columns make three rows: 3 * 110 + 2 * 18 = 366. Starting 356 below the
  // panel's top they end at 722, while the console's top edge is 380 above the bottom, or 740
  // down, which leaves 18 between them.
  Node& buttons = kit::Grid(lower, 3, {320, 110}, {18, 18});
  buttons.SetAnchors({0.5f, 1}, {0.5f, 1});
  buttons.SetPivot({0.5f, 1});
  buttons.SetAnchoredPosition({0, -356});
  struct Action {
    const char* name;
    const char* label;
    std::function<void()> run;
    kit::Tone tone;
  };
  const Action actions[] = {
      {"Pop", "Pop the star", kit::Bind(pop, &PopNodeTest::Test), kit::Tone::Green},
      {"Spin", "Spin the fan", kit::Bind(spin, &SkeletonAnimTest::DoAction), kit::Tone::Green},
      {"Copy", "Copy the item", kit::Bind(copyTest, &ScrollUpActionTest::DoAction), kit::Tone::Green},
      {"CenterMove", "Find the middle", kit::Bind(centerTest, &TestCenterMove::Test), kit::Tone::Blue},
      {"LogPos", "Log positions", kit::Bind(posTest, &PosTest::LogPos), kit::Tone::Blue},
      {"TestList", "Sub-lists", kit::Bind(flight, &Test::TestList), kit::Tone::Blue},
      {"DoFly", "Fly the arc", kit::Bind(flight, &Test::DoFly), kit::Tone::Orange},
      {"AddForce", "Blow the box", kit::Bind(flight, &Test::AddForce), kit::Tone::Orange},
      {"AddForcePos", "Blow off centre", kit::Bind(flight, &Test::AddForcePos), kit::Tone::Orange},
  };
  for (const Action& a : actions) {
    kit::Button(buttons, a.name,
                {.label = a.label, .tone = a.tone, .size = {320, 110}, .onClick = a.run, .pop = false});
  }

  Node& console = kit::Panel(lower, "console", {1040, 360}, kit::kCream, 30);
  console.SetAnchors({0.5f, 0}, {0.5f, 0});
  console.SetPivot({0.5f, 0});
  console.SetAnchoredPosition({0, 20});
  Node& lines = console.AddUiChild("lines");
  lines.Stretch(28, 18, 28, 18);
  auto& text = lines.Add<engine::Label>();
  text.Style().size = 30;
  text.Style().color = kit::kInk;
  text.Style().hAlign = engine::TextHAlign::Left;
  // With fewer than nine lines the text still rests on the lower edge, where the newest line
  // belongs.
  text.Style().vAlign = engine::TextVAlign::Bottom;
  // Log lines are shown as written, even when they hold characters that look like markup.
  text.Style().richText = false;
  // Added last, so lines logged while the scene is being built do not appear in it.
  console.Add<TestBedConsole>().label = &text;
}

// Leaves the reply untouched in any other scene. A value whose component or reference is missing
// is left out, so a reader must be ready for absent keys.
void DescribeTestBed(engine::World& world, nlohmann::ordered_json& reply) {
  if (world.ActiveSceneName() != kTestBedScene) return;
  auto vec = [](glm::vec3 v) { return nlohmann::ordered_json::array({v.x, v.y, v.z}); };
  auto& out = reply["testbed"];
  if (auto* pop = world.FindObjectOfType<PopNodeTest>(); pop && pop->target) {
    // One axis is enough, because PopNodeTest scales all three alike.
    out["popScale"] = pop->target->LocalScale().x;
  }
  if (auto* center = world.FindObjectOfType<TestCenterMove>()) {
    if (center->centerNode) out["center"] = vec(center->centerNode->WorldPosition());
    if (center->bottomNode) out["bottom"] = vec(center->bottomNode->WorldPosition());
  }
  if (auto* flight = world.FindObjectOfType<Test>()) {
    if (flight->target) out["flyer"] = vec(flight->target->WorldPosition());
    if (flight->endTrans) out["arcEnd"] = vec(flight->endTrans->WorldPosition());
    if (flight->targetRigidBody) {
      out["box"] = vec(flight->targetRigidBody->Host().WorldPosition());
      // The length of the angular velocity, without its axis.
      out["boxSpin"] = glm::length(flight->targetRigidBody->AngularVelocity());
    }
  }
  if (auto* follow = world.FindObjectOfType<PosUI3DTest>(); follow && follow->targetUIElement) {
    out["tag"] = vec(follow->targetUIElement->WorldPosition());
  }
  if (auto* copies = world.FindObjectOfType<ScrollUpActionTest>()) {
    out["copies"] = copies->Host().ChildCount();
  }
  if (auto* spin = world.FindObjectOfType<SkeletonAnimTest>(); spin && spin->skeletonAnimation) {
    // The state's name alone does not tell whether its clip is still running, so both are asked.
    out["fanPlaying"] = spin->skeletonAnimation->CurrentState() == "rotate" && spin->skeletonAnimation->IsPlaying();
  }
}

}  // namespace larder

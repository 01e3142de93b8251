/*
 * Tests the render scale controller, the player's input actions and a few layout and vector
 * helpers. The scale tests feed the world simulated frame times and watch the scale, the render
 * settings and the debug overlay. The input tests queue pointer and back events, call BeginFrame
 * to make them current, and then read the actions or tick the world so that receivers hear them.
 * One test joins both halves: after the scale has dropped, a press must still hit the same point
 * in the world.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/scene_drawer.h"
#include "engine/camera.h"
#include "engine/world.h"
#include "framework/extensions/vector_extensions.h"
#include "framework/input/player_inputs.h"
#include "framework/ports.h"
#include "framework/render/bezier_curve_tools.h"
#include "framework/render/position_copy.h"
#include "framework/render/resolution_controller.h"

using namespace engine;
using namespace larder;

namespace {

// Keeps every scale it is told, in order, so a test sees how often the scale was announced as well
// as the last value.
class FakeOverlay : public DebugOverlayPort {
 public:
  std::vector<float> shown;
  void SetResolution(float scale) override { shown.push_back(scale); }
};

class RenderScaleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the controller is added, so that the port is in place when the controller first
    // looks for an overlay.
    FrameworkPorts::Of(world).debugOverlay = [this] { return &overlay; };
    Camera& camera = world.SceneRoot().AddChild("camera").Add<Camera>();
    camera.orthographic = false;
    // A perspective camera 10 units in front of the plane z = 0, in which the press test places
    // its target.
    camera.Host().SetLocalPosition({0, 0, 10});
    controller = &world.SceneRoot().AddChild("resolution").Add<ResolutionController>();
  }
  void Run(double seconds, double frameTime) {
    for (double t = 0; t < seconds; t += frameTime) world.Tick(frameTime);
  }
  float RenderScale() { return RenderSettings::Of(world).renderScale; }

  // Declared before world and therefore destroyed after it, since the world keeps a function that
  // returns a pointer to this member.
  FakeOverlay overlay;
  World world;
  Ref<ResolutionController> controller;
};

TEST_F(RenderScaleTest, ASlowStartDropsTheScaleOnceAndForGood) {
  // About 48 ticks at 15 frames a second, long enough for the measurement to finish.
  Run(3.2, 1.0 / 15);
  EXPECT_FLOAT_EQ(ResolutionController::GetCurrentScale(), 0.66f);
  EXPECT_FLOAT_EQ(RenderScale(), 0.66f);
  // The starting scale is announced once and the drop once; there are no steps in between.
  EXPECT_EQ(overlay.shown, (std::vector<float>{1, 0.66f}));
  Run(10, 1.0 / 60);  // fast again: no road back
  EXPECT_FLOAT_EQ(ResolutionController::GetCurrentScale(), 0.66f);
  // A single stall is capped and does not lower the scale of a fast scene.
  World fast;
  fast.SceneRoot().AddChild("resolution").Add<ResolutionController>();
  fast.Tick(5.0);
  // Two hundred frames are about 3.3 seconds, so the measurement runs its course after the stall.
  for (int i = 0; i < 200; ++i) fast.Tick(1.0 / 60);
  // Read from this world's own settings, because GetCurrentScale takes no world and could not say
  // which of the two it means.
  EXPECT_FLOAT_EQ(RenderSettings::Of(fast).renderScale, 1.0f);
}

TEST_F(RenderScaleTest, AFastStartStopsMeasuringAtFullScale) {
  Run(3.2, 1.0 / 30);
  // Thirty frames a second count as fast enough. The measurement is over, so the much slower run
  // that follows cannot lower the scale.
  EXPECT_FALSE(controller->dynamicOptimize);
  EXPECT_EQ(ResolutionController::GetCurrentScale(), 1.0f);
  Run(5, 1.0 / 10);
  EXPECT_EQ(ResolutionController::GetCurrentScale(), 1.0f);

  controller->Set1080p();  // equal scales: nothing
  // Still only the announcement from the start; setting the scale that is already in force tells
  // the overlay nothing.
  EXPECT_EQ(overlay.shown.size(), 1u);
  controller->Set640p();
  EXPECT_FLOAT_EQ(ResolutionController::GetCurrentScale(), 0.5f);
  controller->Set1080p();
  EXPECT_EQ(ResolutionController::GetCurrentScale(), 1.0f);
  EXPECT_FALSE(controller->isRunning);

  World never;
  auto& idle = never.SceneRoot().AddChild("resolution").Add<ResolutionController>();
  // Zero turns the measurement off: 300 ticks at 10 frames a second leave the scale at 1 and
  // dynamicOptimize untouched. It has to be set before the first tick.
  idle.startOptimizeTime = 0;
  for (int i = 0; i < 300; ++i) never.Tick(1.0 / 10);
  EXPECT_TRUE(idle.dynamicOptimize);
  EXPECT_EQ(idle.CurrentScale(), 1.0f);
}

TEST_F(RenderScaleTest, PressesStillLandWhereTheyShould) {
  PlayerInputs inputs(world);
  inputs.Enable();
  const glm::vec3 target{1.5f, -2, 0};
  const glm::vec3 fullScreenPoint = ResolutionController::WorldToScreenPoint(world, target);
  // At full scale the third component is not zero, while at a reduced scale it is, so it cannot be
  // relied on as a depth.
  EXPECT_NE(fullScreenPoint.z, 0);

  Run(3.2, 1.0 / 15);
  ASSERT_FLOAT_EQ(ResolutionController::GetCurrentScale(), 0.66f);
  const glm::vec3 reduced = ResolutionController::WorldToScreenPoint(world, target);
  // The point is given in full-scale units whatever the render scale, so UI placed with it does
  // not move when the scale drops.
  EXPECT_NEAR(reduced.x, fullScreenPoint.x, 1e-3);
  EXPECT_NEAR(reduced.y, fullScreenPoint.y, 1e-3);
  EXPECT_EQ(reduced.z, 0);

  // A press over the target, read and scaled as the drag code does, casts a ray through the target.
  const glm::vec2 window = world.GetInput().Mapping().box.DesignToPixels(glm::vec2(fullScreenPoint));
  world.GetInput().QueuePointerDown(window);
  // The queued press becomes visible to the actions only here, so reading them earlier would miss
  // it.
  world.GetInput().BeginFrame();
  world.Tick(1.0 / 60);
  ASSERT_TRUE(inputs.Player().Button.WasPressedThisFrame());
  glm::vec2 position = inputs.Player().Drag.ReadVector2();
  const float scale = ResolutionController::GetCurrentScale();
  // ScreenPointToRay expects a position at the reduced scale, so the design position is multiplied
  // by 0.66 first; unscaled, the ray would miss the target.
  if (scale != 1) position *= scale;
  const Ray ray = ResolutionController::ScreenPointToRay(world, position);
  // Solves origin.z + t * direction.z = 0, the place where the ray crosses the target's plane.
  const float t = -ray.origin.z / ray.direction.z;
  const glm::vec3 hit = ray.origin + ray.direction * t;
  EXPECT_NEAR(hit.x, target.x, 1e-2);
  EXPECT_NEAR(hit.y, target.y, 1e-2);
}

TEST(PlayerInputs, TwoSetsAreEnabledIndependently) {
  World world;
  Input& input = world.GetInput();
  PlayerInputs drag(world);
  PlayerInputs dialogs(world);
  EXPECT_EQ(drag.Bindings().size(), 5u);
  EXPECT_EQ(drag.Asset().Name(), "PlayerInputs");
  EXPECT_EQ(drag.PlayerScheme().name, "Player");
  // An action is found by scheme and name, and the result is the very member, not a copy; an
  // unknown name gives null.
  EXPECT_EQ(drag.FindAction("Player/Drag"), &drag.Player().Drag);
  EXPECT_EQ(drag.FindAction("Jump"), nullptr);
  EXPECT_EQ(drag.Player().Drag.ExpectedControlType(), "Axis");
  drag.Enable();

  input.QueuePointerDown({100, 200});
  input.QueueBack();
  input.BeginFrame();
  EXPECT_TRUE(drag.Player().Button.WasPressedThisFrame());
  EXPECT_TRUE(drag.Player().Debug.WasPressedThisFrame());
  // Events are queued in window pixels but read in design units, so the expected value goes
  // through the same mapping.
  EXPECT_EQ(drag.Player().Drag.ReadVector2(), input.Mapping().box.PixelsToDesign({100, 200}));
  EXPECT_FALSE(dialogs.Player().Button.WasPressedThisFrame());
  EXPECT_EQ(dialogs.Player().Drag.ReadVector2(), glm::vec2(0));
  dialogs.Player().Enable();
  EXPECT_TRUE(dialogs.Player().Enabled());
  // Enabling in the middle of a frame is enough to see what was pressed in that frame; no further
  // BeginFrame is needed.
  EXPECT_TRUE(dialogs.Player().Debug.WasPressedThisFrame());
  drag.Disable();
  // Disabling takes effect at once, even for a press of the current frame, and leaves the other
  // set as it was.
  EXPECT_FALSE(drag.Player().Button.WasPressedThisFrame());

  input.QueuePointerUp({100, 200});
  input.BeginFrame();
  EXPECT_TRUE(dialogs.Player().Button.WasReleasedThisFrame());
  // A back event counts as pressed for one frame only, without a release being queued.
  EXPECT_FALSE(dialogs.Player().Debug.WasPressedThisFrame());
}

// Turns every callback into a string such as "Button:Started", so that a whole frame can be
// compared as one list.
class Receiver : public Component, public PlayerInputs::IPlayerActions {
 public:
  std::vector<std::string> heard;
  void OnButton(const InputActionContext& c) override { Hear("Button", c); }
  void OnDrag(const InputActionContext& c) override { Hear("Drag", c); }
  void OnDebug(const InputActionContext& c) override { Hear("Debug", c); }

 private:
  void Hear(const char* action, const InputActionContext& c) {
    // Indexed by the numeric value of the phase, so the order here must match the order of the
    // enum.
    static constexpr const char* kPhases[] = {"Waiting", "Started", "Performed", "Canceled"};
    heard.push_back(std::string(action) + ":" + kPhases[static_cast<int>(c.phase)]);
  }
};

class PlayerInputsTest : public ::testing::Test {
 protected:
  // One frame with the given input; what the receiver heard in it.
  std::vector<std::string> Frame(Receiver& receiver, const std::function<void(Input&)>& queue = {}) {
    // Only the given receiver is cleared. What the other one heard stays until it is passed in
    // itself, which lets a test read b after a frame for a.
    receiver.heard.clear();
    if (queue) queue(world.GetInput());
    world.GetInput().BeginFrame();
    world.Tick(1.0 / 60);
    return receiver.heard;
  }
  using Heard = std::vector<std::string>;

  World world;
  // Members are initialised in the order of declaration, so world must stay above the three that
  // use it.
  PlayerInputs inputs{world};
  Receiver& a = world.SceneRoot().AddChild("a").Add<Receiver>();
  Receiver& b = world.SceneRoot().AddChild("b").Add<Receiver>();
};

TEST_F(PlayerInputsTest, ReceiversHearEveryPhaseOnceWhileListed) {
  const auto press = [](Input& in) { in.QueuePointerDown({100, 200}); };
  const auto release = [](Input& in) { in.QueuePointerUp({100, 200}); };
  const auto back = [](Input& in) { in.QueueBack(); };
  inputs.Player().AddCallbacks(a);
  // A receiver that is added twice is still called once per phase, as the lists below show.
  inputs.Player().AddCallbacks(a);
  EXPECT_TRUE(Frame(a).empty());  // not enabled yet
  inputs.Enable();
  // Drag follows the pointer's place, which exists without a press, so it starts as soon as the
  // set is enabled.
  EXPECT_EQ(Frame(a), (Heard{"Drag:Started", "Drag:Performed"}));  // the pointer's place from the start
  EXPECT_TRUE(Frame(a).empty());
  EXPECT_EQ(Frame(a, press), (Heard{"Button:Started", "Button:Performed", "Drag:Performed"}));
  // The pointer goes up where it went down, so Drag has nothing new to report.
  EXPECT_EQ(Frame(a, release), (Heard{"Button:Canceled"}));

  inputs.Player().RemoveCallbacks(b);  // never listed: nothing changes
  // Replaces the whole list, so a hears nothing from here on.
  inputs.Player().SetCallbacks(b);
  EXPECT_TRUE(Frame(a, back).empty());
  EXPECT_EQ(b.heard, (Heard{"Debug:Started", "Debug:Performed"}));
  // A back event ends by itself one frame later.
  EXPECT_EQ(Frame(b), (Heard{"Debug:Canceled"}));
  inputs.Disable();
  // Disabling cancels the action still in progress, and the receiver hears it in the next frame.
  EXPECT_EQ(Frame(b), (Heard{"Drag:Canceled"}));

  inputs.Enable();
  inputs.Player().SetCallbacks({});
  EXPECT_TRUE(Frame(b, press).empty());
  inputs.Player().AddCallbacks(a);
  world.Destroy(a.Host());
  // Destroy takes effect at the next tick, so a can still be referred to here; the Ref is empty
  // after it.
  Ref<Receiver> gone = &a;
  // The destroyed receiver is still listed, and the release is handled without calling it.
  EXPECT_TRUE(Frame(b, release).empty());
  EXPECT_FALSE(gone);
  inputs.Player().AddCallbacks(b);
  inputs.Player().UnregisterCallbacks(b);
  EXPECT_TRUE(Frame(b, press).empty());
}

TEST_F(PlayerInputsTest, MasksAndDevicesNarrowTheBindingsThatCount) {
  InputAction* action = nullptr;
  EXPECT_EQ(inputs.FindBinding({.path = "<Touchscreen>/position"}, action), 1);
  EXPECT_EQ(action, &inputs.Player().Drag);
  EXPECT_EQ(inputs.FindBinding({.action = "Debug"}, action), 0);
  EXPECT_EQ(action, &inputs.Player().Debug);
  // No binding belongs to a group, so the result is -1 and the pointer, which still held Debug, is
  // reset to null.
  EXPECT_EQ(inputs.FindBinding({.groups = "Player"}, action), -1);
  EXPECT_EQ(action, nullptr);

  inputs.Enable();
  const auto pressAndBack = [&] {
    world.GetInput().QueuePointerDown({100, 200});
    world.GetInput().QueueBack();
    world.GetInput().BeginFrame();
    const std::pair<bool, bool> seen{inputs.Player().Button.WasPressedThisFrame(),
                                     inputs.Player().Debug.WasPressedThisFrame()};
    // Lets go of the pointer again, so that the next call starts with a fresh press.
    world.GetInput().QueuePointerUp({100, 200});
    world.GetInput().BeginFrame();
    return seen;
  };
  using Seen = std::pair<bool, bool>;
  EXPECT_EQ(pressAndBack(), Seen(true, true));
  inputs.SetBindingMask(InputBinding{.groups = "Player"});  // no binding is in a group
  EXPECT_EQ(pressAndBack(), Seen(false, false));
  inputs.SetBindingMask(InputBinding{.path = "*/{Back}"});
  // The path fits only a binding of Debug, so the press of Button no longer counts.
  EXPECT_EQ(pressAndBack(), Seen(false, true));
  inputs.SetBindingMask(std::nullopt);

  // No list at all means no restriction, while an empty list shuts out every device. The keyboard
  // alone serves only Debug; the touchscreen serves both actions.
  const struct {
    std::optional<std::vector<std::string>> devices;
    Seen seen;
  } cases[] = {
      {std::vector<std::string>{"Keyboard"}, {false, true}},
      {std::vector<std::string>{"Touchscreen"}, {true, true}},
      {std::vector<std::string>{}, {false, false}},
      {std::nullopt, {true, true}},
  };
  for (const auto& c : cases) {
    inputs.SetDevices(c.devices);
    // The number of devices tells a failing case apart; 99 stands for the case without a list.
    EXPECT_EQ(pressAndBack(), c.seen) << (c.devices ? c.devices->size() : 99);
  }

  inputs.Player().AddCallbacks(a);
  inputs.Dispose();
  // After Dispose neither reading the actions nor the receiver added just before gets anything.
  EXPECT_EQ(pressAndBack(), Seen(false, false));
  EXPECT_TRUE(Frame(a, [](Input& in) { in.QueuePointerDown({1, 1}); }).empty());
}

TEST(LayoutTools, BezierFromMarkersAndPositionCopy) {
  World world;
  BezierCurveTools& tools = world.SceneRoot().AddChild("curve").Add<BezierCurveTools>();
  // Adds a marker as a child of the curve and appends it to pointList, whose order matters when a
  // type occurs twice.
  const auto marker = [&](BezierCurvePosType type, glm::vec3 at) {
    Node& n = tools.Host().AddChild("m");
    n.SetLocalPosition(at);
    auto& m = n.Add<BezierCurvePos>();
    m.posType = type;
    tools.pointList.emplace_back(&m);
  };
  marker(BezierCurvePosType::Start, {9, 9, 9});
  // The Start at 9, 9, 9 is ignored while there is no End, and the curve comes back as zeros.
  EXPECT_EQ(tools.GetBezierCurve().points[0], glm::vec3(0));  // no End yet
  marker(BezierCurvePosType::End, {3, 0, 0});
  marker(BezierCurvePosType::Start, {0, 0, 0});  // the later Start counts
  marker(BezierCurvePosType::Tangent2, {1, 1, 0});
  const CubicBezier straight = tools.GetBezierCurve();
  // A single tangent does not count. The inner points are then End and Start, so all four lie on
  // the line from 0 to 3.
  EXPECT_EQ(straight.points, (std::array<glm::vec3, 4>{glm::vec3(0), {3, 0, 0}, glm::vec3(0), {3, 0, 0}}));
  marker(BezierCurvePosType::Tangent1, {0, 3, 0});
  EXPECT_EQ(tools.GetBezierCurve().points[1], glm::vec3(0, 3, 0));

  Node& target = world.SceneRoot().AddChild("target");
  target.SetLocalPosition({10, 20, 30});
  Node& follower = world.SceneRoot().AddChild("follower");
  follower.SetLocalPosition({1, 2, 3});
  auto& copy = follower.Add<PositionCopy>();
  copy.posTarget = &target;
  copy.copyX = true;
  copy.offsetPos = {0.5f, 100};
  world.Tick(1.0 / 60);
  // Only x is copied, 10 plus the offset 0.5. The offset of 100 belongs to y, which is not copied,
  // so y and z stay 2 and 3.
  EXPECT_EQ(follower.WorldPosition(), glm::vec3(10.5f, 2, 3));
}

TEST(VectorExtensions, TurnsAndDirections) {
  // Angles are in degrees and turn counterclockwise, so the x axis becomes the y axis.
  const glm::vec2 turned = VectorExtensions::Rotate(glm::vec2(1, 0), 90);
  EXPECT_NEAR(turned.x, 0, 1e-6);
  EXPECT_NEAR(turned.y, 1, 1e-6);
  // The direction 0, 1 points at 90 degrees, and the second argument is added to it.
  EXPECT_FLOAT_EQ(VectorExtensions::GetRotationZ({0, 1}, 10), 100);
  const glm::vec3 euler = VectorExtensions::Rotate2({0, 0}, -90);
  // The turn of -90 comes back as 270, the same angle without a negative sign.
  EXPECT_NEAR(euler.z, 270, 1e-3);
  EXPECT_NEAR(euler.x, 0, 1e-3);
}

}  // namespace

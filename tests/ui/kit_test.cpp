// The kit's promises, checked on the screens that use every piece: touch targets of at least 96 units, text
// that fits at 30 units or more with a font for every character, and buttons that answer a tap.
#include "ui/kit/kit.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "app/scenes/engine_sample.h"
#include "app/scenes/kit_sample.h"
#include "engine/anim/animator.h"
#include "engine/app/application.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/canvas/layout.h"

namespace {

using namespace larder;

// Starts a headless app on a single scene and runs 30 frames of 1/60 second, half a second in all,
// so the screen has settled before it is checked. Returns null after reporting the error when the
// app cannot be made, so callers assert the result.
std::unique_ptr<engine::Application> StartApp(const std::string& scene, engine::Template build) {
  engine::AppConfig config;
  // The process id keeps test processes that run side by side out of each other's data.
  config.dataDir = (std::filesystem::temp_directory_path() / ("larder-kit-" + std::to_string(::getpid()))).string();
  config.assetsDir = LARDER_TEST_ASSETS_DIR;
  config.headless = true;
  // A fixed seed, so that runs do not differ by chance.
  config.seed = 3;
  // Create gives back either an error text or the app.
  auto made = engine::Application::Create(config);
  if (auto* e = std::get_if<std::string>(&made)) {
    ADD_FAILURE() << *e;
    return nullptr;
  }
  auto app = std::move(std::get<std::unique_ptr<engine::Application>>(made));
  app->GetWorld().RegisterScene(scene, std::move(build));
  app->GetWorld().Boot(scene);
  for (int i = 0; i < 30; ++i) app->Step(1.0 / 60, false);
  return app;
}

// The parameter is a scene's name and the template that builds it.
class KitTest : public ::testing::TestWithParam<std::pair<const char*, engine::Template>> {};

TEST_P(KitTest, TouchTargetsAndTextsKeepTheirMinimums) {
  auto app = StartApp(GetParam().first, GetParam().second);
  ASSERT_TRUE(app);
  engine::World& world = app->GetWorld();
  const auto buttons = world.FindObjectsOfType<UIButton>();
  // Without a button the loop below would pass having checked nothing.
  ASSERT_FALSE(buttons.empty());
  for (UIButton* b : buttons) {
    // The scale of the parents counts: a button 120 units wide under a scale of 0.75 measures 90
    // and misses the minimum of 96.
    const glm::vec2 size = b->Host().Size() * glm::vec2(b->Host().WorldScale());
    EXPECT_GE(size.x, kit::kMinTouch) << b->Host().Path();
    EXPECT_GE(size.y, kit::kMinTouch) << b->Host().Path();
  }
  for (engine::Label* label : world.FindObjectsOfType<engine::Label>()) {
    // A label without text has nothing to fit or draw.
    if (label->Text().empty()) continue;
    const engine::TextLayout& layout = label->CurrentLayout();
    EXPECT_TRUE(layout.fits) << label->Host().Path() << ": " << label->Text();
    EXPECT_GE(layout.fontSize, kit::kMinText - 0.01f) << label->Host().Path() << ": " << label->Text();
    EXPECT_TRUE(layout.missing.empty()) << label->Host().Path() << ": " << label->Text();
  }
}

// The last argument puts the scene's name into the test's name. GoogleTest allows only letters,
// digits and underscores there, and no two may be alike.
INSTANTIATE_TEST_SUITE_P(Screens, KitTest,
                         ::testing::Values(std::make_pair("EngineSample", engine::Template(BuildEngineSample)),
                                           std::make_pair("KitSample", engine::Template(BuildKitSample))),
                         [](const auto& info) { return std::string(info.param.first); });

TEST(KitButtonTest, TapClicksOnceAndAnimatesThePress) {
  int clicks = 0;
  // The scene holds one button, and its click handler writes to the local counter, which therefore
  // has to outlive the app.
  auto app = StartApp("One", [&](engine::Node& root) {
    engine::Node& canvas = root.AddChild("Canvas");
    canvas.Add<engine::Canvas>();
    kit::Button(canvas, "ok", {.label = "Play", .onClick = [&] { ++clicks; }});
  });
  ASSERT_TRUE(app);
  engine::World& world = app->GetWorld();
  auto* button = world.FindObjectOfType<UIButton>();
  ASSERT_TRUE(button);
  auto* animator = button->Host().Get<engine::Animator>();
  ASSERT_TRUE(animator) << "the kit's clips were not loaded";
  // The button was given no position of its own and covers the design origin; the mapping turns
  // that point into the window coordinates the input expects.
  const glm::vec2 at = world.GetInput().Mapping().DesignToWindow({0, 0});
  world.GetInput().QueuePointerDown(at);
  // Pointer events are only queued, so frames have to run before the animator shows the press.
  app->Step(1.0 / 60, false);
  app->Step(1.0 / 60, false);
  EXPECT_EQ(animator->CurrentState(), "Pressed");
  world.GetInput().QueuePointerUp(at);
  app->Step(1.0 / 60, false);
  EXPECT_EQ(animator->CurrentState(), "Released");
  EXPECT_EQ(clicks, 1);
  // Blocked buttons take nothing.
  button->SetBlock(true);
  // Press and release are queued together and given four frames, more than the earlier tap needed,
  // so a click that got through would have been counted by the check.
  world.GetInput().QueuePointerDown(at);
  world.GetInput().QueuePointerUp(at);
  for (int i = 0; i < 4; ++i) app->Step(1.0 / 60, false);
  EXPECT_EQ(clicks, 1);
}

}  // namespace

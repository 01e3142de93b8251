// A busy scene through the whole engine: 600 moving sprites and 30 outlined labels on a canvas, updated by
// components and drawn by the scene drawer at 540x960 offscreen. Reports update and draw time a frame and the
// draw calls. Run: SDL_VIDEODRIVER=offscreen build/larder-scene-bench
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "engine/app/application.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/shape.h"
#include "engine/gfx/renderer.h"

namespace {

using namespace engine;

// Sets its host's place and turn from the world time alone, with nothing accumulated: a given time
// and phase always give the same pose, whatever the frame rate.
class Mover : public Component {
 public:
  explicit Mover(float phase) : phase_(phase) {}

 protected:
  void OnUpdate() override {
    const float t = static_cast<float>(GetWorld().Time().Time()) + phase_;
    // The phase is already in t and is added again for y, so neighbours drift apart on both axes.
    // At time 0 a phase of 0 gives (0, 900), the top of the vertical range.
    Host().SetAnchoredPosition({std::sin(t * 1.3f) * 480, std::cos(t * 0.7f + phase_) * 900});
    Host().SetLocalEuler({0, 0, t * 40});
  }

 private:
  float phase_;
};

// Scene builder that MakeApp registers as "Busy". Both benchmarks run on it, so a change here
// moves the update and the draw figures together.
void BuildBusy(Node& root) {
  static const char* kSprites[] = {"apple", "avocado", "carrot", "cheese", "cupcake", "teapot", "pineapple", "banana"};
  Node& canvas = root.AddChild("Canvas");
  canvas.Add<Canvas>();
  ShapeStyle wall = ShapeStyle::Gradient(Color::Rgb(0xFFE9C7), Color::Rgb(0xFBD7A8));
  wall.stripes = {Color{1, 1, 1, 0.35f}, 90, 0.5f, 0};
  canvas.AddUiChild("wall").Add<Shape>(wall);
  for (int i = 0; i < 600; ++i) {
    Node& n = canvas.AddUiChild("goods");
    n.Place({0.5f, 0.5f}, {0, 0}, {96, 96});
    // The eight names are used in turn, 75 images each; the modulus has to match the length of the
    // array.
    n.Add<Image>(kSprites[i % 8]);
    n.Add<Mover>(static_cast<float>(i) * 0.37f);
  }
  for (int i = 0; i < 30; ++i) {
    Node& n = canvas.AddUiChild("label");
    // The labels run from y = -900 to 840 in steps of 60; at 56 high they leave a gap of 4.
    n.Place({0.5f, 0.5f}, {0, -900.0f + 60.0f * static_cast<float>(i)}, {600, 56});
    auto& label = n.Add<Label>();
    // Latin and Chinese characters share a label, so the text needs glyphs of both scripts.
    label.SetText("Level " + std::to_string(i + 1) + " · 关卡");
    label.Style().size = 44;
    label.Style().weight = FontWeight::Bold;
    label.paint.outlineWidth = 4;
    label.paint.outlineColor = Color::Rgb(0x2F7F17);
  }
}

// Returns null when the application cannot be created, dropping the error text; both callers then
// skip their benchmark.
std::unique_ptr<Application> MakeApp() {
  const auto dir = std::filesystem::temp_directory_path() / "larder-scene-bench";
  AppConfig config;
  config.dataDir = dir.string();
  const char* assets = std::getenv("LARDER_ASSETS");
  config.assetsDir = assets && *assets ? assets : LARDER_BENCH_ASSETS_DIR;
  config.headless = true;
  config.seed = 1;
  auto made = Application::Create(config);
  if (std::holds_alternative<std::string>(made)) return nullptr;
  auto app = std::move(std::get<std::unique_ptr<Application>>(made));
  // The scene is registered first because Boot refers to it by name.
  app->GetWorld().RegisterScene("Busy", BuildBusy);
  app->GetWorld().Boot("Busy");
  return app;
}

void BM_SceneUpdate(benchmark::State& state) {
  auto app = MakeApp();
  if (!app) return state.SkipWithError("cannot start the application");
  // The same step as in BM_SceneDraw, but with the draw flag off and without EnsureDrawing.
  for (auto _ : state) app->Step(1.0 / 60, false);
  state.counters["components"] = static_cast<double>(app->GetWorld().ComponentCount());
}
BENCHMARK(BM_SceneUpdate)->Unit(benchmark::kMillisecond);

void BM_SceneDraw(benchmark::State& state) {
  auto app = MakeApp();
  if (!app) return state.SkipWithError("cannot start the application");
  // EnsureDrawing answers with a text that is empty on success; it has to succeed before the first
  // drawn step.
  if (!app->EnsureDrawing().empty()) return state.SkipWithError("no offscreen drawing");
  for (auto _ : state) {
    app->Step(1.0 / 60, true);
    app->GetRenderer()->ReadPixels();  // waits for the frame to finish, as a swap would
  }
  // Taken from the last frame only, not summed or averaged over the run.
  state.counters["draw_calls"] = app->LastFrame().drawCalls;
}
BENCHMARK(BM_SceneDraw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

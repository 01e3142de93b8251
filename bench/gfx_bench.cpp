// Frame cost of a busy board on the software rasteriser: 600 moving sprites and 30 outlined labels over a striped
// backdrop at 540x960, at full and at reduced render scale, plus the CPU cost of laying out a label. Needs
// $LARDER_ASSETS (fonts and sprites).
#include <array>
#include <cmath>
#include <cstdlib>
#include <variant>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/gfx/font_library.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/text_layout.h"
#include "engine/gfx/window.h"

namespace {

using namespace engine;

// BM_BusyFrame looks up each name before timing, and one that is not found ends it with an error.
constexpr std::array<const char*, 6> kSprites{"hammer", "alarm_clock", "lock", "clapper_board", "gift", "star"};

// An empty variable counts as unset. The compiled-in folder can be empty as well, which is why the
// callers test the result.
std::string Assets() {
  const char* env = std::getenv("LARDER_ASSETS");
  return env && *env ? env : LARDER_BENCH_ASSETS_DIR;
}

void BM_BusyFrame(benchmark::State& state) {
  std::string assets = Assets();
  if (assets.empty()) return state.SkipWithError("set LARDER_ASSETS to the assets folder");
  // Vertical sync is off so that the display's refresh rate does not cap the measured frame rate.
  // Window and renderer creation both return either the object or an error text.
  auto window = Window::Create({.size = {540, 960}, .vsync = false});
  if (auto* error = std::get_if<std::string>(&window)) return state.SkipWithError(error->c_str());
  // Declared before the renderer that is created with it, and therefore destroyed after it.
  FontLibrary fonts(assets);
  auto created = Renderer::Create(*std::get<0>(window), fonts, assets);
  if (auto* error = std::get_if<std::string>(&created)) return state.SkipWithError(error->c_str());
  Renderer& r = *std::get<0>(created);
  // The argument is the render scale in percent; below 100 the frame goes through the reduced render texture.
  float scale = static_cast<float>(state.range(0)) / 100.0f;

  std::vector<SpriteId> sprites;
  for (const char* name : kSprites) {
    SpriteId id = r.FindSprite(name);
    if (!id.Valid()) return state.SkipWithError(fmt::format("sprite {} missing", name).c_str());
    sprites.push_back(id);
  }
  TextLayouter layouter(fonts);
  std::vector<TextLayout> labels;
  labels.reserve(30);
  // The labels are laid out once, ahead of the loop, so the frame time holds only their drawing;
  // BM_LayoutLabel measures layout.
  for (int i = 0; i < 30; ++i) {
    labels.push_back(layouter.Layout(fmt::format("Label {}", i + 1),
                                     {.weight = FontWeight::Bold, .size = 44, .maxWidth = 300, .maxHeight = 60}));
  }
  ShapeStyle backdrop = ShapeStyle::Gradient(Color::Rgb(0xFFE9C7), Color::Rgb(0xFBD7A8));
  backdrop.stripes = {Color{1, 1, 1, 0.35f}, 90.0f, 0.5f, 0.0f};
  const glm::mat4 identity(1.0f);
  TextPaint paint{.outlineWidth = 5.0f, .outlineColor = Color::Rgb(0x2F7F17)};

  float t = 0.0f;
  int drawCalls = 0;
  for (auto _ : state) {
    // Time advances by a fixed step per pass, so the sequence of frames is the same on a slow and
    // a fast machine.
    t += 1.0f / 60.0f;
    r.BeginFrame(Color::Rgb(0x2B1A2E));
    // An argument of 100 gives exactly 1.0 and draws directly. The same test guards EndOffscreen
    // below, and the two must stay paired.
    if (scale < 1.0f) r.BeginOffscreen(scale);
    glm::vec2 design = r.DesignSize();
    r.DrawShape(backdrop, identity, {0, 0, design.x, design.y});
    for (int i = 0; i < 600; ++i) {
      float phase = static_cast<float>(i) * 0.37f;
      // Columns start 54 apart and move at 60, 120 or 180 units a second, wrapping at the design
      // width. Sprite 21 starts at 54 with speed 60, so at t = 2 it stands at 174.
      float x =
          std::fmod(static_cast<float>(i % 20) * 54.0f + t * 60.0f * (1.0f + static_cast<float>(i % 3)), design.x);
      // Twenty sprites to a row make 30 rows, 62 apart, each sprite swinging up to 40 up or down
      // by its own phase.
      const int row = i / 20;
      float y = static_cast<float>(row) * 62.0f + 40.0f * std::sin(t * 2.0f + phase);
      r.DrawSprite(sprites[i % sprites.size()], identity, {x - 45.0f, y, 90.0f, 90.0f});
    }
    for (int i = 0; i < 30; ++i) {
      // Three columns by ten rows: label 4 falls in column 1, row 1, so its box starts at (365,
      // 240).
      const int column = i % 3, row = i / 3;
      Rect box{static_cast<float>(column) * 350.0f + 15.0f, static_cast<float>(row) * 180.0f + 60.0f, 300.0f, 60.0f};
      r.DrawText(labels[i], identity, box, paint);
    }
    if (scale < 1.0f) r.EndOffscreen();
    r.EndFrame();
    // Finish is inside the timed loop, so the time it takes counts towards the frame.
    r.Finish();
    drawCalls = r.DrawCalls();
  }
  state.counters["draw_calls"] = drawCalls;
  // A rate counter is divided by the elapsed time, which is wall time here because of UseRealTime.
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// Render scales in percent: full, 70 and 50. Each runs for at least three seconds.
BENCHMARK(BM_BusyFrame)->Arg(100)->Arg(70)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BM_LayoutLabel(benchmark::State& state) {
  std::string assets = Assets();
  if (assets.empty()) return state.SkipWithError("set LARDER_ASSETS to the assets folder");
  FontLibrary fonts(assets);
  TextLayouter layouter(fonts);
  // Unlike the labels of the busy frame, this text has a colour tag and shrinkToFit set, so the
  // figure is not comparable with their layout.
  TextStyle style{.weight = FontWeight::Bold, .size = 60, .maxWidth = 500, .maxHeight = 120, .shrinkToFit = true};
  for (auto _ : state) {
    benchmark::DoNotOptimize(layouter.Layout("Collect <color=#FFC93C>15 stars</color> to open the next room", style));
  }
}
BENCHMARK(BM_LayoutLabel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

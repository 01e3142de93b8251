// Renders a mock of the level-start dialog with nothing but the drawing primitives and writes it to a PNG.
// Usage: larder-gfx-demo OUT.png [--assets DIR] [--size WxH] [--scale S]; the assets folder defaults to
// $LARDER_ASSETS, and a scale below 1 draws through the reduced-resolution render texture.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/gfx/font_library.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/text_layout.h"
#include "engine/gfx/window.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::ShapeStyle;

// Cream and ink are shared by the dialog panel and the text outlines. The colours of the buttons
// come from the palettes below.
constexpr Color kCream = Color::Rgb(0xFFF6E3);
constexpr Color kInk = Color::Rgb(0x4A2A17);

// The top and bottom colours are the ends of the face gradient. The lip colour is the dark edge,
// which Chunky also uses as the outline and several labels take as their text outline.
struct Palette {
  Color top, bottom, lip;
};
constexpr Palette kGreen{Color::Rgb(0x8BE04A), Color::Rgb(0x4DB528), Color::Rgb(0x2F7F17)};
constexpr Palette kBlue{Color::Rgb(0x5CC8FF), Color::Rgb(0x2A92EE), Color::Rgb(0x1A62B0)};
constexpr Palette kOrange{Color::Rgb(0xFFC93C), Color::Rgb(0xFF9416), Color::Rgb(0xC46200)};
constexpr Palette kPurple{Color::Rgb(0xB58CFF), Color::Rgb(0x8455E8), Color::Rgb(0x5632A8)};
constexpr Palette kRed{Color::Rgb(0xFF7A6B), Color::Rgb(0xE8423A), Color::Rgb(0xA82420)};
constexpr Palette kGrey{Color::Rgb(0xE2DEDA), Color::Rgb(0xB9B3AE), Color::Rgb(0x8C8580)};

// Gives the buttons and tiles one common look, with the lip colour serving as the outline too. The
// style comes back by value, so a caller can still override parts of it, as CloseButton does with
// the kind, outline and highlight.
ShapeStyle Chunky(const Palette& p, float radius, float lip) {
  ShapeStyle s = ShapeStyle::Gradient(p.top, p.bottom, radius);
  s.lip = {lip, p.lip};
  s.outlineWidth = 3.0f;
  s.outlineColor = p.lip;
  s.highlight = {Color{1, 1, 1, 0.42f}, 9.0f, 0.4f, 0.3f};
  s.shadow = {Color{0.2f, 0.1f, 0.05f, 0.28f}, {0.0f, -10.0f}, 14.0f, 0.0f};
  return s;
}

class Demo {
 public:
  // The renderer is held by reference, so it has to outlive the Demo.
  Demo(engine::Renderer& renderer, engine::FontLibrary& fonts) : r_(renderer), layouter_(fonts) {}

  void Label(std::string_view text, Rect box, float size, Color color, Color outline, float outlineWidth,
             engine::FontWeight weight = engine::FontWeight::Bold) {
    engine::TextStyle style;
    style.weight = weight;
    style.size = size;
    style.maxWidth = box.w;
    style.maxHeight = box.h;
    // The text is laid out within the box's width and height and may shrink to fit, so `size` is
    // the largest size wanted rather than a fixed one.
    style.shrinkToFit = true;
    style.color = color;
    engine::TextLayout layout = layouter_.Layout(text, style);
    engine::TextPaint paint;
    paint.outlineWidth = outlineWidth;
    paint.outlineColor = outline;
    // The drop shadow exists only together with an outline and scales with it: an outline of 5
    // puts the shadow 4.5 units lower. Passing 0 gives plain text with neither.
    if (outlineWidth > 0.0f) {
      paint.shadowColor = outline.WithAlpha(0.9f);
      paint.shadowOffset = {0.0f, -outlineWidth * 0.9f};
    }
    r_.DrawText(layout, identity_, box, paint);
  }

  // The options are a copy, and preserveAspect is forced on whatever the caller asked for.
  void Sprite(std::string_view name, Rect box, engine::SpriteOptions options = {}) {
    options.preserveAspect = true;
    r_.DrawSprite(r_.FindSprite(name), identity_, box, Color{}, options);
  }

  // The circle is a 60 by 60 box around the centre, so a centre at (100, 100) covers 70 to 130 on
  // both axes. The count has no outline and therefore no shadow.
  void Badge(glm::vec2 center, std::string_view count) {
    ShapeStyle s = ShapeStyle::Gradient(kRed.top, kRed.bottom);
    s.kind = engine::ShapeKind::Circle;
    s.outlineWidth = 6.0f;
    s.outlineColor = Color::Rgb(0xFFFFFF);
    s.shadow = {Color{0.3f, 0.05f, 0.0f, 0.3f}, {0.0f, -4.0f}, 6.0f, 0.0f};
    Rect box{center.x - 30, center.y - 30, 60, 60};
    r_.DrawShape(s, identity_, box);
    Label(count, box.Inset(6, 4), 40, Color::Rgb(0xFFFFFF), kRed.lip, 0.0f);
  }

  // Paints from back to front: face, icon, caption, then the badge, which has to come last because
  // it overlaps the tile's upper right corner and must not be covered. An empty caption or badge
  // is left out, and without a caption the icon gets the larger box.
  void Tile(const Palette& p, Rect box, std::string_view icon, std::string_view badge, std::string_view caption) {
    r_.DrawShape(Chunky(p, 30.0f, 14.0f), identity_, box);
    Rect iconBox = caption.empty() ? box.Inset(30, 30) : Rect{box.x + 45, box.y + 70, box.w - 90, box.h - 95};
    // With a caption the icon box now starts at 70 + 6 = 76 above the tile's bottom, just where
    // the caption strip (20 + 56) ends.
    iconBox.y += 6;
    Sprite(icon, iconBox);
    if (!caption.empty())
      Label(caption, {box.x + 10, box.y + 20, box.w - 20, 56}, 40, Color::Rgb(0xFFFFFF), kInk, 5.0f);
    if (!badge.empty()) Badge({box.Right() - 14, box.Top() - 10}, badge);
  }

  // Everything the dialog sits on, painted from back to front. The wall starts at 620 and the
  // floor reaches 640, so the floor, drawn later, covers the seam and no gap can show.
  void Backdrop(glm::vec2 design) {
    ShapeStyle wall = ShapeStyle::Gradient(Color::Rgb(0xFFE9C7), Color::Rgb(0xFBD7A8));
    wall.stripes = {Color{1, 1, 1, 0.35f}, 90.0f, 0.5f, 0.0f};
    r_.DrawShape(wall, identity_, {0, 620, design.x, design.y - 620});
    ShapeStyle floor = ShapeStyle::Gradient(Color::Rgb(0xF2B872), Color::Rgb(0xD98E45));
    floor.stripes = {Color{0.55f, 0.3f, 0.1f, 0.12f}, 130.0f, 0.08f, 0.0f};
    r_.DrawShape(floor, identity_, {0, 0, design.x, 640});
    // The home screen's level button, seen through the dim.
    ShapeStyle level = Chunky(kGreen, 60, 18);
    r_.DrawShape(level, identity_, {280, 250, 520, 150});
    Label("Level 24", {300, 275, 480, 115}, 84, Color::Rgb(0xFFFFFF), kGreen.lip, 7.0f);
    // The dim covers the whole design area and has to follow the level button. Whatever is drawn
    // after Backdrop returns keeps its full brightness.
    r_.DrawShape(ShapeStyle::Flat(Color{0.16f, 0.08f, 0.18f, 0.55f}), identity_, {0, 0, design.x, design.y});
  }

  // Positions are fixed design units with y growing upwards. The frame spans 470 to 1470 and the
  // cream panel ends at 1330, which leaves the blue band above it for the title.
  void Dialog() {
    Rect frame{100, 470, 880, 1000};
    ShapeStyle blue = ShapeStyle::Gradient(kBlue.top, kBlue.bottom, 64.0f);
    blue.lip = {26.0f, kBlue.lip};
    blue.outlineWidth = 4.0f;
    blue.outlineColor = kBlue.lip;
    blue.shadow = {Color{0.05f, 0.05f, 0.2f, 0.45f}, {0.0f, -18.0f}, 30.0f, 4.0f};
    r_.DrawShape(blue, identity_, frame);
    Label("Level 24", {200, 1345, 680, 110}, 86, Color::Rgb(0xFFFFFF), Color::Rgb(0x1A4F94), 8.0f);

    Rect panel{140, 530, 800, 800};
    ShapeStyle cream = ShapeStyle::Gradient(kCream, Color::Rgb(0xFCEFD6), 44.0f);
    cream.shadow = {Color{0.0f, 0.1f, 0.3f, 0.35f}, {0.0f, 6.0f}, 10.0f, 2.0f};
    r_.DrawShape(cream, identity_, panel);
    Label("Select boosters", {200, 1210, 680, 80}, 54, Color::Rgb(0x7A4320), kInk, 0.0f);

    ShapeStyle tray = ShapeStyle::Flat(Color::Rgb(0xF2DDBA), 32.0f);
    r_.DrawShape(tray, identity_, {180, 950, 720, 240});
    // Three tiles of 196 at a step of 236 leave gaps of 40, and margins of 26 at both ends of the
    // 720 wide tray.
    Tile(kGreen, {206, 972, 196, 196}, "1f528", "2", "");
    Tile(kOrange, {442, 972, 196, 196}, "23f0", "5", "");
    Tile(kGrey, {678, 972, 196, 196}, "1f512", "", "Lv 30");

    ShapeStyle play = Chunky(kGreen, 50.0f, 20.0f);
    r_.DrawShape(play, identity_, {245, 720, 590, 170});
    Label("Play", {265, 752, 550, 125}, 96, Color::Rgb(0xFFFFFF), kGreen.lip, 8.0f);

    ShapeStyle gift = Chunky(kPurple, 40.0f, 16.0f);
    r_.DrawShape(gift, identity_, {320, 566, 440, 118});
    Sprite("1f3ac", {350, 592, 84, 84});
    Label("Free gift", {440, 594, 300, 80}, 58, Color::Rgb(0xFFFFFF), kPurple.lip, 6.0f);

    // Drawn last because the circle, 56 in radius, reaches 1004 by 1488 and so hangs over the
    // frame's corner at 980 by 1470.
    CloseButton({948, 1432});
  }

  void CloseButton(glm::vec2 center) {
    ShapeStyle red = Chunky(kRed, 0.0f, 8.0f);
    red.kind = engine::ShapeKind::Circle;
    red.outlineWidth = 7.0f;
    red.outlineColor = Color::Rgb(0xFFFFFF);
    red.highlight = {Color{1, 1, 1, 0.35f}, 12.0f, 0.45f, 0.2f};
    r_.DrawShape(red, identity_, {center.x - 56, center.y - 56, 112, 112});
    ShapeStyle bar = ShapeStyle::Flat(Color::Rgb(0xFFFFFF));
    bar.kind = engine::ShapeKind::Pill;
    bar.outlineWidth = 3.0f;
    bar.outlineColor = kRed.lip;
    // Each bar is a box centred on the origin. The matrix product turns it first and moves it to
    // the button afterwards; in the other order the bar would swing around the design origin.
    for (float angle : {45.0f, -45.0f}) {
      glm::mat4 model = glm::translate(glm::mat4(1.0f), glm::vec3(center.x, center.y + 4, 0));
      model = glm::rotate(model, glm::radians(angle), glm::vec3(0, 0, 1));
      r_.DrawShape(bar, model, {-34, -11, 68, 22});
    }
  }

  void Languages() {
    ShapeStyle pill = ShapeStyle::Flat(Color{0.1f, 0.05f, 0.12f, 0.55f});
    pill.kind = engine::ShapeKind::Pill;
    r_.DrawShape(pill, identity_, {110, 1560, 860, 110});
    Label("中文 · 日本語 · 한국어", {140, 1570, 800, 90}, 62, Color::Rgb(0xFFFFFF), Color::Rgb(0x3A2A60), 5.0f,
          engine::FontWeight::Regular);
  }

 private:
  engine::Renderer& r_;
  engine::TextLayouter layouter_;
  glm::mat4 identity_{1.0f};
};

}  // namespace

// Returns 2 for bad arguments, 1 when the window, the renderer or the PNG fails, and 0 on success.
int main(int argc, char** argv) {
  std::string out, assets;
  glm::ivec2 size{540, 960};
  float scale = 1.0f;
  // Read before the arguments, so --assets overrides the environment.
  if (const char* env = std::getenv("LARDER_ASSETS")) assets = env;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // An option given last without its value fails the `i + 1 < argc` test and ends up in the
    // unknown argument branch.
    if (arg == "--assets" && i + 1 < argc) {
      assets = argv[++i];
    } else if (arg == "--size" && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &size.x, &size.y) != 2 || size.x <= 0 || size.y <= 0) {
        std::fprintf(stderr, "error: --size wants WxH, got %s\n", argv[i]);
        return 2;
      }
    } else if (arg == "--scale" && i + 1 < argc) {
      // Text that is no number parses as 0, which the range check refuses.
      scale = std::strtof(argv[++i], nullptr);
      if (!(scale > 0.0f && scale <= 1.0f)) {  // NOLINT(readability-simplify-boolean-expr): refuses NaN too
        std::fprintf(stderr, "error: --scale wants a number in (0, 1], got %s\n", argv[i]);
        return 2;
      }
    } else if (out.empty() && !arg.starts_with("--")) {
      out = arg;
    } else {
      std::fprintf(stderr, "error: unknown argument %s\n", arg.c_str());
      return 2;
    }
  }
  if (out.empty() || assets.empty()) {
    std::fprintf(stderr,
                 "usage: larder-gfx-demo OUT.png [--assets DIR] [--size WxH] [--scale S] (or set LARDER_ASSETS)\n");
    return 2;
  }
  auto window = engine::Window::Create({.title = "Larder gfx demo", .size = size, .vsync = false});
  if (auto* error = std::get_if<std::string>(&window)) {
    std::fprintf(stderr, "error: %s\n", error->c_str());
    return 1;
  }
  engine::FontLibrary fonts(assets);
  // Created after the window and the fonts it is given, and so destroyed before them when main
  // returns.
  auto renderer = engine::Renderer::Create(*std::get<0>(window), fonts, assets);
  if (auto* error = std::get_if<std::string>(&renderer)) {
    std::fprintf(stderr, "error: %s\n", error->c_str());
    return 1;
  }
  engine::Renderer& r = *std::get<0>(renderer);
  r.BeginFrame(Color::Rgb(0x2B1A2E));
  // The offscreen pass opens inside the frame and must close before EndFrame, so both calls test
  // the same condition. At scale 1 neither runs.
  if (scale < 1.0f) r.BeginOffscreen(scale);
  Demo demo(r, fonts);
  demo.Backdrop(r.DesignSize());
  demo.Dialog();
  demo.Languages();
  if (scale < 1.0f) r.EndOffscreen();
  r.EndFrame();
  if (!r.SavePng(out)) return 1;
  std::printf("%s: %d draw calls\n", out.c_str(), r.DrawCalls());
  return 0;
}

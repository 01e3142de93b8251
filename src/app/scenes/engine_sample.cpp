#include "app/scenes/engine_sample.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/pointer.h"
#include "engine/canvas/shape.h"
#include "engine/world.h"

namespace larder {
namespace {

using engine::Color;
using engine::Node;
using engine::ShapeStyle;

struct Palette {
  Color top, bottom, lip;
};
constexpr Palette kGreen{Color::Rgb(0x8BE04A), Color::Rgb(0x4DB528), Color::Rgb(0x2F7F17)};
constexpr Palette kBlue{Color::Rgb(0x5CC8FF), Color::Rgb(0x2A92EE), Color::Rgb(0x1A62B0)};
constexpr Palette kOrange{Color::Rgb(0xFFC93C), Color::Rgb(0xFF9416), Color::Rgb(0xC46200)};
constexpr Palette kPurple{Color::Rgb(0xB58CFF), Color::Rgb(0x8455E8), Color::Rgb(0x5632A8)};
constexpr Palette kRed{Color::Rgb(0xFF7A6B), Color::Rgb(0xE8423A), Color::Rgb(0xA82420)};
constexpr Palette kGrey{Color::Rgb(0xE2DEDA), Color::Rgb(0xB9B3AE), Color::Rgb(0x8C8580)};
constexpr Color kCream = Color::Rgb(0xFFF6E3);
constexpr Color kInk = Color::Rgb(0x4A2A17);

ShapeStyle Chunky(const Palette& p, float radius, float lip) {
  ShapeStyle s = ShapeStyle::Gradient(p.top, p.bottom, radius);
  s.lip = {lip, p.lip};
  s.outlineWidth = 3;
  s.outlineColor = p.lip;
  s.highlight = {Color{1, 1, 1, 0.35f}, 10, 0.42f};
  s.shadow = {Color{0.2f, 0.1f, 0.05f, 0.28f}, {0, -10}, 14, 0};
  return s;
}

Node& Box(Node& parent, const char* name, glm::vec2 center, glm::vec2 size) {
  Node& n = parent.AddUiChild(name);
  n.Place({0.5f, 0.5f}, center, size);
  return n;
}

void Text(Node& parent, const char* name, glm::vec2 center, glm::vec2 size, const std::string& text, float fontSize,
          Color color, Color outline, float outlineWidth, engine::FontWeight weight = engine::FontWeight::Bold) {
  Node& n = Box(parent, name, center, size);
  auto& label = n.Add<engine::Label>();
  label.SetText(text);
  auto& style = label.Style();
  style.size = fontSize;
  style.weight = weight;
  style.shrinkToFit = true;
  style.color = color;
  label.paint.outlineWidth = outlineWidth;
  label.paint.outlineColor = outline;
  if (outlineWidth > 0) {
    label.paint.shadowColor = outline.WithAlpha(0.9f);
    label.paint.shadowOffset = {0, -outlineWidth * 0.9f};
  }
}

void Badge(Node& parent, glm::vec2 center, const std::string& count) {
  ShapeStyle s = ShapeStyle::Gradient(kRed.top, kRed.bottom);
  s.kind = engine::ShapeKind::Circle;
  s.outlineWidth = 6;
  s.outlineColor = Color::Rgb(0xFFFFFF);
  Node& b = Box(parent, "badge", center, {64, 64});
  b.Add<engine::Shape>(s);
  Text(b, "count", {0, 0}, {52, 50}, count, 40, Color::Rgb(0xFFFFFF), kRed.lip, 0);
}

void Tile(Node& parent, const char* name, const Palette& p, glm::vec2 center, const char* icon, const char* badge,
          const char* caption) {
  Node& t = Box(parent, name, center, {196, 196});
  t.Add<engine::Shape>(Chunky(p, 30, 14));
  Node& i = Box(t, "icon", {0, caption[0] ? 20.0f : 6.0f}, caption[0] ? glm::vec2(100, 100) : glm::vec2(136, 136));
  i.Add<engine::Image>(icon).options.preserveAspect = true;
  if (caption[0]) Text(t, "caption", {0, -56}, {176, 56}, caption, 40, kInk, kInk, 0);
  if (badge[0]) Badge(t, {84, 88}, badge);
}

// The sample's close button closes the program: enough to prove a real press reaches the scene.
class CloseProgram : public engine::Component, public engine::PointerClickHandler {
 public:
  void OnPointerClick(engine::PointerEvent&) override { GetWorld().RequestQuit(); }
};

}  // namespace

void BuildEngineSample(Node& root) {
  Node& canvasNode = root.AddChild("Canvas");
  canvasNode.Add<engine::Canvas>();

  ShapeStyle wall = ShapeStyle::Gradient(Color::Rgb(0xFFE9C7), Color::Rgb(0xFBD7A8));
  wall.stripes = {Color{1, 1, 1, 0.35f}, 90, 0.5f, 0};
  Node& backdrop = canvasNode.AddUiChild("wall");
  backdrop.Add<engine::Shape>(wall);
  ShapeStyle floor = ShapeStyle::Gradient(Color::Rgb(0xF2B872), Color::Rgb(0xD98E45));
  floor.stripes = {Color{0.55f, 0.3f, 0.1f, 0.12f}, 130, 0.08f, 0};
  Node& floorNode = canvasNode.AddUiChild("floor");
  floorNode.SetAnchors({0, 0}, {1, 0.33f});
  floorNode.SetSizeDelta({0, 0});
  floorNode.Add<engine::Shape>(floor);
  Node& dim = canvasNode.AddUiChild("dim");
  dim.Add<engine::Shape>(ShapeStyle::Flat(Color{0.16f, 0.08f, 0.18f, 0.55f}));

  Node& dialog = Box(canvasNode, "dialog", {0, 40}, {880, 1060});
  ShapeStyle blue = ShapeStyle::Gradient(kBlue.top, kBlue.bottom, 64);
  blue.lip = {26, kBlue.lip};
  blue.outlineWidth = 4;
  blue.outlineColor = kBlue.lip;
  blue.shadow = {Color{0.05f, 0.05f, 0.2f, 0.45f}, {0, -18}, 30, 4};
  dialog.Add<engine::Shape>(blue);
  Text(dialog, "title", {0, 440}, {680, 110}, "Level 24", 86, Color::Rgb(0xFFFFFF), Color::Rgb(0x1A4F94), 8);

  Node& panel = Box(dialog, "panel", {0, -40}, {800, 860});
  ShapeStyle cream = ShapeStyle::Gradient(kCream, Color::Rgb(0xFCEFD6), 44);
  panel.Add<engine::Shape>(cream);
  Text(panel, "subtitle", {0, 360}, {680, 80}, "Select boosters", 54, Color::Rgb(0x7A4320), kInk, 0);

  Node& tray = Box(panel, "tray", {0, 180}, {720, 240});
  tray.Add<engine::Shape>(ShapeStyle::Flat(Color::Rgb(0xF2DDBA), 32));
  Tile(tray, "tol_03", kGreen, {-236, 0}, "hammer", "2", "");
  Tile(tray, "tol_04", kOrange, {0, 0}, "alarm_clock", "5", "");
  Tile(tray, "tol_05", kGrey, {236, 0}, "lock", "", "Lv 30");

  Node& play = Box(panel, "ok", {0, -60}, {590, 170});
  play.Add<engine::Shape>(Chunky(kGreen, 50, 20));
  Text(play, "label", {0, 10}, {550, 125}, "Play", 96, Color::Rgb(0xFFFFFF), kGreen.lip, 8);

  Node& gift = Box(panel, "video", {0, -240}, {440, 118});
  gift.Add<engine::Shape>(Chunky(kPurple, 40, 16));
  Node& clap = Box(gift, "icon", {-150, 6}, {84, 84});
  clap.Add<engine::Image>("clapper_board").options.preserveAspect = true;
  Text(gift, "label", {40, 8}, {300, 80}, "Free gift", 58, Color::Rgb(0xFFFFFF), kPurple.lip, 6);

  Text(panel, "cjk", {0, -360}, {760, 70}, "关卡 · 關卡 · レベル · 레벨", 48, kInk, kInk, 0);

  Node& close = Box(dialog, "close", {400, 500}, {112, 112});
  ShapeStyle red = Chunky(kRed, 0, 8);
  red.kind = engine::ShapeKind::Circle;
  red.outlineWidth = 7;
  red.outlineColor = Color::Rgb(0xFFFFFF);
  close.Add<engine::Shape>(red);
  close.Add<CloseProgram>();
  Text(close, "x", {0, 4}, {80, 80}, "×", 80, Color::Rgb(0xFFFFFF), kRed.lip, 4);
}

}  // namespace larder

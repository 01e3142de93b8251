// The kit's pieces for the decorated rooms of the home scene.
#include <algorithm>
#include <utility>

#include "engine/canvas/image.h"
#include "engine/canvas/shape.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"
#include "ui/text/ui_text_base.h"

namespace larder::kit {
namespace {

// Builds the scenery of the decorated rooms: walls and floors, windows, rugs, furniture bases,
// build spots, speech bubbles and cost tags. The lookups turn names into a room look, a base kind
// or a rug colour, and the builders take those values and stack shapes from back to front, so the
// order in which children are added is the order of the layers. Shapes go through Fill, which
// turns their raycast target off so that the scenery does not swallow taps. Sizes inside a piece
// are mostly shares of the size passed in, so it scales as a whole.
engine::Shape& Fill(Node& n, const engine::ShapeStyle& style) {
  auto& shape = n.Add<engine::Shape>(style);
  shape.raycastTarget = false;
  return shape;
}

// The anchor is also the piece's pivot, so a piece anchored at {0.5, 1} with position zero hangs
// from the parent's top edge, and one at {0.5, 0} stands on its bottom edge.
Node& Piece(Node& parent, const std::string& name, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size) {
  Node& n = parent.AddUiChild(name);
  n.Place(anchor, pos, size);
  return n;
}

}  // namespace

RoomLook RoomLookOf(std::string_view name) {
  using C = Color;
  // Built on the first call and kept, then searched in order for an exact, case-sensitive match.
  // In the outdoor rows the first two colours paint the hedge instead of a wall, and the stripe is
  // not used.
  static const std::pair<std::string_view, RoomLook> kLooks[] = {
      {"bakery", {C::Rgb(0xFFE3E6), C::Rgb(0xF9C7CF), C{1, 1, 1, 0.4f}, kWoodLight, kWoodDark}},
      {"tearoom", {C::Rgb(0xE4F2D8), C::Rgb(0xC9E4B4), C{1, 1, 1, 0.4f}, C::Rgb(0xE7B77E), C::Rgb(0xC98A4B)}},
      {"patio", {C::Rgb(0x5BAF45), C::Rgb(0x3F8A2E), C{0, 0, 0, 0}, C::Rgb(0xE9D3AE), C::Rgb(0xD2B185), true}},
      {"greenhouse", {C::Rgb(0xE6F8F1), C::Rgb(0xC4EBDD), C{1, 1, 1, 0.55f}, C::Rgb(0xD9CDBE), C::Rgb(0xB9A993)}},
      {"garden", {C::Rgb(0x5BAF45), C::Rgb(0x3F8A2E), C{0, 0, 0, 0}, kGrassTop, kGrassBottom, true}},
      {"living", {C::Rgb(0xDDEBFF), C::Rgb(0xBFD6F7), C{1, 1, 1, 0.4f}, kWoodLight, kWoodDark}},
      {"bedroom", {C::Rgb(0xEDE2FF), C::Rgb(0xD6C3F5), C{1, 1, 1, 0.4f}, C::Rgb(0xE9C08E), C::Rgb(0xCC9559)}},
      {"nook", {C::Rgb(0xFFE4C2), C::Rgb(0xF5C892), C{1, 1, 1, 0.3f}, C::Rgb(0xC98B55), C::Rgb(0xA66A37)}},
  };
  for (const auto& [lookName, look] : kLooks) {
    if (lookName == name) return look;
  }
  // An unknown or empty name gets the same colours as the Room that takes no look, so a room can
  // be drawn in any case.
  return {C::Rgb(0xFFE9C7), C::Rgb(0xFBD7A8), C{1, 1, 1, 0.35f}, kWoodLight, kWoodDark};
}

std::optional<BaseKind> BaseKindOf(std::string_view name) {
  static const std::pair<std::string_view, BaseKind> kBases[] = {
      {"table", BaseKind::Table}, {"shelf", BaseKind::Shelf}, {"stand", BaseKind::Stand}, {"bed", BaseKind::Bed}};
  for (const auto& [baseName, kind] : kBases) {
    if (baseName == name) return kind;
  }
  // Unlike a room look, a base has no default: the caller must handle the empty result for an
  // unknown name.
  return std::nullopt;
}

std::optional<Color> RugColorOf(std::string_view name) {
  static const std::pair<std::string_view, Color> kRugs[] = {
      {"red", kRugRed}, {"green", kRugGreen}, {"blue", kRugBlue}, {"purple", kRugPurple}};
  for (const auto& [rugName, color] : kRugs) {
    if (rugName == name) return color;
  }
  // Here too an unknown name gives no value rather than some colour.
  return std::nullopt;
}

Node& Room(Node& parent, float floorShare, const RoomLook& look) {
  Node& room = parent.AddUiChild("room");
  // Outdoors the backdrop is the sky; the look's own wall colours are kept for the hedge below.
  engine::ShapeStyle wall =
      engine::ShapeStyle::Gradient(look.outdoor ? kSkyTop : look.wallTop, look.outdoor ? kSkyBottom : look.wallBottom);
  if (!look.outdoor) wall.stripes = {look.stripe, 90, 0.5f, 0};
  Fill(room.AddUiChild("wall"), wall);
  if (look.outdoor) {
    // A hedge along the horizon.
    Node& hedge = room.AddUiChild("hedge");
    // Both anchors lie on the horizon and the pivot is at the bottom, so the hedge rises from the
    // floor's edge. In a room 1000 high with a floor share of 0.4 it covers 400 to 520.
    hedge.SetAnchors({0, floorShare}, {1, floorShare});
    hedge.SetPivot({0.5f, 0});
    hedge.SetSizeDelta({0, 120});
    engine::ShapeStyle green = engine::ShapeStyle::Gradient(look.wallTop, look.wallBottom, 60);
    Fill(hedge, green);
  }
  engine::ShapeStyle floor = engine::ShapeStyle::Gradient(look.floorTop, look.floorBottom);
  // The stripes on outdoor ground are half as strong as on indoor boards, 0.06 against 0.12.
  floor.stripes = {Color{0.45f, 0.25f, 0.1f, look.outdoor ? 0.06f : 0.12f}, 130, 0.08f, look.outdoor ? 30.0f : 0.0f};
  Node& floorNode = room.AddUiChild("floor");
  floorNode.SetAnchors({0, 0}, {1, floorShare});
  floorNode.SetSizeDelta({0, 0});
  Fill(floorNode, floor);
  // The skirting board between wall and floor.
  Node& skirt = room.AddUiChild("skirt");
  // Made last, so that it covers the seam where the floor meets the wall or the hedge.
  skirt.SetAnchors({0, floorShare}, {1, floorShare});
  skirt.SetSizeDelta({0, 26});
  Fill(skirt, engine::ShapeStyle::Gradient(kCream, kCreamDeep));
  return room;
}

Node& SkyWindow(Node& parent, const std::string& name, glm::vec2 size) {
  Node& n = Sized(parent, name, size);
  engine::ShapeStyle frame = engine::ShapeStyle::Gradient(kWhite, kCreamDeep, 26);
  frame.shadow = {Color{0.3f, 0.15f, 0.05f, 0.2f}, {0, -8}, 12, 0};
  Fill(n, frame);
  Node& sky = n.AddUiChild("sky");
  sky.Stretch(22, 22, 22, 22);
  Fill(sky, engine::ShapeStyle::Gradient(kSkyTop, kSkyBottom, 12));
  // Tree and sun are sized and moved by the window's width alone: at 300 wide the tree is 126
  // across with its centre 60 above the sky's lower edge, and the sun is 96 across with its centre
  // 60 below the upper one.
  Node& tree = Icon(sky, "deciduous_tree", size.x * 0.42f);
  tree.SetAnchors({0.28f, 0}, {0.28f, 0});
  tree.SetAnchoredPosition({0, size.x * 0.2f});
  Node& sun = Icon(sky, "sun_cloud", size.x * 0.32f);
  sun.SetAnchors({0.75f, 1}, {0.75f, 1});
  sun.SetAnchoredPosition({0, -size.x * 0.2f});
  Node& bar = n.AddUiChild("bar");
  bar.SetAnchors({0.5f, 0}, {0.5f, 1});
  // The anchors span the full height, so -40 makes the bar 40 shorter than the window. It is added
  // after the sky to lie over it.
  bar.SetSizeDelta({16, -40});
  Fill(bar, engine::ShapeStyle::Flat(kWhite, 6));
  return n;
}

// Three pills nested by insets: a cream rim, the coloured body and a thin line. A rug of 600 by
// 200 has a body of 564 by 176 and a line of 512 by 140, so sizes below about 88 by 60 leave no
// room for the line.
Node& Rug(Node& parent, const std::string& name, glm::vec2 size, Color color) {
  Node& n = Sized(parent, name, size);
  engine::ShapeStyle rim = engine::ShapeStyle::Flat(kCream);
  rim.kind = engine::ShapeKind::Pill;
  Fill(n, rim);
  Node& inner = n.AddUiChild("inner");
  inner.Stretch(18, 12, 18, 12);
  engine::ShapeStyle body = engine::ShapeStyle::Flat(color);
  body.kind = engine::ShapeKind::Pill;
  Fill(inner, body);
  Node& core = inner.AddUiChild("core");
  core.Stretch(26, 18, 26, 18);
  // The fill is transparent and only the outline shows, so the rug's colour stays visible inside
  // the line.
  engine::ShapeStyle line = engine::ShapeStyle::Flat(Color{0, 0, 0, 0});
  line.kind = engine::ShapeKind::Pill;
  line.outlineWidth = 6;
  line.outlineColor = kCream.WithAlpha(0.8f);
  Fill(core, line);
  return n;
}

// The grade adds finish step by step: up to 1 is one plain colour, 2 brings wood with a lip and a
// shadow, 3 lighter wood and finer cloth, 4 a gold edge and a shine. Grades below 1 look like 1
// and those above 4 like 4.
Node& FurnitureBase(Node& parent, BaseKind kind, glm::vec2 size, int grade) {
  Node& n = Sized(parent, "base", size);
  const bool fine = grade >= 3;
  const Color top = grade <= 1 ? kPlainBase : fine ? kWoodLight : Color::Rgb(0xE0A560);
  const Color bottom = grade <= 1 ? kPlainBase : kWoodDark;
  // Half the height as radius gives a stand fully rounded ends; the other kinds have slightly
  // rounded corners.
  engine::ShapeStyle wood = engine::ShapeStyle::Gradient(top, bottom, kind == BaseKind::Stand ? size.y * 0.5f : 14);
  if (grade >= 2) {
    wood.lip = {10, Color::Rgb(0xA8642A)};
    wood.shadow = {Color{0.3f, 0.15f, 0.05f, 0.25f}, {0, -8}, 10, 0};
  }
  if (grade >= 4) {
    wood.outlineWidth = 5;
    wood.outlineColor = kGold;
    wood.highlight = {Color{1, 1, 1, 0.35f}, 6, 0.4f};
  }
  switch (kind) {
    case BaseKind::Table: {
      // Legs from the floor up to the top board (a piece's pivot is its anchor).
      for (float x : {-0.38f, 0.38f}) {
        // For a table of 300 by 200 the legs are 24 wide and 150 high, centred 114 to either side.
        // The top board covers the upper 60, so it overlaps the legs by 10 and hides their ends.
        Node& leg = Piece(n, "leg", {0.5f, 0}, {x * size.x, 0}, {size.x * 0.08f, size.y * 0.75f});
        Fill(leg, engine::ShapeStyle::Gradient(bottom, Color::Rgb(0xA8642A), 4));
      }
      Node& topBoard = Piece(n, "top", {0.5f, 1}, {0, 0}, {size.x, size.y * 0.3f});
      Fill(topBoard, wood);
      if (fine) {
        Node& cloth = Piece(n, "cloth", {0.5f, 1}, {0, 0}, {size.x * 0.9f, size.y * 0.16f});
        engine::ShapeStyle c = engine::ShapeStyle::Flat(kCream, 8);
        c.stripes = {kRugRed.WithAlpha(0.35f), 40, 0.5f, 0};
        Fill(cloth, c);
      }
      break;
    }
    case BaseKind::Shelf:
      Fill(n, wood);
      // Brackets under the board.
      for (float x : {-0.32f, 0.32f}) {
        // With a board 40 high the bracket runs from 36 below its lower edge to 28 above it, so no
        // gap opens between the two.
        Node& bracket = Piece(n, "bracket", {0.5f, 0}, {x * size.x, -size.y * 0.9f}, {size.y * 1.1f, size.y * 1.6f});
        Fill(bracket, engine::ShapeStyle::Gradient(bottom, Color::Rgb(0xA8642A), 6));
      }
      break;
    case BaseKind::Stand:
      Fill(n, wood);
      break;
    case BaseKind::Bed: {
      Fill(n, wood);
      // On a bed 100 high the sheet starts 12 below the top edge and is 45 high, which leaves wood
      // showing above and below it.
      Node& sheet = Piece(n, "sheet", {0.5f, 1}, {0, -size.y * 0.12f}, {size.x * 0.92f, size.y * 0.45f});
      engine::ShapeStyle s = engine::ShapeStyle::Flat(grade >= 3 ? kRugBlue : kCreamDeep, 16);
      if (grade >= 4) s.stripes = {kWhite.WithAlpha(0.4f), 50, 0.5f, 45};
      Fill(sheet, s);
      break;
    }
  }
  return n;
}

Node& BuildSpot(Node& parent, const std::string& sprite, glm::vec2 size) {
  Node& n = Sized(parent, "spot", size);
  engine::ShapeStyle spot = engine::ShapeStyle::Flat(kBuildSpot, 40);
  spot.outlineWidth = 5;
  spot.outlineColor = kWhite.WithAlpha(0.7f);
  Fill(n, spot);
  // The smaller side sets the icon's size, so it fits in wide and tall spots alike: 200 by 120
  // gives 84.
  Node& ghost = Icon(n, sprite, std::min(size.x, size.y) * 0.7f);
  if (auto* img = ghost.Get<engine::Image>()) img->color = {0.35f, 0.3f, 0.3f, 0.35f};
  return n;
}

Node& SpeechBubble(Node& parent, const std::string& name, glm::vec2 size) {
  Node& n = Sized(parent, name, size);
  engine::ShapeStyle bubble = engine::ShapeStyle::Flat(kBubble, 40);
  bubble.outlineWidth = 5;
  bubble.outlineColor = kWoodDark;
  bubble.shadow = {Color{0.3f, 0.15f, 0.05f, 0.25f}, {0, -8}, 10, 0};
  // The tail is made before the body, so the body hides the part of the turned square that reaches
  // into the bubble.
  Node& tail = Piece(n, "tail", {0.3f, 0}, {0, 0}, {44, 44});
  tail.SetLocalEuler({0, 0, 45});
  engine::ShapeStyle tailStyle = engine::ShapeStyle::Flat(kBubble, 6);
  tailStyle.outlineWidth = 5;
  tailStyle.outlineColor = kWoodDark;
  Fill(tail, tailStyle);
  Node& body = n.AddUiChild("body");
  Fill(body, bubble);
  // Starts empty, to be filled later; Text lets such a label translate a text id. The box leaves a
  // rim: a bubble of 400 by 160 holds text of 360 by 136.
  Text(body, "", {.size = 36, .color = kInk, .wrap = true, .box = {size.x - 40, size.y - 24}});
  return n;
}

Node& CostTag(Node& parent, const std::string& name, glm::vec2 size) {
  // A single space is not empty, so SetBar writes it over the bar's own label. The amount is shown
  // by the separate text added below.
  Node& bar = Bar(parent, name, {.size = size, .tone = Tone::Orange, .value = 0, .text = " "});
  // The star stands over the bar's left end, a little larger than the bar, as on a price tag.
  Node& star = Icon(bar, "star", size.y * 1.3f);
  star.SetAnchors({0, 0.5f}, {0, 0.5f});
  star.SetAnchoredPosition({size.y * 0.45f, 0});
  Node& amount = bar.AddUiChild("amount");
  // At a height of 60 the star is 78 wide with its centre 27 from the left, so it ends at 66, and
  // the amount's area begins at 63.
  amount.Stretch(size.y * 1.05f, 0, 8, 0);
  Text(amount, "0", {.size = std::max(kMinText, size.y * 0.72f), .color = kWhite, .outline = 4, .outlineColor = kInk});
  // Done last, so that it also reaches the labels and icons added above; the whole tag then lets
  // taps through.
  for (auto* g : bar.GetAllInChildren<engine::Graphic>(true)) g->raycastTarget = false;
  return bar;
}

}  // namespace larder::kit

// Windows, panels, layout containers, icons and badges of the kit.
#include <algorithm>

#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/shape.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"
#include "ui/text/ui_text_base.h"

namespace larder::kit {
namespace {

// Builds the containers that views fill with content, from windows and scroll lists to rows and
// grids, plus icons and badges. A builder makes a named node under the given parent, adds a shape
// or a layout to it and returns a node. For a window or the plain scroll list that is the inner
// node which takes the children, not the outer frame. Stack is the shared base of Row and Column:
// its children keep their own sizes and the fitter sizes the node around them, so the starting
// size of zero is only a placeholder.
Node& Stack(Node& parent, const char* name, float spacing, bool horizontal) {
  Node& n = Sized(parent, name, {0, 0});
  engine::LayoutGroup* group = nullptr;
  if (horizontal) {
    group = &n.Add<engine::HorizontalLayout>();
  } else {
    group = &n.Add<engine::VerticalLayout>();
  }
  group->spacing = spacing;
  group->childAlignment = engine::Alignment::MiddleCenter;
  group->controlChildWidth = group->controlChildHeight = false;
  auto& fit = n.Add<engine::ContentSizeFitter>();
  fit.fitWidth = fit.fitHeight = true;
  return n;
}

}  // namespace

Node& Window(Node& parent, const WindowOptions& o) {
  const bool fit = o.size.y <= 0;
  // A height of zero or less asks for a window that fits its body; 600 is then only a starting
  // height, which the fitter added below replaces.
  Node& window = Sized(parent, "window", {o.size.x, fit ? 600.0f : o.size.y});
  const ToneColors c = ColorsOf(o.frame);
  engine::ShapeStyle frame = engine::ShapeStyle::Gradient(c.top, c.bottom, 64);
  frame.lip = {26, c.lip};
  frame.outlineWidth = 4;
  frame.outlineColor = c.lip;
  frame.shadow = {Color{0.05f, 0.05f, 0.2f, 0.45f}, {0, -18}, 30, 4};
  window.Add<engine::Shape>(frame);
  // The frame holds the body with room for the title above; a window without a height grows with its body.
  auto& holder = window.Add<engine::VerticalLayout>();
  holder.paddingLeft = holder.paddingRight = 40;
  holder.paddingTop = 140;
  holder.paddingBottom = 46;
  holder.controlChildWidth = holder.controlChildHeight = holder.forceExpandWidth = true;
  // A fixed window stretches the body over what the paddings leave: a height of 1000 gives 1000 -
  // 140 - 46 = 814. A fitted one must not expand, because its height is itself taken from the
  // body.
  holder.forceExpandHeight = !fit;
  if (fit) window.Add<engine::ContentSizeFitter>().fitHeight = true;

  Node& title = window.AddUiChild("title");
  // Without this the holder's vertical layout would treat the title as one more row and override
  // the anchors set next.
  title.Add<engine::LayoutElement>().ignoreLayout = true;
  title.SetAnchors({0, 1}, {1, 1});
  title.SetPivot({0.5f, 1});
  // The anchors span the window's width, so x is a difference, not a width: a 900 wide window gets
  // a 700 wide title.
  title.SetSizeDelta({-200, 130});
  title.SetAnchoredPosition({0, -6});
  Title(title, o.title, 84, c.lip);

  Node& body = window.AddUiChild("body");
  body.Add<engine::Shape>(engine::ShapeStyle::Gradient(kCream, kCreamDeep, 44));
  auto& column = body.Add<engine::VerticalLayout>();
  column.SetPadding(34);
  column.spacing = 30;
  column.childAlignment = engine::Alignment::UpperCenter;
  column.controlChildWidth = column.controlChildHeight = false;

  // Made after the body, and kept out of the holder's layout like the title, so that it can sit on
  // the window's corner. The caller gets the body; the window is its parent.
  if (o.onClose) CloseButton(window, o.onClose).Host().Add<engine::LayoutElement>().ignoreLayout = true;
  return body;
}

Node& Panel(Node& parent, const std::string& name, glm::vec2 size, Color color, float radius) {
  Node& n = Sized(parent, name, size);
  n.Add<engine::Shape>(engine::ShapeStyle::Flat(color, radius));
  return n;
}

Node& Tray(Node& parent, glm::vec2 size) {
  Node& n = Sized(parent, "tray", size);
  engine::ShapeStyle s = engine::ShapeStyle::Flat(kTray, 32);
  // A pale shadow moved 3 down works as a lit lower rim, which makes the tray look sunken.
  s.shadow = {Color{1, 1, 1, 0.6f}, {0, -3}, 2, 0};
  n.Add<engine::Shape>(s);
  auto& row = n.Add<engine::HorizontalLayout>();
  row.spacing = 36;
  row.childAlignment = engine::Alignment::MiddleCenter;
  row.controlChildWidth = row.controlChildHeight = false;
  return n;
}

Node& ScrollList(Node& parent, const std::string& name, glm::vec2 size, float spacing) {
  Node& view = Sized(parent, name, size);
  // The sunken face also catches the drags that scroll the list.
  view.Add<engine::Shape>(engine::ShapeStyle::Flat(kTray, 32));
  view.Add<engine::RectMask>();
  Node& content = view.AddUiChild("content");
  // Pinned to the view's top edge with the pivot at the top, so the content takes the view's width
  // and grows downwards as rows are added.
  content.SetAnchors({0, 1}, {1, 1});
  content.SetPivot({0.5f, 1});
  content.SetSizeDelta({0, 0});
  content.SetAnchoredPosition({0, 0});
  auto& column = content.Add<engine::VerticalLayout>();
  column.spacing = spacing;
  // The gap between rows is also left above the first and below the last: three rows of 100 with a
  // spacing of 20 make 300 + 40 + 40 = 380.
  column.paddingTop = column.paddingBottom = spacing;
  column.childAlignment = engine::Alignment::UpperCenter;
  column.controlChildWidth = column.controlChildHeight = false;
  content.Add<engine::ContentSizeFitter>().fitHeight = true;
  view.Add<engine::ScrollRect>().content = &content;
  return content;
}

Node& Row(Node& parent, float spacing) { return Stack(parent, "row", spacing, true); }
Node& Column(Node& parent, float spacing) { return Stack(parent, "column", spacing, false); }
Node& Room(Node& parent, float floorShare) {
  Node& room = parent.AddUiChild("room");
  engine::ShapeStyle wall = engine::ShapeStyle::Gradient(Color::Rgb(0xFFE9C7), Color::Rgb(0xFBD7A8));
  wall.stripes = {Color{1, 1, 1, 0.35f}, 90, 0.5f, 0};
  room.AddUiChild("wall").Add<engine::Shape>(wall);
  engine::ShapeStyle floor = engine::ShapeStyle::Gradient(kWoodLight, kWoodDark);
  floor.stripes = {Color{0.55f, 0.3f, 0.1f, 0.12f}, 130, 0.08f, 0};
  Node& floorNode = room.AddUiChild("floor");
  // The share is a fraction of the room's height: 0.35 lays the floor over the lowest 35 percent,
  // in front of the wall made before it.
  floorNode.SetAnchors({0, 0}, {1, floorShare});
  floorNode.SetSizeDelta({0, 0});
  floorNode.Add<engine::Shape>(floor);
  return room;
}

ScrollParts ScrollList(Node& parent, const std::string& name, const ScrollListStyle& style) {
  // A size of exactly zero by zero means the list fills its parent; other sizes give a fixed view
  // in the parent's centre.
  Node& view = style.size == glm::vec2{0, 0} ? parent.AddUiChild(name) : Sized(parent, name, style.size);
  if (style.size == glm::vec2{0, 0}) view.Stretch();
  // Without a face colour the shape is fully transparent but still there, so that drags between
  // the rows have something to land on.
  view.Add<engine::Shape>(engine::ShapeStyle::Flat(style.face.value_or(Color{1, 1, 1, 0}), style.radius));
  view.Add<engine::RectMask>();
  auto& scroll = view.Add<engine::ScrollRect>();
  Node& content = view.AddUiChild("content");
  content.SetAnchors({0, 1}, {1, 1});
  content.SetPivot({0.5f, 1});
  content.SetSizeDelta({0, 0});
  auto& column = content.Add<engine::VerticalLayout>();
  column.spacing = style.spacing;
  column.SetPadding(style.padding);
  column.childAlignment = engine::Alignment::UpperCenter;
  // With stretchRows the rows take the column's width less its padding; otherwise each keeps the
  // width it was made with. Heights stay the rows' own either way.
  column.controlChildWidth = column.forceExpandWidth = style.stretchRows;
  column.controlChildHeight = false;
  content.Add<engine::ContentSizeFitter>().fitHeight = true;
  scroll.content = &content;
  return {scroll, content};
}

Node& Spacer(Node& parent, glm::vec2 size) { return Sized(parent, "spacer", size); }

Node& Grid(Node& parent, int columns, glm::vec2 cell, glm::vec2 spacing) {
  Node& n = Sized(parent, "grid", {0, 0});
  auto& grid = n.Add<engine::GridLayout>();
  grid.cellSize = cell;
  grid.cellSpacing = spacing;
  grid.columns = columns;
  grid.childAlignment = engine::Alignment::UpperCenter;
  // Seven items in three columns give rows of 3, 3 and 1, and the single item stands in the middle
  // instead of at the left.
  grid.centerLastRow = true;
  auto& fit = n.Add<engine::ContentSizeFitter>();
  fit.fitWidth = fit.fitHeight = true;
  return n;
}

Node& Dim(Node& parent, bool dark) {
  Node& n = parent.AddUiChild(dark ? "dim_dark" : "dim");
  // The raycast target is left on here, unlike on the kit's decorations, so the dim can take the
  // taps meant for what lies behind it.
  n.Add<engine::Shape>(engine::ShapeStyle::Flat(dark ? kDimDark : kDim));
  return n;
}

Node& Avatar(Node& parent, const std::string& sprite, float size) {
  Node& n = Sized(parent, "avatar", {size, size});
  engine::ShapeStyle ring = engine::ShapeStyle::Gradient(kWhite, kCreamDeep);
  ring.kind = engine::ShapeKind::Circle;
  // The ring grows with the avatar but stays at least 5 wide: a size of 160 gives 8, while 80
  // would give 4 and is raised to 5.
  ring.outlineWidth = std::max(5.0f, size * 0.05f);
  ring.outlineColor = kWoodDark;
  ring.shadow = {Color{0.3f, 0.15f, 0.05f, 0.25f}, {0, -6}, 8, 0};
  n.Add<engine::Shape>(ring).raycastTarget = false;
  Icon(n, sprite, size * 0.78f);
  return n;
}

Node& Icon(Node& parent, const std::string& sprite, Size size) { return Icon(parent, sprite, PixelsOf(size)); }

Node& Icon(Node& parent, const std::string& sprite, float size) {
  Node& n = Sized(parent, "icon", {size, size});
  auto& image = n.Add<engine::Image>(sprite);
  image.options.preserveAspect = true;
  // Icons often sit on buttons, so they must let the tap through to the face beneath.
  image.raycastTarget = false;
  return n;
}

Node& Badge(Node& parent, const std::string& text, Tone tone) {
  Node& n = parent.AddUiChild("badge");
  n.Place({1, 1}, {0, 0}, {64, 64});
  // Place has set the pivot to the corner as well, so it is moved back to the centre afterwards.
  // The centre then stands 12 inside the parent's top right corner, and the 64 wide badge sticks
  // out by 20.
  n.SetPivot({0.5f, 0.5f});
  n.SetAnchoredPosition({-12, -12});
  const ToneColors c = ColorsOf(tone);
  engine::ShapeStyle s = engine::ShapeStyle::Gradient(c.top, c.bottom);
  s.kind = engine::ShapeKind::Circle;
  s.outlineWidth = 6;
  s.outlineColor = kWhite;
  auto& shape = n.Add<engine::Shape>(s);
  shape.raycastTarget = false;
  UITexts& label = Text(n, text, {.size = 38, .color = kWhite, .box = {50, 48}});
  // A word (the "You" mark) stretches the round badge into a pill rather than spilling out of it.
  if (engine::Label* mesh = label.Mesh()) {
    // Measured once, here: a text set later does not resize the badge. A width of 90 makes the
    // badge 120 wide, while 260 is cut to 200 and gives 230, leaving the label to shrink its text.
    // Up to 50 it stays round.
    const float wide = std::min(mesh->PreferredSize().x, 200.0f);
    if (wide > 50) {
      mesh->Host().SetSize({wide, 48});
      n.SetSize({wide + 30, 64});
      shape.style.kind = engine::ShapeKind::Pill;
    }
  }
  return n;
}

}  // namespace larder::kit

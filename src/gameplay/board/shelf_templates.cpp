/*
 * Assembles each shelf as a tree of styled panels under the given root, whose origin is the
 * shelf's top-left corner: x grows to the right and y runs negative downwards. The builders share
 * one sequence. Shelf adds the GridGroup, Frame draws the wood, Slot hangs the Grid components and
 * enters them in the group's list, and Disappearing adds the animator last. Panels, colliders and
 * the group take their measures from the same size vector, so a new shelf size needs changing in
 * one place only.
 */
#include "gameplay/board/shelf_templates.h"

#include "engine/anim/animator.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/clip_set.h"
#include "engine/app/scene_drawer.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/shape.h"
#include "engine/physics_ray.h"
#include "engine/world.h"
#include "gameplay/board/board_types.h"
#include "gameplay/board/grid_group_ad.h"
#include "gameplay/board/shelf.h"
#include "gameplay/board/single_grid.h"
#include "gameplay/board/slot.h"
#include "ui/kit/palette.h"

namespace larder {
namespace {

using engine::Color;

// The colours of one shelf look. The edge colour outlines both the frame and the ledge, and the
// ledge gradient runs from its own colour into the frame's bottom colour, so changing bottom
// changes two panels.
struct Woods {
  Color top, bottom, edge, insideTop, insideBottom, ledge;
};

constexpr Woods kOak{kit::kWoodLight,      kit::kWoodDark,       Color::Rgb(0xB06A2C),
                     Color::Rgb(0x8A5531), Color::Rgb(0x5E3519), Color::Rgb(0xE9A75E)};
constexpr Woods kCrate{Color::Rgb(0xD8854A), Color::Rgb(0xA8552A), Color::Rgb(0x7A3A18),
                       Color::Rgb(0x6E3A22), Color::Rgb(0x4A2413), Color::Rgb(0xC9773E)};
constexpr Woods kDispenser{Color::Rgb(0xC9A6F2), Color::Rgb(0x8E6AD6), Color::Rgb(0x5632A8),
                           Color::Rgb(0x4B3470), Color::Rgb(0x2E1E48), Color::Rgb(0xB58CFF)};

// The centre is in the parent's local space, so a panel hung on another panel uses offsets from
// that panel's middle. Ray hits are switched off because the panels are decoration; on a shelf the
// slot colliders are there to be hit. The node is returned so that callers can hang children on
// it.
engine::Node& Panel(engine::Node& parent, const char* name, glm::vec2 centre, glm::vec2 size,
                    const engine::ShapeStyle& style, int order, float z) {
  engine::Node& n = parent.AddChild(name);
  n.EnableRect();
  n.SetSizeDelta(size);
  n.SetLocalPosition({centre.x, centre.y, z});
  n.Add<engine::Shape>(style).raycastTarget = false;
  n.Add<engine::SortingOrder>().order = order;
  return n;
}

// All three panels derive from the shelf size. For 340 x 214 the inside is 316 x 180 and reaches
// from y -13 to -193, which leaves 13 units of frame above and 21 below. The ledge is 332 x 20 and
// reaches from -187 to -207, so it covers the lowest 6 units of the inside. The z values fall from
// 4 to 2 in the same order as the panels are stacked.
void Frame(engine::Node& root, glm::vec2 size, const Woods& w, bool planks) {
  engine::ShapeStyle frame = engine::ShapeStyle::Gradient(w.top, w.bottom, 16);
  frame.outlineWidth = 4;
  frame.outlineColor = w.edge;
  frame.shadow = {Color{0.15f, 0.08f, 0.02f, 0.35f}, {0, -6}, 10, 0};
  Panel(root, "frame", {size.x / 2, -size.y / 2}, size, frame, BoardOrder::kShelf, 4);
  engine::ShapeStyle inside = engine::ShapeStyle::Gradient(w.insideTop, w.insideBottom, 10);
  if (planks) inside.stripes = {Color{0, 0, 0, 0.12f}, 56, 0.06f, 90};
  Panel(root, "inside", {size.x / 2, -size.y / 2 + 4}, {size.x - 24, size.y - 34}, inside, BoardOrder::kShelfInside, 3);
  engine::ShapeStyle ledge = engine::ShapeStyle::Gradient(w.ledge, w.bottom, 6);
  ledge.outlineWidth = 2;
  ledge.outlineColor = w.edge;
  Panel(root, "ledge", {size.x / 2, -size.y + 17}, {size.x - 8, 20}, ledge, BoardOrder::kShelfInside + 1, 2);
}

// The index only names the node. The position in group.grids comes from the order of the calls, so
// callers go 0, 1, 2 to keep the name and the list position equal. x is the centre of the slot in
// the root's space.
Grid& Slot(engine::Node& root, GridGroup& group, int index, float x, glm::vec2 size, float width) {
  engine::Node& n = root.AddChild("Grid_" + std::to_string(index));
  // The slot's origin is where its front goods stands, 82 units above the shelf's lower edge: -132
  // on a shelf 214 high, -104 on one 186 high.
  const float baseY = -size.y + 26 + 56;
  n.SetLocalPosition({x, baseY, 0});
  auto& grid = n.Add<Grid>();
  auto& box = n.Add<engine::BoxCollider>();
  box.size = {width, size.y, 20};
  // The collider centre is relative to the slot node, so baseY is taken out again. At height 214
  // this gives -107 + 132 = 25, which puts the box back on the middle of the shelf and lets it
  // cover the full height.
  box.center = {0, -size.y / 2 - baseY, 0};
  n.SetLayer(kGridLayer);
  // Both directions are linked here: the group lists the slot, and the slot knows its group
  // without having to search its parents for it.
  group.grids.emplace_back(&grid);
  grid.gridGroup = &group;
  return grid;
}

void Disappearing(engine::Node& root, glm::vec2 size) {
  engine::World& world = root.GetWorld();
  engine::ClipLibrary& clips = engine::ClipSet::Of(world);
  // The clips are shared through the world's library and made by the first shelf that needs them.
  // This one lookup guards both clips, so shelf_idle has to be added in the same block.
  if (!clips.Find("shelf_disappear")) {
    auto clip = std::make_shared<engine::Clip>("shelf_disappear");
    // The height swells to 1.08 within 0.1 s and collapses to 0 at 0.35 s, while alpha runs from 1
    // to 0 over the same 0.35 s.
    auto& s = clip->AddTrack("", engine::ClipChannel::ScaleY);
    s.Add(0, 1, engine::Ease::OutQuad);
    s.Add(0.1f, 1.08f, engine::Ease::InBack);
    s.Add(0.35f, 0);
    auto& a = clip->AddTrack("", engine::ClipChannel::Alpha);
    a.Add(0, 1);
    a.Add(0.35f, 0);
    clips.Add(clip);
    auto idle = std::make_shared<engine::Clip>("shelf_idle");
    // The idle clip has no tracks that could give it a length, so it gets a short one of its own.
    idle->SetLength(0.01f);
    clips.Add(idle);
  }
  (void)size;
  auto& animator = root.Add<engine::Animator>();
  animator.AddState("Idle", clips.Find("shelf_idle"));
  animator.AddState("Disappear", clips.Find("shelf_disappear"));
  root.Add<engine::ClipPlayer>();
}

// Has to run before Slot, which needs the group to register in. goodsPos2 is the offset per layer
// that Grid multiplies by the list index: the second goods stands at (0, 24, 8), the third at (0,
// 48, 16).
GridGroup& Shelf(engine::Node& root, GridType type, glm::vec2 size) {
  root.SetName("GridGroup");
  auto& group = root.Add<GridGroup>();
  group.gridType = type;
  group.size = size;
  group.goodsPos2 = {0, 24, 8};
  return group;
}

}  // namespace

void BuildNormalShelf(engine::Node& root) {
  const glm::vec2 size = ShelfSizes::kNormal;
  GridGroup& group = Shelf(root, GridType::Normal, size);
  Frame(root, size, kOak, false);
  // Each slot is centred in its third of the width, at about 56.7, 170 and 283.3 for 340. The
  // colliders are exactly a third wide, so they meet without a gap and a point on the shelf falls
  // to one column.
  for (int i = 0; i < 3; ++i) Slot(root, group, i, size.x * (static_cast<float>(i) + 0.5f) / 3, size, size.x / 3);
  group.ad = &BuildLockOverlay(root, size);
  Disappearing(root, size);
}

void BuildSolidShelf(engine::Node& root) {
  const glm::vec2 size = ShelfSizes::kSolid;
  GridGroup& group = Shelf(root, GridType::Solid, size);
  Frame(root, size, kCrate, true);
  // The same thirds as on the Normal shelf. Only the height differs, and Slot works that into the
  // origin and the collider.
  for (int i = 0; i < 3; ++i) Slot(root, group, i, size.x * (static_cast<float>(i) + 0.5f) / 3, size, size.x / 3);
  // Metal corners mark the crates that go once their goods are gone.
  engine::ShapeStyle bolt = engine::ShapeStyle::Gradient(Color::Rgb(0xE6E1DA), Color::Rgb(0x9C948C));
  bolt.kind = engine::ShapeKind::Circle;
  // The bolt centres lie 14 units in from both edges of a corner. With a diameter of 14 this
  // leaves 7 units between bolt and edge.
  for (glm::vec2 c : {glm::vec2{14, -14}, glm::vec2{size.x - 14, -14}, glm::vec2{14, -size.y + 14},
                      glm::vec2{size.x - 14, -size.y + 14}}) {
    Panel(root, "bolt", c, {14, 14}, bolt, BoardOrder::kShelfFront, 1);
  }
  group.ad = &BuildLockOverlay(root, size);
  Disappearing(root, size);
}

void BuildSingleShelf(engine::Node& root) {
  const glm::vec2 size = ShelfSizes::kNormal;
  GridGroup& group = Shelf(root, GridType::Single, size);
  Frame(root, size, kDispenser, false);
  // The one slot takes the whole width, so its collider covers the complete shelf.
  Slot(root, group, 0, size.x / 2, size, size.x);
  auto& single = root.Add<SingleGrid>();
  // SingleGrid reaches its slot through the group and draws through the progress component, so
  // both references have to be set before its first frame.
  single.gridGroup = &group;
  auto& progress = root.Add<SingleGridProgress>();
  single.progress = &progress;
  // These two values have to agree with the 200 x 20 fill panel below, since SetProgress resizes
  // the fill from them. The 208 x 26 background then shows a rim of 4 units at the sides and 3
  // above and below.
  progress.barTotalWidth = 200;
  progress.barHeight = 20;
  engine::ShapeStyle back = engine::ShapeStyle::Flat(Color{0.18f, 0.1f, 0.3f, 0.7f}, 10);
  // The bar has the same centre as the ledge, so it lies on top of it.
  engine::Node& bar = Panel(root, "bar", {size.x / 2, -size.y + 17}, {208, 26}, back, BoardOrder::kShelfFront, 1);
  engine::ShapeStyle fillStyle = engine::ShapeStyle::Gradient(Color::Rgb(0x8BE04A), Color::Rgb(0x4DB528), 8);
  engine::Node& fill = Panel(bar, "fill", {0, 0}, {200, 20}, fillStyle, BoardOrder::kShelfFront + 1, -0.2f);
  progress.progressRenderer = &fill;
  engine::Node& marks = bar.AddChild("marks");
  // CreateBars reads this order from the folder and copies it to each divider. It lies one above
  // the fill, which itself lies one above the background, so the dividers stay visible on a full
  // bar.
  marks.Add<engine::SortingOrder>().order = BoardOrder::kShelfFront + 2;
  progress.barFolder = &marks;
  engine::ShapeStyle disc = engine::ShapeStyle::Gradient(Color::Rgb(0xFF7A6B), Color::Rgb(0xE8423A));
  disc.kind = engine::ShapeKind::Circle;
  disc.outlineWidth = 4;
  disc.outlineColor = Color::Rgb(0xFFFFFF);
  engine::Node& bubble = Panel(root, "count", {size.x - 30, -28}, {58, 58}, disc, BoardOrder::kShelfFront, 0);
  engine::Node& text = bubble.AddChild("text");
  text.EnableRect();
  text.SetSizeDelta({54, 46});
  text.SetLocalPosition({0, 0, -0.3f});
  auto& label = text.Add<engine::Label>();
  label.Style().size = 34;
  label.Style().weight = engine::FontWeight::Bold;
  label.Style().wrap = false;
  text.Add<engine::SortingOrder>().order = BoardOrder::kShelfFront + 1;
  progress.progressText = &label;
  Disappearing(root, size);
}

}  // namespace larder

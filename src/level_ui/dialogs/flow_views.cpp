/*
 * Builds node trees out of the kit's parts and hands back the nodes and texts that change later.
 * No state is chosen here: a booster slot gets one node for each state it can show, wired into its
 * LvPropSelItem, and the dialogs write the texts they receive. The sizes of a streak step scale
 * with its cell, while the other pieces have fixed cells.
 */
#include "level_ui/dialogs/flow_views.h"

#include <algorithm>

#include "engine/canvas/image.h"
#include "engine/canvas/shape.h"
#include "level_ui/dialogs/start/lv_start_dialog.h"
#include "ui/kit/kit.h"
#include "ui/rewards/item_sprites.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

constexpr float kTile = 200;

// The marks lie over the button's face; without this their graphics could take the tap meant for
// the button.
void Quiet(engine::Node& node) {
  for (auto* g : node.GetAllInChildren<engine::Graphic>(true)) g->raycastTarget = false;
}

// One slot: a square button in the booster's colour, its count, a plus when none is held, a tick when picked,
// the unlimited time, and the grey lock with the level that brings it.
LvPropSelItem& BoosterSlot(engine::Node& row, const std::string& toolId, kit::Tone tone) {
  // The slot component sits on a holder around the button, not on the button itself. The locked
  // cover can then be the button's sibling and show while `unlockedNode` is hidden.
  engine::Node& holder = kit::Spacer(row, {kTile, kTile});
  holder.SetName(toolId);
  auto& slot = holder.Add<LvPropSelItem>();
  slot.toolId = toolId;
  // The button's callback keeps a Ref and tests it, so a tap that arrives after the slot has gone
  // does nothing.
  engine::Ref<LvPropSelItem> ref(&slot);
  UIButton& button = kit::IconButton(holder, "slot_" + toolId, ToolSprite(toolId), tone, kTile, [ref] {
    if (ref) ref->OnItemClick();
  });
  slot.unlockedNode = &button.Host();

  // The count and the plus are each wrapped in a stretched node of their own, so the slot can
  // switch a whole badge through one pointer.
  engine::Node& count = button.Host().AddUiChild("count");
  count.Stretch();
  engine::Node& badge = kit::Badge(count, "0");
  // The badge makes its own text, so the slot looks it up here to replace the "0" later.
  slot.numText = badge.GetInChildren<UITexts>();
  slot.countNode = &count;
  engine::Node& plus = button.Host().AddUiChild("plus");
  plus.Stretch();
  kit::Badge(plus, "+", kit::Tone::Green);
  slot.plusNode = &plus;

  engine::Node& ok = button.Host().AddUiChild("picked");
  LvPropSelItem::PlaceTick(ok);
  engine::ShapeStyle ring =
      engine::ShapeStyle::Gradient(kit::ColorsOf(kit::Tone::Green).top, kit::ColorsOf(kit::Tone::Green).bottom);
  ring.kind = engine::ShapeKind::Circle;
  ring.outlineWidth = 6;
  ring.outlineColor = kit::kWhite;
  ok.Add<engine::Shape>(ring);
  kit::Icon(ok, "check_mark", 56);
  slot.okMark = &ok;

  engine::Node& time = button.Host().AddUiChild("time");
  time.Place({0.5f, 0}, {0, 22}, {kTile - 20, 50});
  time.Add<engine::Shape>(engine::ShapeStyle::Flat(kit::kInk.WithAlpha(0.7f), 25));
  slot.timeText = &kit::Text(time, "", {.size = 34, .color = kit::kWhite});
  slot.timeNode = &time;

  engine::Node& busy = button.Host().AddUiChild("busy");
  busy.Place({0.5f, 1}, {0, 10}, {120, 44});
  kit::Badge(busy, "!", kit::Tone::Orange);
  slot.onMark = &busy;

  engine::Node& locked = holder.AddUiChild("locked");
  locked.Stretch();
  locked.Add<engine::Shape>(kit::Chunky(kit::Tone::Grey, 52, 20));
  engine::Node& lock = kit::Icon(locked, "lock", 96);
  lock.SetAnchoredPosition({0, 22});
  engine::Node& lv = locked.AddUiChild("lv");
  lv.Place({0.5f, 0}, {0, 40}, {kTile - 20, 50});
  slot.lvlimitText = &kit::Text(lv, "", {.size = 38, .color = kit::kWhite, .outline = 4});
  Quiet(locked);
  slot.lockedNode = &locked;
  // Comes last because Quiet reaches only the graphics that exist when it runs; a mark that gets
  // another child after this would need its own call.
  for (auto* n : {&count, &plus, &ok, &time, &busy}) Quiet(*n);
  return slot;
}

}  // namespace

std::string ToolSprite(const std::string& toolId) {
  // The first entry with the id wins.
  for (const auto& pack : GameItemSprites()) {
    if (pack.itemID == toolId) return pack.itemSprite;
  }
  return "coin";
}

engine::Node& PreLevelTray(engine::Node& parent, std::vector<engine::Ref<LvPropSelItem>>& slots, float width) {
  engine::Node& tray = kit::Tray(parent, {width, kTile + 70});
  engine::Node& row = kit::Row(tray, 40);
  const std::pair<const char*, kit::Tone> tools[] = {
      {"tol_03", kit::Tone::Green}, {"tol_04", kit::Tone::Orange}, {"tol_05", kit::Tone::Blue}};
  // Slots are appended, so entries the caller already holds stay in front, and the order of
  // `tools` becomes the order of `slots`.
  for (const auto& [id, tone] : tools) slots.emplace_back(&BoosterSlot(row, id, tone));
  return tray;
}

UITexts& StreakStepCell(engine::Node& row, int step, float side) {
  // The measures are laid out for a cell of 220 and scaled by `k`: a side of 110 gives 0.5, so the
  // lightning marks shrink from 60 to 30. The text would shrink from 44 to 22 but is held at 38 to
  // stay readable.
  const float k = side / 220;
  engine::Node& cell = kit::Panel(row, "step" + std::to_string(step), {220 * k, side}, kit::kTray, 36 * k);
  engine::Node& icons = kit::Row(cell, 0);
  icons.SetAnchoredPosition({0, 30 * k});
  for (int i = 0; i < step; ++i) kit::Icon(icons, "lightning", 60 * k);
  engine::Node& text = cell.AddUiChild("bonus");
  text.Place({0.5f, 0}, {0, 50 * k}, {200 * k, 60 * k});
  return kit::Text(text, "", {.size = std::max(38.0f, 44 * k), .color = kit::kInk});
}

LostLine LostItemLine(engine::Node& parent, const std::string& name, const std::string& sprite) {
  // The pointers are borrowed from the tree under `parent` and are good only while it lives.
  // `node` is the whole cell, so hiding it hides the icon and the amount together.
  LostLine line;
  engine::Node& cell = kit::Panel(parent, name, {220, 230}, kit::kTray, 36);
  line.node = &cell;
  engine::Node& icon = kit::Icon(cell, sprite, 110);
  icon.SetAnchoredPosition({0, 36});
  line.icon = &icon;
  engine::Node& text = cell.AddUiChild("amount");
  text.Place({0.5f, 0}, {0, 44}, {200, 64});
  line.text = &kit::Text(text, "", {.size = 54, .color = kit::ColorsOf(kit::Tone::Red).bottom});
  return line;
}

}  // namespace larder

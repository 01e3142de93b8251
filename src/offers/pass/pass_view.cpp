// The royal pass's looks: a ladder of tiers, the free reward on the left, the tier's number on a golden line in the
// middle and the royal reward on the right, under the key bar and the period's clock; the home icon with its key;
// the royal track's page with its price; and the page that tells how keys turn into rewards.
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/shape.h"
#include "mainscene/home/home_shell.h"
#include "mainscene/home/main_scene_tasks.h"
#include "offers/pass/pass_dialog.h"
#include "offers/pass/pass_entry.h"
#include "ui/buttons/ui_button.h"
#include "ui/dialogs/dialog_view.h"
#include "ui/kit/kit.h"
#include "ui/rewards/item_sprites.h"
#include "ui/states/game_object_state.h"
#include "ui/text/ui_text_base.h"

namespace larder {

namespace {

using engine::Node;

// A row holds two cells, each 14 in from its edge: 900 - 2 * (14 + 340) leaves 192 in the middle,
// so the badge of 112 has 40 free on either side. Widening a cell eats into that gap.
constexpr glm::vec2 kRow{900, 180};
constexpr glm::vec2 kCell{340, 160};

// Covers the whole parent with a flat colour. The shape takes no raycasts, so a tap on a covered
// cell still reaches the button underneath.
Node& Overlay(Node& parent, const std::string& name, engine::Color color, float radius) {
  Node& n = parent.AddUiChild(name);
  n.Stretch();
  n.Add<engine::Shape>(engine::ShapeStyle::Flat(color, radius)).raycastTarget = false;
  return n;
}

// A reward cell: a button holding the reward tiles, with a lock, a claim mark and a tick over it.
UIPassTolItem& Cell(Node& row, const std::string& name, bool vip, ItemSprites& sprites) {
  // The cell's component sits on a slot around the button, not on the button itself, because it
  // must exist before the button's click can be bound to it.
  Node& slot = row.AddUiChild(name + "_slot");
  slot.Place({0.5f, 0.5f}, {0, 0}, kCell);
  auto& cell = slot.Add<UIPassTolItem>();
  cell.isVip = vip;
  cell.sprites = &sprites;
  UIButton& button = kit::Button(slot, name,
                                 {.tone = vip ? kit::Tone::Orange : kit::Tone::Blue,
                                  .size = kCell,
                                  .onClick = kit::Bind(cell, &UIPassTolItem::OnClickButton),
                                  .pop = false});
  cell.button = &button.Host();
  // Tiles and marks hang from the button's shell, and their order matters: tiles first, then the
  // marks that must lie over them, with the tick last.
  Node& shell = *button.Host().Find(UIButton::kShellName);
  Node& tiles = shell.AddUiChild("tiles");
  // The tiles get 320 x 124, raised by 10, which leaves 8 free above and 28 below, where the claim
  // mark sits.
  tiles.Place({0.5f, 0.5f}, {0, 10}, kCell - glm::vec2(20, 36));
  cell.layout = &kit::Row(tiles, 8);
  Node& lock = Overlay(shell, "locked", engine::Color{0.35f, 0.3f, 0.32f, 0.55f}, 30);
  Node& padlock = kit::Icon(lock, "lock", 64);
  // Both anchors are the same corner, so the padlock keeps its size and its offset counts inwards
  // from the top right.
  padlock.SetAnchors({1, 1}, {1, 1});
  padlock.SetAnchoredPosition({-30, -28});
  cell.lockMark = &lock;
  // A second, separate lock without the dimming sheet: a cell showing only this mark keeps its
  // rewards in full colour.
  Node& next = kit::Icon(shell, "lock", 56);
  next.SetAnchors({1, 1}, {1, 1});
  next.SetAnchoredPosition({-28, -26});
  cell.nextMark = &next;
  Node& claim = shell.AddUiChild("claim");
  claim.Place({0.5f, 0}, {0, -20}, {200, 52});
  claim.Add<engine::Shape>(kit::Chunky(kit::Tone::Green, 26, 5)).raycastTarget = false;
  kit::Title(claim, "tx2311", 34, kit::kInk, {190, 46});
  cell.claimMark = &claim;
  Node& done = Overlay(shell, "taken", engine::Color{1, 1, 1, 0.45f}, 30);
  kit::Icon(done, "check_mark", 84);
  cell.doneMark = &done;
  return cell;
}

// Builds the bare row under the node the template is given. The number stays empty and no reward
// tiles are made here; that is left to UIPassJsonItem and its cells, which know the tier.
void BuildRow(Node& root, ItemSprites& sprites) {
  root.Place({0.5f, 0.5f}, {0, 0}, kRow);
  auto& row = root.Add<UIPassJsonItem>();
  // The golden line that joins the badges; lit while the tier is open.
  Node& line = root.AddUiChild("line");
  // The line is 16 taller than the row, 196 against 180, to match the list's spacing of 16: it
  // sticks out 8 at either end and meets the lines of its neighbours. Change the two together.
  line.Place({0.5f, 0.5f}, {0, 0}, {26, kRow.y + 16});
  line.Add<engine::Shape>(engine::ShapeStyle::Flat(kit::kTray, 6)).raycastTarget = false;
  Node& lit = Overlay(line, "lit", kit::kGold, 6);
  row.progress = &lit;
  Node& free = root.AddUiChild("free");
  // The offset leads to the cell's middle, 14 + 340 / 2 = 184 from the edge, hence the centre
  // pivot set below. The royal cell mirrors it from the right.
  free.Place({0, 0.5f}, {14 + kCell.x / 2, 0}, kCell);
  free.SetPivot({0.5f, 0.5f});
  row.freeItem = &Cell(free, "free", false, sprites);
  Node& royal = root.AddUiChild("royal");
  royal.Place({1, 0.5f}, {-14 - kCell.x / 2, 0}, kCell);
  royal.SetPivot({0.5f, 0.5f});
  row.vipItem = &Cell(royal, "royal", true, sprites);
  // Added after the line and the cells so that the disc covers the line where it passes through.
  Node& badge = root.AddUiChild("badge");
  badge.Place({0.5f, 0.5f}, {0, 0}, {112, 112});
  engine::ShapeStyle disc = kit::Chunky(kit::Tone::Orange, 56, 6);
  disc.kind = engine::ShapeKind::Circle;
  badge.Add<engine::Shape>(disc).raycastTarget = false;
  row.idText = &kit::Title(badge, "", 50, kit::kInk, {96, 70});
  row.badge = &badge;
}

void BuildPassDialog(Node& root) {
  auto [dialog, logic, body] =
      DialogWindow<PassDialog>(root, {.title = "tx2300", .size = {1000, 0}, .frame = kit::Tone::Orange});
  // One sprite set on the dialog's root serves the cells of all rows; BuildRow hands it on.
  auto& sprites = root.Add<ItemSprites>();
  sprites.itemSprites = GameItemSprites();

  // The key bar of the next tier and the period's clock.
  Node& top = kit::Row(body, 14);
  auto& progress = top.Add<UIPassProgress>();
  logic.passProgress = &progress;
  kit::Icon(top, "key", 90);
  progress.bar = &kit::Bar(top, "key_bar", {.size = {440, 66}, .tone = kit::Tone::Orange, .text = "0/1"});
  Node& tier = kit::Panel(top, "tier", {96, 80}, kit::kWoodLight, 24);
  progress.wheelId = &kit::Title(tier, "1", 44, kit::kInk, {86, 64});
  Node& clock = kit::Countdown(top, "", kit::Tone::Blue, 250);
  auto& time = clock.Add<UIPassTime>();
  // The label is found by the child name "text", which must match the one the kit's countdown
  // gives it.
  time.timeText = clock.Find("text")->GetInChildren<UITexts>(true);
  logic.passTime = &time;

  // The royal track: the way to buy it, or the sign that it is bought, and the page that tells how it works.
  Node& royal = kit::Row(body, 24);
  Node& detail = kit::Button(royal, "detail",
                             {.label = "tx2307",
                              .tone = kit::Tone::Orange,
                              .size = {560, 130},
                              .icon = "crown",
                              .onClick = kit::Bind(logic, &PassDialog::OnDetailClick)})
                     .Host();
  Node& bought = kit::Panel(royal, "royal_on", {560, 110}, kit::kGold, 40);
  Node& boughtRow = kit::Row(bought, 16);
  kit::Icon(boughtRow, "crown", 80);
  kit::Caption(boughtRow, "tx2310", {420, 80}, 40, kit::kInk);
  // Open: the royal track is for sale; Close: it is bought.
  auto& objectState = root.Add<GameObjectState>();
  // Both signs are listed here and each belongs to one state below; another exclusive sign needs
  // an entry in both lists.
  objectState.autoHides = {&detail, &bought};
  objectState.objectMarks = {{ObjectState::Open, {&detail}, {}}, {ObjectState::Close, {&bought}, {}}};
  logic.objectState = &objectState;
  kit::IconButton(royal, "info", "light_bulb", kit::Tone::Blue, 110, kit::Bind(logic, &PassDialog::OnDesClick));

  // The tiers; the first child of the list is its header, which stays when the rows are built again.
  kit::ScrollParts list =
      kit::ScrollList(body, "tiers", {.size = {940, 1160}, .face = kit::kTray, .spacing = 16, .padding = 18});
  logic.scrollRect = &list.scroll;
  logic.content = &list.content;
  Node& header = list.content.AddUiChild("header");
  header.Place({0.5f, 0.5f}, {0, 0}, {kRow.x, 76});
  Node& freeHead = header.AddUiChild("free");
  // Here the offset leads to the left edge, hence the left pivot. The heading spans 14 to 354, the
  // same as the free cells beneath it, as long as header and rows share the width kRow.x.
  freeHead.Place({0, 0.5f}, {14, 0}, {kCell.x, 70});
  freeHead.SetPivot({0, 0.5f});
  freeHead.Add<engine::Shape>(engine::ShapeStyle::Flat(kit::ColorsOf(kit::Tone::Blue).bottom, 35)).raycastTarget =
      false;
  kit::Title(freeHead, "tx2305", 40, kit::ColorsOf(kit::Tone::Blue).lip, {300, 60});
  Node& royalHead = header.AddUiChild("royal");
  royalHead.Place({1, 0.5f}, {-14, 0}, {kCell.x, 70});
  royalHead.SetPivot({1, 0.5f});
  royalHead.Add<engine::Shape>(engine::ShapeStyle::Flat(kit::ColorsOf(kit::Tone::Orange).bottom, 35)).raycastTarget =
      false;
  Node& royalTitle = kit::Row(royalHead, 8);
  kit::Icon(royalTitle, "crown", 56);
  kit::Title(royalTitle, "tx2306", 40, kit::ColorsOf(kit::Tone::Orange).lip, {230, 60});
  kit::Icon(header, "key", 70);
  // Rows are built after this function has returned, so the template keeps a reference it can
  // test; with the sprites gone it leaves the row empty.
  engine::Ref<ItemSprites> spritesRef(&sprites);
  logic.rowTemplate = [spritesRef](Node& row) {
    if (ItemSprites* s = spritesRef.Get()) BuildRow(row, *s);
  };
}

void BuildDetailDialog(Node& root) {
  auto [dialog, logic, body] =
      DialogWindow<PassDetailDialog>(root, {.title = "tx2300", .size = {900, 0}, .frame = kit::Tone::Orange});
  // A block of fixed size in which the crown and the key can overlap freely, the key 210 to the
  // right and 40 down.
  Node& hero = kit::Spacer(body, {760, 230});
  kit::Icon(hero, "crown", 210);
  Node& spark = kit::Icon(hero, "key", 120);
  spark.SetAnchoredPosition({210, -40});
  kit::Caption(body, "tx2308", {760, 120}, 44, kit::kInk);
  Node& lives = kit::Row(body, 18);
  kit::Icon(lives, "heart", 96);
  // A placeholder: OnInitUI writes the value of the tool row "tol_12" over it.
  logic.livesText = &kit::Title(lives, "+2", 60, kit::kInk, {120, 80});
  kit::Caption(lives, "tx2312", {420, 96}, 40);
  Node& clock = kit::Countdown(body, "", kit::Tone::Blue, 300);
  logic.timeText = clock.Find("text")->GetInChildren<UITexts>(true);
  // The price in the label is a placeholder too; UpdateUI replaces it with the shop row's own
  // price when there is a row.
  UIButton& buy = kit::Button(body, "ok",
                              {.label = "$ 4.99",
                               .tone = kit::Tone::Orange,
                               .size = {520, 150},
                               .onClick = kit::Bind(logic, &PassDetailDialog::OnBuyClick)});
  logic.costText = buy.Host().GetInChildren<UITexts>(true);
  Node& bought = kit::Panel(body, "bought", {520, 120}, kit::kGold, 40);
  kit::Caption(bought, "tx2310", {480, 90}, 42, kit::kInk);
  // Open: the royal track can be bought; Close: it is.
  auto& buyState = root.Add<GameObjectState>();
  // PassDetailDialog::UpdateUI picks the state, on opening and again after a purchase, just before
  // the page closes.
  buyState.autoHides = {&buy.Host(), &bought};
  buyState.objectMarks = {{ObjectState::Open, {&buy.Host()}, {}}, {ObjectState::Close, {&bought}, {}}};
  logic.buyState = &buyState;
}

void BuildDesDialog(Node& root) {
  auto [dialog, logic, body] = DialogWindow<PassDesDialog>(root, {.title = "tx2313", .frame = kit::Tone::Orange});
  // Each pair is an icon and its text key, shown as one row in this order; a further step needs
  // only another pair.
  const char* lines[][2] = {{"trophy", "tx2301"}, {"key", "tx2302"}, {"crown", "tx2303"}, {"hourglass", "tx2304"}};
  for (auto& line : lines) {
    Node& row = kit::Row(body, 24);
    kit::Icon(row, line[0], 110);
    kit::Caption(row, line[1], {600, 140}, 40);
  }
  kit::Button(body, "ok", {.label = "tx2314", .onClick = kit::Bind(logic, &PassDesDialog::OnContinueClick)});
}

}  // namespace

// The number at the head of each name is the dialog's kNickName, by which its Open asks for it, so
// the two must stay the same.
std::vector<DialogTemplate> PassDialogTemplates() {
  return {{"0006 PassDialog", BuildPassDialog},
          {"0015 PassDetailDialog", BuildDetailDialog},
          {"0016 PassDesDialog", BuildDesDialog}};
}

// The level uses the same builder as the home, so a change to the sales page shows in both scenes.
std::vector<DialogTemplate> PassLevelTemplates() { return {{"0015 PassDetailDialog", BuildDetailDialog}}; }

void AddPassToHome(Node& homeRoot) {
  Node* logicNode = homeRoot.Find("MainSceneLogic");
  if (!logicNode) return;
  auto& logic = logicNode->Add<PassCheckLogic>();
  // The logic joins the list before its icon exists; the icon is linked further down, so a run of
  // the logic belongs after this function.
  if (auto* manager = logicNode->Get<MainSceneLogicManager>()) manager->logics.emplace_back(&logic);
  auto* columns = homeRoot.GetInChildren<ActivityColumns>();
  Node* slot = columns ? columns->AddSlot(ActivityColumns::Side::Right, "pass_slot") : nullptr;
  // Without a slot the logic stays in place with no icon. Its methods test for that, and
  // OnHomeStart is still called, so only the display is lost.
  if (!slot) return;
  // The icon has its own node inside the slot. The logic switches this node on and off and leaves
  // the slot alone.
  Node& iconNode = slot->AddUiChild("pass_icon");
  iconNode.Stretch();
  auto& icon = iconNode.Add<PassActivityUI>();
  kit::ActivityIconParts parts =
      kit::ActivityIcon(iconNode, "pass", "key", kit::Bind(icon, &PassActivityUI::OnClickButton));
  icon.timeText = parts.time;
  // The next tier's key bar sits inside the ring, over the pill.
  Node& shell = *parts.button->Host().Find(UIButton::kShellName);
  Node& barSlot = shell.AddUiChild("bar");
  barSlot.Place({0.5f, 0}, {0, 40}, {88, 20});
  icon.bar = &kit::Bar(barSlot, "pass_bar", {.size = {88, 20}, .tone = kit::Tone::Green});
  Node& badge = kit::Badge(parts.button->Host(), "0");
  icon.numText = badge.GetInChildren<UITexts>(true);
  icon.badge = &badge;
  logic.passActivityUI = &icon;
  // Hidden until PassCheckLogic::OnLogicInit has asked the records, so that a pass still locked
  // does not show.
  iconNode.SetActive(false);
}

}  // namespace larder

// King's treasure's looks: a royal ladder of gift rows under a golden bar with three chests along it.
#include <algorithm>

#include "data/records/offers/ladders/king_treasure_records.h"
#include "engine/canvas/shape.h"
#include "engine/world.h"
#include "liveops/race_home.h"
#include "mainscene/home/home_shell.h"
#include "offers/ladders/king_treasure.h"
#include "offers/ladders/ladders_looks.h"
#include "ui/buttons/ui_button.h"
#include "ui/dialogs/dialog_view.h"
#include "ui/kit/kit.h"
#include "ui/text/ui_text_base.h"

namespace larder {

namespace {

using engine::Node;

// The last chest stands at the bar's right end: the bar leaves room for the chest and its sparkle inside the
// panel.
constexpr float kBarWidth = 690;
// The bar runs from -330 to -330 + 690 = 360 in a panel 900 wide, whose right edge is at 450. The
// last chest's sparkle reaches 360 + 36 + 28 = 424.
constexpr float kBarLeft = -330;

KingTreasureStepPanel& StepRow(Node& parent, KingTreasureDialog& dialog, const KingTreasureStep& step) {
  Node& row = kit::Panel(parent, "row" + std::to_string(step.idx + 1), {860, 170}, kit::kCream, 30);
  auto& panel = row.Add<KingTreasureStepPanel>();
  panel.treasureDialog = &dialog;
  Node& number = row.AddUiChild("number");
  number.Place({0, 0.5f}, {20, 0}, {90, 90});
  number.Add<engine::Shape>(engine::ShapeStyle::Flat(kit::kWoodLight, 45)).raycastTarget = false;
  panel.stepText = &kit::Title(number, "", 44, kit::kInk, {80, 70});
  Node& key = kit::Icon(row, "key", 70);
  key.SetAnchors({0, 0.5f}, {0, 0.5f});
  key.SetAnchoredPosition({160, 0});
  panel.keyImage = &key;
  Node& cells = row.AddUiChild("cells");
  // The 380 here and the spacing of 10 below are the numbers SetupUI sizes the gifts by, so they
  // have to change together.
  cells.Place({0.5f, 0.5f}, {-40, 0}, {380, 140});
  panel.itemLayout = &kit::Row(cells, 10);
  Node& action = row.AddUiChild("action");
  action.Place({1, 0.5f}, {-20, 0}, {250, 130});
  const bool paid = step.pt > 0;
  // The label is a start value that SetupUI replaces with the price on a paid step. This button
  // and the lock's button share one handler, which decides by the record and not by which was
  // tapped.
  panel.button = &kit::Button(action, "step" + std::to_string(step.idx + 1),
                              {.label = "tx2452",
                               .tone = paid ? kit::Tone::Orange : kit::Tone::Green,
                               .size = {240, 116},
                               .onClick = kit::Bind(panel, &KingTreasureStepPanel::OnButtonClick),
                               .pop = false});
  Node& lock = action.AddUiChild("locked");
  lock.Stretch();
  const std::string lockName = "locked" + std::to_string(step.idx + 1);
  // A later paid step already tells its price beside its lock.
  UIButton& lockButton = paid ? kit::Button(lock, lockName,
                                            {.label = " ",
                                             .tone = kit::Tone::Grey,
                                             .size = {240, 116},
                                             .icon = "lock",
                                             .onClick = kit::Bind(panel, &KingTreasureStepPanel::OnButtonClick),
                                             .pop = false})
                              : kit::IconButton(lock, lockName, "lock", kit::Tone::Grey, 100,
                                                kit::Bind(panel, &KingTreasureStepPanel::OnButtonClick));
  lockButton.playPopOnStart = false;
  // The blank label is there to be filled: SetupUI writes the price through purchasePrice, which
  // stays empty on a free row and is then skipped.
  if (paid) panel.purchasePrice = lockButton.Host().GetInChildren<UITexts>(true);
  panel.lockMark = &lock;
  lock.SetActive(false);
  // Comes last because SetupUI fills the number, cells, button and price set above, then applies
  // the lock state, which needs the button and lockMark in place.
  panel.SetupUI(step);
  return panel;
}

void Chest(Node& bar, KingTreasureDialog& dialog, KingTreasureProgress& progress, int step, int count) {
  Node& slot = bar.AddUiChild("chest" + std::to_string(step));
  // A chest stands where the bar's fill ends when it is reached: step 6 of 20 gives -330 + 690 * 6
  // / 20 = -123, and step 20 gives the right end, 360. The max keeps an empty ladder from dividing
  // by zero.
  const float x = kBarLeft + kBarWidth * static_cast<float>(step) / static_cast<float>(std::max(count, 1));
  slot.Place({0.5f, 0.5f}, {x, 70}, {110, 110});
  auto& box = slot.Add<KingTreasureBox>();
  box.step = step;
  box.treasureDialog = &dialog;
  kit::IconButton(slot, "chest" + std::to_string(step), "package", kit::Tone::Orange, 104,
                  kit::Bind(box, &KingTreasureBox::OnButtonClick));
  Node& locked = kit::Icon(slot, "lock", 46);
  locked.SetAnchoredPosition({34, -34});
  box.lockedLook = &locked;
  Node& full = kit::Icon(slot, "sparkles", 56);
  full.SetAnchoredPosition({36, 36});
  box.fullLook = &full;
  Node& open = kit::Icon(slot, "check_mark", 50);
  open.SetAnchoredPosition({34, -34});
  box.openLook = &open;
  Node& label = slot.AddUiChild("count");
  label.Place({0.5f, 0}, {0, -30}, {110, 40});
  kit::Text(label, std::to_string(step), {.size = 30, .color = kit::kInk});
  // Being in this list is what gives a chest its looks: UpdateBox walks it at the start and on
  // each state event.
  progress.boxes.emplace_back(&box);
}

// Lays out the dialog and wires its parts to each other. The rows are not made here but by
// UpdateSetpList, which OnInitUI calls.
void BuildDialog(Node& root) {
  auto [window, logic, body] =
      DialogWindow<KingTreasureDialog>(root, {.title = "tx2450", .size = {980, 0}, .frame = kit::Tone::Orange});
  logic.time = &IconClockText(kit::Countdown(body, "", kit::Tone::Blue, 320));
  kit::Caption(body, "tx2451", {860, 70}, 36);

  // The bar with the key it fills from and the three chests above it.
  Node& head = kit::Panel(body, "ladder", {900, 250}, kit::kCreamDeep, 30);
  Node& key = kit::Icon(head, "key", 90);
  key.SetAnchoredPosition({-400, -50});
  // Sits on the root because a taken row looks for it among its parents. The key and the gifts
  // share one target, the key picture beside the bar.
  auto& animation = root.Add<KingTreasureAnimation>();
  animation.key = &key;
  animation.itemPos = &key;
  Node& barSlot = head.AddUiChild("bar");
  barSlot.Place({0.5f, 0.5f}, {kBarLeft + kBarWidth / 2, -50}, {kBarWidth, 56});
  auto& progress = head.Add<KingTreasureProgress>();
  progress.progress = &kit::Bar(barSlot, "progress", {.size = {kBarWidth, 56}, .tone = kit::Tone::Orange});
  logic.progress = &progress;
  KingTreasureRecords* record = KingRecord();
  const int count = record ? static_cast<int>(record->GetKingTreasureSteps().size()) : 20;
  for (const Tol& chest : KingTreasureRecords::Chests()) Chest(head, logic, progress, chest.sm, count);

  // The chest preview, over the ladder's top.
  Node& preview = kit::Panel(head, "preview", {820, 180}, kit::kCream, 30);
  preview.SetAnchoredPosition({0, -10});
  auto& panel = preview.Add<KingTreasureBoxPanel>();
  Node& cells = preview.AddUiChild("cells");
  cells.Place({0.5f, 0.5f}, {-50, 0}, {680, 150});
  panel.cells = &kit::Row(cells, 10);
  UIButton& hide = kit::IconButton(preview, "preview_close", "check_mark", kit::Tone::Green, 90,
                                   kit::Bind(panel, &KingTreasureBoxPanel::OnClickClose));
  hide.Host().SetAnchors({1, 0.5f}, {1, 0.5f});
  hide.Host().SetAnchoredPosition({-60, 0});
  preview.SetActive(false);
  logic.boxPanel = &panel;

  kit::ScrollParts list = kit::ScrollList(body, "steps", {.size = {900, 900}, .face = kit::kTray, .spacing = 12});
  logic.rowsContent = &list.content;
  // The flying copies hang here and not in a row or the list, so a folding row or a scroll does
  // not carry them along.
  Node& fly = root.AddUiChild("fly");
  fly.Stretch();
  animation.animationLayout = &fly;
}

}  // namespace

void KingTreasureDialog::UpdateSetpList() {
  // Cleared before the early return and before the nodes are destroyed, so no row of the old list
  // is left in `rows`.
  rows.clear();
  KingTreasureRecords* record = KingRecord();
  if (!rowsContent || !record) return;
  GetWorld().DestroyChildren(*rowsContent);
  // StepRow applies the lock state as it builds, so steps already taken come up switched off.
  for (const KingTreasureStep& step : record->GetKingTreasureSteps())
    rows.emplace_back(&StepRow(*rowsContent, *this, step));
}

std::vector<DialogTemplate> KingTreasureDialogs() { return {{"0610 KingTreasureDialog", BuildDialog}}; }

void AddKingTreasureToHome(Node& homeRoot) {
  // The logic has a node of its own, so it is not switched off together with the icon it shows and
  // hides.
  auto& logic = homeRoot.AddUiChild("KingTreasureLogic").Add<KingTreasureLogic>();
  Node* node = HomeIconNode(homeRoot, false, "king_slot", "king_icon");
  // Without a slot the logic has no icon: it still registers the purchases and can start the run,
  // but UpdateIcon returns early, so nothing is shown or queued.
  if (!node) return;
  Node& iconNode = *node;
  auto& icon = iconNode.Add<KingTreasureIcon>();
  UIButton& button =
      RaceIconLook(iconNode, "king", "crown", "", icon.timeText, kit::Bind(icon, &KingTreasureIcon::OnButtonClick));
  icon.redPoint = &RedPoint(button.Host());
  logic.iconObject = &icon;
  // Off until UpdateIcon finds that it should show.
  iconNode.SetActive(false);
}

}  // namespace larder

// The star exchange's looks: a purple stall where counted stars and videos buy the gifts of a short ladder.
#include "data/records/offers/ladders/star_exchange_records.h"
#include "engine/world.h"
#include "liveops/race_home.h"
#include "mainscene/home/home_shell.h"
#include "offers/ladders/ladders_looks.h"
#include "offers/ladders/star_exchange.h"
#include "ui/buttons/ui_button.h"
#include "ui/dialogs/dialog_view.h"
#include "ui/kit/kit.h"
#include "ui/text/ui_text_base.h"

namespace larder {

namespace {

using engine::Node;

// Builds one step as a column holding the row and the arrow under it. The component sits on the
// column, so switching off or shrinking its host takes both away together. Names count from 1: the
// step with `idx` 0 gets "row1", "swap1" and "video1".
StarExchangeStepPanel& StepRow(Node& parent, StarExchangeDialog& dialog, const StarExchangeStep& step) {
  const std::string n = std::to_string(step.idx + 1);
  Node& column = kit::Column(parent, 0);
  Node& row = kit::Panel(column, "row" + n, {860, 180}, kit::kCream, 30);
  auto& panel = column.Add<StarExchangeStepPanel>();
  panel.starExchangeDialog = &dialog;
  Node& cell = row.AddUiChild("cell");
  cell.Place({0, 0.5f}, {24, 0}, {170, 170});
  panel.itemLayout = &kit::Row(cell, 0);
  Node& cost = row.AddUiChild("cost");
  cost.Place({0.5f, 0.5f}, {-60, 0}, {240, 100});
  Node& costRow = kit::Row(cost, 8);
  if (step.IsVideo()) {
    kit::Icon(costRow, "clapper_board", 80);
  } else {
    kit::Icon(costRow, "star", 70);
    // Only a star step has a price text. For a video step `starText` stays null, and UpdateUI then
    // skips it.
    panel.starText = &kit::Text(costRow, "", {.size = 52, .color = kit::kInk, .box = {140, 80}});
  }
  // Both buttons and the lock are built into this one box for every step. UpdateUI and
  // UpdateButtonBlock choose which of them is seen, so a step can change from lock to button
  // without rebuilding the row.
  Node& action = row.AddUiChild("action");
  action.Place({1, 0.5f}, {-24, 0}, {270, 130});
  panel.starButton = &kit::Button(action, "swap" + n,
                                  {.label = "tx2462",
                                   .size = {250, 116},
                                   .onClick = kit::Bind(panel, &StarExchangeStepPanel::OnClickButton),
                                   .pop = false});
  // The row asks for a video itself (with no placement, so no daily cap blocks it) and reports the button with
  // its step's placement when tapped.
  panel.adButton = &kit::Button(action, "video" + n,
                                {.label = "tx2463",
                                 .tone = kit::Tone::Purple,
                                 .size = {250, 116},
                                 .icon = "clapper_board",
                                 .onClick = kit::Bind(panel, &StarExchangeStepPanel::OnClickButton),
                                 .pop = false});
  Node& lock = kit::Panel(action, "locked", {250, 116}, kit::kCreamDeep, 40);
  kit::Icon(lock, "lock", 80);
  panel.lockMark = &lock;
  panel.arrow = &kit::Icon(column, "down_arrow", 50);
  // Must come after the parts are stored in `panel`: UpdateUI passes over null references, so a
  // part assigned later would keep its built look.
  panel.UpdateUI(step);
  return panel;
}

void BuildDialog(Node& root) {
  auto [window, logic, body] =
      DialogWindow<StarExchangeDialog>(root, {.title = "tx2460", .size = {980, 0}, .frame = kit::Tone::Purple});
  Node& top = kit::Row(body, 30);
  logic.time = &IconClockText(kit::Countdown(top, "", kit::Tone::Blue, 300));
  Node& stars = kit::Pill(top, "counted", {.icon = "star", .text = "0", .width = 260});
  // Without an "amount" node in the pill the reference is null, and UpdateStarCount then writes
  // nothing.
  logic.starCount = stars.Find("amount") ? stars.Find("amount")->GetInChildren<UITexts>(true) : nullptr;
  kit::Caption(body, "tx2461", {860, 110}, 36);
  kit::ScrollParts list = kit::ScrollList(body, "steps", {.size = {900, 1000}, .face = kit::kTray, .spacing = 4});
  logic.rowsContent = &list.content;
  // The layer hangs on the root beside the window, not inside the scroll list, so a flying reward
  // is not bound to the list or to the row it left. It is filled last, since its landing point is
  // the star pill built above.
  Node& fly = root.AddUiChild("fly");
  fly.Stretch();
  auto& flights = fly.Add<StarExchangeAnimation>();
  flights.animationLayout = &fly;
  flights.itemPos = &stars;
  logic.starExchangeAnimation = &flights;
}

}  // namespace

// Builds the rows anew from the record's steps. The references are dropped before their nodes are
// destroyed. A row whose `idx` is below the record's step is switched off while it is built, so a
// dialog opened in mid-run begins at the current step.
void StarExchangeDialog::UpdateSetpList() {
  rows.clear();
  StarExchangeRecords* record = StarExchangeRecord();
  if (!rowsContent || !record) return;
  GetWorld().DestroyChildren(*rowsContent);
  for (const StarExchangeStep& step : record->GetStarExchangeSteps()) {
    rows.emplace_back(&StepRow(*rowsContent, *this, step));
  }
  // Nothing follows the last row, so its arrow is hidden. An empty step list has no last row,
  // hence the check.
  if (!rows.empty() && rows.back()) rows.back()->ShowOff();
}

// The template's name begins with the same "0620" that StarExchangeDialog::Open passes as its
// nickname; the two must stay in step.
std::vector<DialogTemplate> StarExchangeDialogs() { return {{"0620 StarExchangeDialog", BuildDialog}}; }

// The logic is added even when the right column has no free slot. Its `iconObject` then stays
// null: OnStart still unlocks and starts the run, but UpdateIcon returns before it shows or queues
// anything.
void AddStarExchangeToHome(Node& homeRoot) {
  auto& logic = homeRoot.AddUiChild("StarExchangeLogic").Add<StarExchangeLogic>();
  Node* node = HomeIconNode(homeRoot, false, "star_exchange_slot", "star_exchange_icon");
  if (!node) return;
  Node& iconNode = *node;
  auto& icon = iconNode.Add<StarExchangeIcon>();
  UIButton& button = RaceIconLook(iconNode, "star_exchange", "shopping_bags", "", icon.timeText,
                                  kit::Bind(icon, &StarExchangeIcon::OnButtonClick));
  icon.redPoint = &RedPoint(button.Host());
  logic.iconObject = &icon;
  // Hidden until UpdateIcon finds the exchange unlocked and its run on.
  iconNode.SetActive(false);
}

}  // namespace larder

// The piggy bank's looks: a pink pig with its gold, a bar to the cap, the two thresholds and the buy button.
#include "engine/canvas/layout.h"
#include "liveops/race_home.h"
#include "mainscene/home/home_shell.h"
#include "offers/wins/piggy_bank.h"
#include "ui/buttons/ui_button.h"
#include "ui/dialogs/dialog_view.h"
#include "ui/kit/kit.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

using engine::Node;

// Builds the window and hands its parts to the dialog's fields. The "0", the "0/0" and the empty
// captions are only placeholders, which OnInitUI and UpdateUI replace.
void BuildPiggyBankDialog(Node& root) {
  auto [dialog, logic, body] =
      DialogWindow<PiggyBankStartDialog>(root, {.title = "tx2357", .size = {900, 0}, .frame = kit::Tone::Orange});
  Node& hero = kit::Spacer(body, {780, 300});
  kit::Icon(hero, "pig", 260);
  Node& bag = kit::Icon(hero, "money_bag", 120);
  bag.SetAnchoredPosition({220, -80});
  Node& amount = kit::Row(body, 12);
  kit::Icon(amount, "coin", 90);
  logic.goldText = &kit::Title(kit::Spacer(amount, {300, 100}), "0", 84, kit::kInk);
  logic.progress = &kit::Bar(body, "progress", {.size = {740, 80}, .tone = kit::Tone::Orange, .text = "0/0"});
  Node& marks = kit::Row(body, 20);
  logic.buyableText = &kit::Caption(marks, "", {360, 90}, 36);
  logic.capText = &kit::Caption(marks, "", {360, 90}, 36);
  kit::Caption(body, "tx2358", {780, 100}, 38);
  Node& clock = kit::Countdown(body, "", kit::Tone::Red, 340);
  logic.timeCounter = clock.Find("text")->GetInChildren<UITexts>(true);
  logic.timeCounterObject = &clock;
  // Starts hidden, so the dialog's ticks do nothing until UpdateUI finds a full bank waiting for
  // its buyer.
  clock.SetActive(false);
  UIButton& buy = kit::Button(body, "ok",
                              {.label = "$ 2.99",
                               .tone = kit::Tone::Orange,
                               .onClick = kit::Bind(logic, &PiggyBankStartDialog::OnButtonJoinClick)});
  logic.buttonObject = &buy.Host();
  // This is the label inside the button, so the store's price replaces the authored one on the
  // button itself.
  logic.priceText = buy.Host().GetInChildren<UITexts>();
  logic.fillHint = &kit::Caption(body, "tx2361", {780, 110}, 40, kit::kInk).Host();
}

}  // namespace

std::vector<DialogTemplate> PiggyBankDialogs() { return {{"0660 PiggyBankStartDialog", BuildPiggyBankDialog}}; }

void AddPiggyBankToHome(Node& homeRoot) {
  auto& logic = homeRoot.AddUiChild("PiggyBankMainSceneLogic").Add<PiggyBankMainSceneLogic>();
  auto placed =
      PlaceRaceIcon<PiggyBankMainSceneIcon>(homeRoot, ActivityColumns::Side::Left, "piggy", "piggy_bank", "pig");
  // Without an icon the logic keeps an empty iconObject, which it tests before each use.
  if (!placed.icon) return;
  // The pill under the pig tells the gold held, or the time a full bank waits.
  placed.icon->activityTimeText = placed.time;
  if (placed.time) placed.time->SetText("0");
  // One label serves both fields: OnUpdateIconState shows either the countdown or the gold in it,
  // depending on isFull.
  placed.icon->goldCount = placed.icon->activityTimeText;
  logic.iconObject = placed.icon;
}

void BuildPiggyBankSucceedIcon(Node& pig) {
  Node* window = pig.Parent();
  if (!window) return;
  auto& widget = pig.Add<PiggyBankSucceedIcon>();
  Node& tag = kit::Panel(pig, "gold", {150, 48}, kit::kInk, 24);
  tag.SetAnchors({0.5f, 0}, {0.5f, 0});
  tag.SetAnchoredPosition({0, -10});
  widget.goldCount = &kit::Title(tag, "0", 32, kit::kInk, {144, 44});
  // The coins leave from the middle of the win screen.
  Node& start = window->AddUiChild("piggy_coins_from");
  // Keeps the window's layout from moving this marker away from the centre.
  start.Add<engine::LayoutElement>().ignoreLayout = true;
  start.Place({0.5f, 0.5f}, {0, 0}, {10, 10});
  widget.goldStartPos = &start;
  widget.goldEndPos = &pig;
  // The coins become children of the window, not of the pig, so the pig's bump when the first coin
  // lands does not scale those still flying.
  widget.animationFolder = window;
}

}  // namespace larder

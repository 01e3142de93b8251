/*
 * Asks a player who wants to leave a running level to confirm, showing first the items and then
 * the win streak that leaving would cost. The dialog takes the keys and stars from its parameters
 * or counts them itself, hands them to the first page, and lets UpdateUI decide which page stands
 * in view. When both pages have something to show, the first press on quit slides to the streak
 * and the second one leaves; otherwise the first press leaves. Leaving closes the dialogs, charges
 * the life, reports the loss and goes to the main scene.
 */
#include "level_ui/dialogs/pause/interrupt_dialog.h"

#include <algorithm>
#include <string>

#include "data/records/offers/pass/pass_records.h"
#include "data/records/record_mgr.h"
#include "engine/anim/node_tweens.h"
#include "engine/canvas/graphic.h"
#include "engine/world.h"
#include "framework/scenes/scene_names.h"
#include "gameplay/boosters/ui_game_item_logic.h"
#include "gameplay/level/game_logic.h"
#include "gameplay/level/game_running_data.h"
#include "level_ui/dialogs/flow_common.h"
#include "level_ui/dialogs/flow_views.h"
#include "level_ui/dialogs/ports.h"
#include "ui/dialogs/dialog_view.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/kit/kit.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

// Both pages slide with this one duration, so the one going out and the one coming in move
// together.
constexpr float kMoveSeconds = 1;

void Show(const engine::Ref<engine::Node>& node, bool on) {
  if (node) node->SetActive(on);
}

void SetX(engine::Node& node, float x) { node.SetAnchoredPosition({x, node.AnchoredPosition().y}); }

// Moves along x alone and keeps the node's height. The tween is returned so that a caller can
// chain a step onto its end.
engine::Tween MoveTo(engine::Node& node, float x) {
  engine::Tween tween = engine::TweenAnchored(node, {x, node.AnchoredPosition().y}, kMoveSeconds);
  tween.SetEase(engine::Ease::OutSine);
  return tween;
}

// Without records the streak counts as 0, which also makes the streak page report that it has
// nothing to show.
int StreakWins() {
  RecordMgr* records = RecordMgr::Ins();
  return records ? records->levelRecords->victorycount_streak : 0;
}

}  // namespace

// InterruptItem1

void InterruptItem1::SetUpData(bool unlimited, int keys, int stars) {
  // Stores the values and draws nothing; UpdateUI must run afterwards for them to appear.
  unlimitpower = unlimited;
  keynum = keys;
  starnum = stars;
}

// Lines with nothing to lose are hidden. With limited lives, 1 key and 0 stars, the key and the
// life both read "-1" and the star line is off.
void InterruptItem1::UpdateUI() {
  Show(keyNode, keynum > 0);
  Show(powerNode, !unlimitpower);
  Show(starNode, starnum > 0);
  if (keynumText) keynumText->SetText("-" + std::to_string(keynum));
  if (powernumText) powernumText->SetText("-1");
  if (starnumText) starnumText->SetText("-" + std::to_string(starnum));
}

void InterruptItem1::PlayMoveInAction() { MoveTo(Host(), 0); }
void InterruptItem1::PlayMoveOutAction() { MoveTo(Host(), -kInterruptAside); }

// InterruptItem2

bool InterruptItem2::NeedShow() const { return StreakWins() > 0; }

// The bar's fill for the current streak, capped at three wins and at the length of the list. Two
// wins read entry 1; five wins with three entries read entry 2. The early return keeps the index
// from becoming -1.
float InterruptItem2::BarValue() const {
  const int wins = StreakWins();
  if (wins <= 0 || attriValList.empty()) return 0;
  return attriValList[static_cast<size_t>(std::min({wins, 3, static_cast<int>(attriValList.size())}) - 1)];
}

void InterruptItem2::UpdateUI() {
  RecordMgr* records = RecordMgr::Ins();
  const std::vector<int> seconds = records ? records->levelRecords->GetAddTimeAttrList() : std::vector<int>{};
  // Stops at the shorter of the two lists. Without records there are no seconds, so the labels
  // keep the text they had.
  for (size_t i = 0; i < attriTextList.size() && i < seconds.size(); ++i) {
    if (attriTextList[i]) attriTextList[i]->SetTranslateFormat("tx0809", seconds[i]);
  }
  if (progressui) kit::SetBar(*progressui, BarValue());
}

void InterruptItem2::PlayMoveInAction() {
  // The slide lasts a second and the dialog may close meanwhile, so the callback holds a reference
  // and tests it. The drain waits for the page to arrive. When UpdateUI puts this page in view
  // directly, nothing slides and no drain starts.
  engine::Ref<InterruptItem2> self(this);
  MoveTo(Host(), 0).OnComplete([self] {
    if (self) self->PlayProgressAction();
  });
}

void InterruptItem2::PlayMoveOutAction() { MoveTo(Host(), -kInterruptAside); }

// The streak's bar drains to nothing on real time, whatever the game's clock does.
void InterruptItem2::PlayProgressAction() {
  if (!progressui) return;
  engine::Ref<engine::Node> bar = progressui;
  const float from = BarValue();
  // The tween's getter and setter need a common value that outlives this function; each lambda
  // shares ownership of it.
  auto value = std::make_shared<float>(from);
  // TweenAlpha serves here as a plain number tween: it runs from BarValue to 0 in 0.8 seconds, and
  // the setter passes each step to the bar.
  engine::TweenAlpha(
      *this, [value] { return *value; },
      [bar, value](float v) {
        *value = v;
        if (bar) kit::SetBar(*bar, v);
      },
      0, 0.8f)
      .SetUnscaled();
}

// InterruptDialog

InterruptDialog* InterruptDialog::Open(int keys, int stars) {
  // The order and type matter: OnInitParam reads keys at index 0 and stars at index 1, both as
  // int.
  return UIDialogMgr::Open<InterruptDialog>(kNickName, {keys, stars});
}

InterruptDialog* InterruptDialog::Open() { return Open(KeysAtStake(), StarsAtStake()); }

int InterruptDialog::KeysAtStake() {
  // A won level brings the pass one key, on every day but its last.
  RecordMgr* records = RecordMgr::Ins();
  return records && records->passRecords->IsUnlock() && !records->passRecords->IsLastDay() ? 1 : 0;
}

int InterruptDialog::StarsAtStake() {
  GameRunningData* running = GameRunningData::Ins();
  return running ? running->starRealCount : 0;
}

void InterruptDialog::OnInitParam(const UiParams& uiParams) {
  // Opened by its nickname alone, it counts what this level has at stake itself.
  const int* keys = ParamAt<int>(uiParams, 0);
  const int* stars = ParamAt<int>(uiParams, 1);
  // The pointer is tested, not the number, so a 0 that was passed in stays 0 and is not counted
  // again.
  keynum = keys ? *keys : KeysAtStake();
  starnum = stars ? *stars : StarsAtStake();
  // Each opening starts with the first press still to come.
  quitcount = 0;
}

void InterruptDialog::OnInitUI() {
  // The first page needs its numbers before UpdateUI, which both asks whether it has something to
  // show and writes its labels.
  if (interruptItem1) interruptItem1->SetUpData(GlobalParamLogic::isunlimitPowerEnter, keynum, starnum);
  PlayBtnPop(0.3f);
  UpdateUI();
}

bool InterruptDialog::NeedShow() const {
  return (interruptItem1 && interruptItem1->NeedShow()) || (interruptItem2 && interruptItem2->NeedShow());
}

// With both pages in use, the streak page waits to the right at kInterruptAside. If just one is
// needed it stands at 0 and the other is parked at the left. If neither is, both stay where they
// were.
void InterruptDialog::UpdateUI() {
  if (!interruptItem1 || !interruptItem2) return;
  const bool one = interruptItem1->NeedShow(), two = interruptItem2->NeedShow();
  if (one) {
    SetX(interruptItem1->Host(), 0);
    SetX(interruptItem2->Host(), two ? kInterruptAside : -kInterruptAside);
  } else if (two) {
    SetX(interruptItem1->Host(), -kInterruptAside);
    SetX(interruptItem2->Host(), 0);
  }
  interruptItem1->UpdateUI();
  interruptItem2->UpdateUI();
}

void InterruptDialog::PlayBtnPop(float delay) {
  float at = delay;
  for (const engine::Ref<engine::Node>& button : {quitBtn, resumeBtn}) {
    if (!button) continue;
    // Scaled to nothing at once, so the button stays out of sight during its delay.
    button->SetLocalScale(glm::vec3(0));
    engine::TweenScale(*button, 1, 0.6f).SetEase(engine::Ease::OutBounce).SetDelay(at);
    at += 0.2f;
  }
}

void InterruptDialog::OnQuitClick() {
  // Asked again at each press; quitcount tells the first press from the one that really leaves.
  const bool both = interruptItem1 && interruptItem2 && interruptItem1->NeedShow() && interruptItem2->NeedShow();
  if (both && quitcount == 0) {
    interruptItem1->PlayMoveOutAction();
    interruptItem2->PlayMoveInAction();
    // The buttons pop again with a longer delay, while the pages are still sliding.
    PlayBtnPop(0.6f);
    ++quitcount;
    return;
  }
  // Leaving costs what the first page listed: a life (unless unlimited time runs), and with it the streak; the
  // loss is recorded once.
  engine::World& world = GetWorld();
  CloseDialog();
  // The same flag hides the life line on the first page, so the page and the charge agree.
  if (!GlobalParamLogic::isunlimitPowerEnter) SpendOneLife(world);
  CloseEveryDialog();
  if (GameLogic* logic = GameLogic::Ins()) logic->OnGameLostAction();
  GoToScene(world, kMainScene);
}

void BuildInterruptDialog(engine::Node& root) {
  auto [dialog, logic, body] =
      DialogWindow<InterruptDialog>(root, {.title = "tx0825", .size = {880, 0}, .frame = kit::Tone::Red});
  // The two pages side by side in a masked stage; the one in view stands at x 0.
  engine::Node& stage = kit::Spacer(body, {780, 400});
  // Clips whatever lies outside the 780 by 400 stage, so a page slides in and out at its edges.
  stage.Add<engine::RectMask>();

  engine::Node& first = stage.AddUiChild("page1");
  first.Place({0.5f, 0.5f}, {0, 0}, {780, 400});
  auto& item1 = first.Add<InterruptItem1>();
  kit::Caption(first, "tx0826", {760, 70}, 46, kit::kInk).Host().SetAnchoredPosition({0, 150});
  engine::Node& cells = first.AddUiChild("cells");
  cells.Place({0.5f, 0.5f}, {0, -40}, {780, 240});
  engine::Node& row = kit::Row(cells, 30);
  const LostLine keys = LostItemLine(row, "keys", "key");
  const LostLine life = LostItemLine(row, "life", "heart");
  const LostLine stars = LostItemLine(row, "stars", "star");
  item1.keyNode = keys.node;
  item1.keynumText = keys.text;
  item1.powerNode = life.node;
  item1.powernumText = life.text;
  item1.starNode = stars.node;
  item1.starnumText = stars.text;
  logic.interruptItem1 = &item1;

  engine::Node& second = stage.AddUiChild("page2");
  // Starts beside the first page; UpdateUI sets the real position when the dialog opens.
  second.Place({0.5f, 0.5f}, {kInterruptAside, 0}, {780, 400});
  auto& item2 = second.Add<InterruptItem2>();
  UITexts& streakLine = kit::Caption(second, "tx0530", {760, 110}, 42, kit::kInk);
  streakLine.Mesh()->Style().wrap = true;
  streakLine.Host().SetAnchoredPosition({0, 140});
  engine::Node& steps = second.AddUiChild("steps");
  steps.Place({0.5f, 0.5f}, {0, -30}, {760, 150});
  engine::Node& stepRow = kit::Row(steps, 30);
  // Three cells, numbered 1 to 3, matching the cap of three wins in BarValue.
  for (int i = 0; i < 3; ++i) item2.attriTextList.emplace_back(&StreakStepCell(stepRow, i + 1, 150));
  engine::Node& barBox = second.AddUiChild("bar");
  barBox.Place({0.5f, 0}, {0, 40}, {640, 44});
  item2.progressui =
      &kit::Bar(barBox, "streak_bar", {.size = {620, 44}, .tone = kit::Tone::Orange, .value = 1, .text = " "});
  logic.interruptItem2 = &item2;

  engine::Node& buttons = kit::Row(body, 30);
  // The row is 750 wide (330, a gap of 30, then 390), within the stage's 780. The dialog keeps the
  // nodes rather than the buttons, since PlayBtnPop scales nodes.
  logic.quitBtn = &kit::Button(buttons, "quit",
                               {.label = "tx0830",
                                .tone = kit::Tone::Red,
                                .size = {330, 140},
                                .onClick = kit::Bind(logic, &InterruptDialog::OnQuitClick),
                                .pop = false})
                       .Host();
  logic.resumeBtn = &kit::Button(buttons, "resume",
                                 {.label = "tx0828",
                                  .size = {390, 140},
                                  .onClick = kit::Bind(logic, &InterruptDialog::OnResumeClick),
                                  .pop = false})
                         .Host();
}

}  // namespace larder

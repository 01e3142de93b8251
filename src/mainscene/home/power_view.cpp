// The lives dialog's looks.
#include "engine/canvas/shape.h"
#include "mainscene/home/power_dialog.h"
#include "ui/dialogs/dialog_view.h"
#include "ui/kit/kit.h"
#include "ui/text/ui_text_base.h"

namespace larder {

// Builds the dialog's nodes and stores in the PowerDialog component the texts and state nodes that
// its update methods write to. The figures given here are placeholders until OnInitUI runs.
void BuildPowerDialog(engine::Node& root) {
  auto [dialog, logic, body] = DialogWindow<PowerDialog>(root, {.title = "tx0600", .size = {880, 0}});

  // The big heart with the lives held.
  engine::Node& heart = kit::Spacer(body, {300, 260});
  kit::Icon(heart, "heart", 260);
  engine::Node& count = heart.AddUiChild("count");
  count.Place({0.5f, 0.5f}, {0, 6}, {200, 110});
  logic.powerText = &kit::Title(count, "0", 96, kit::kInk);

  logic.stateText = &kit::Caption(body, "tx0611", {780, 70}, 42);

  // 0: full; 1: refilling, with the countdown and both refills; 2: unlimited lives.
  engine::Node& full = kit::Spacer(body, {780, 120});
  kit::Icon(full, "check_mark", 110);
  // The clock, both refill buttons and the day's count are children of this column, so switching
  // one node shows or hides them together.
  engine::Node& refilling = kit::Column(body, 24);
  engine::Node& clock = kit::Row(refilling, 16);
  kit::Caption(clock, "tx0601", {360, 60}, 40);
  engine::Node& timeBox = kit::Panel(clock, "time", {220, 80}, kit::kTray, 30);
  logic.timeText = &kit::Title(timeBox, "00:00", 50, kit::kInk);
  kit::Caption(refilling, "tx0602", {700, 56}, 38);
  UIButton& refill =
      kit::PriceButton(refilling, "ok", 0, kit::Bind(logic, &PowerDialog::OnAddPower_GoldClick), {440, 140});
  // The button is built with price 0. Its own text is kept, so that UpdateUI can write the
  // configured price into it.
  logic.goldcostText = refill.Host().GetInChildren<UITexts>();
  kit::VideoButton(refilling, "video",
                   {.label = "tx0603",
                    .placement = PowerDialog::kPlacement,
                    .onClick = kit::Bind(logic, &PowerDialog::OnAddPower_AdClick),
                    .size = {440, 120}});
  engine::Node& today = kit::Row(refilling, 12);
  kit::Caption(today, "tx0604", {420, 50}, 34);
  logic.todayTime = &kit::Caption(today, "0/5", {120, 50}, 36, kit::kInk);
  engine::Node& unlimited = kit::Spacer(body, {780, 140});
  kit::Icon(unlimited, "sparkling_heart", 130);
  // The order must match the numbers from LivesState, since ShowState uses them as indices. With
  // the first two swapped, a player with full lives would be offered the refills.
  logic.fullState = {&full, &refilling, &unlimited};
}

}  // namespace larder

/*
 * Builds the pause window, wires its sound switches and carries out quitting. The builder fills
 * the switch references and binds both buttons to the logic, and OnInitUI then connects the
 * switches and shows their state. Quitting closes the window first and goes one of two ways: into
 * the loss pages, or, when none opens, home through the level's loss action.
 */
#include "level_ui/dialogs/pause/pause_dialog.h"

#include "framework/scenes/scene_names.h"
#include "gameplay/level/game_logic.h"
#include "level_ui/dialogs/flow_common.h"
#include "level_ui/dialogs/loss/loss_dialogs.h"
#include "level_ui/dialogs/ports.h"
#include "ui/dialogs/dialog_view.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/kit/kit.h"
#include "ui/settings/sound_switches.h"
#include "ui/widgets/ui_switch.h"

namespace larder {

PauseDialog* PauseDialog::Open() { return UIDialogMgr::Open<PauseDialog>(kNickName); }

void PauseDialog::OnInitUI() {
  ConnectSoundSwitches(musicSwitch.Get(), soundSwitch.Get(), shockSwitch.Get());
  UpdateUI();
}

void PauseDialog::UpdateUI() { ShowSoundSwitches(musicSwitch.Get(), soundSwitch.Get(), shockSwitch.Get()); }

void PauseDialog::OnQuitClick() {
  // Taken before CloseDialog, so the steps below work from the world and not from a dialog that is
  // already closing.
  engine::World& world = GetWorld();
  CloseDialog();
  // A true answer means a loss page has opened and carries on from here, so the lines below must
  // not run as well.
  if (OpenFirstLossPage(world, {})) return;
  // Nothing at stake: home without a life spent or a result sent; the loss is still recorded once (the
  // level's loss action tells the races).
  CloseEveryDialog();
  if (GameLogic* logic = GameLogic::Ins()) logic->OnGameLostAction();
  GoToScene(world, kMainScene);
}

void BuildPauseDialog(engine::Node& root) {
  auto [dialog, logic, body] = DialogWindow<PauseDialog>(root, {.title = "tx0835", .size = {860, 0}}, false);
  logic.musicSwitch = &kit::SwitchRow(body, "music", "musical_note", "tx0301", 760);
  logic.soundSwitch = &kit::SwitchRow(body, "sound", "speaker", "tx0302", 760);
  logic.shockSwitch = &kit::SwitchRow(body, "vibration", "vibration_mode", "tx0303", 760);
  kit::Button(body, "resume",
              {.label = "tx0836", .size = {520, 160}, .onClick = kit::Bind(logic, &PauseDialog::OnResumeClick)});
  kit::Button(body, "quit",
              {.label = "tx0837",
               .tone = kit::Tone::Red,
               .size = {420, 130},
               .onClick = kit::Bind(logic, &PauseDialog::OnQuitClick)});
}

}  // namespace larder

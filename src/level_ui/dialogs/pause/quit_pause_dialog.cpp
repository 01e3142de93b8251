/*
 * Runs a two-part screen in one window: a settings part and a quit part, built together as columns
 * of the same body and shown one at a time. OnInitUI starts on the settings, and ShowQuitPart
 * swaps the two. The costs are read from the running level on init, not when the parts are
 * swapped. Both leave buttons spend one life; they differ in where they lead, one home, the other
 * to the failure dialog while a life remains.
 */
#include "level_ui/dialogs/pause/quit_pause_dialog.h"

#include <string>

#include "data/config/level/lv_config.h"
#include "data/records/record_mgr.h"
#include "engine/canvas/image.h"
#include "engine/world.h"
#include "framework/scenes/scene_names.h"
#include "gameplay/level/game_running_data.h"
#include "level_ui/dialogs/flow_common.h"
#include "level_ui/dialogs/flow_views.h"
#include "level_ui/dialogs/loss/loss_dialogs.h"
#include "ui/dialogs/dialog_view.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/kit/kit.h"
#include "ui/settings/sound_switches.h"
#include "ui/text/ui_text_base.h"
#include "ui/widgets/ui_switch.h"

namespace larder {

// UIQuitGameDialog

void UIQuitGameDialog::SetupLost() {
  // The level's data may be absent: both counts then read 0 and the goods picture is hidden.
  GameRunningData* running = GameRunningData::Ins();
  if (lostLife) lostLife->SetText("-1");
  if (lostCollects) lostCollects->SetText(std::to_string(running ? running->collectCount : 0));
  if (lostStar) lostStar->SetText(std::to_string(running ? running->starCount : 0));
  if (!collectImage) return;
  GridItem* kind = running ? running->GetCollectItem() : nullptr;
  const bool shown = kind && !kind->na.empty();
  collectImage->SetActive(shown);
  if (!shown) return;
  if (auto* image = collectImage->GetInChildren<engine::Image>(true)) image->SetSprite(kind->na);
}

void UIQuitGameDialog::BackToMain() {
  engine::World& world = GetWorld();
  SpendOneLife(world);
  CloseEveryDialog();
  GoToScene(world, kMainScene);
}

// UIQuitPauseDialog

UIQuitPauseDialog* UIQuitPauseDialog::Open() { return UIDialogMgr::Open<UIQuitPauseDialog>(kNickName); }

void UIQuitPauseDialog::OnInitUI() {
  ConnectSoundSwitches(musicSwitch.Get(), soundSwitch.Get(), shockSwitch.Get());
  ShowSoundSwitches(musicSwitch.Get(), soundSwitch.Get(), shockSwitch.Get());
  // Filled in ahead of time, since ShowQuitPart only swaps the parts. Without a running level the
  // lines keep the text they were built with.
  if (quitGameDialog && GameRunningData::Ins()) quitGameDialog->SetupLost();
  if (settingDialog) settingDialog->SetActive(true);
  // This reference is to a component, so its part is switched through the host node; settingDialog
  // is the node itself.
  if (quitGameDialog) quitGameDialog->Host().SetActive(false);
}

void UIQuitPauseDialog::ShowQuitPart() {
  if (settingDialog) settingDialog->SetActive(false);
  if (quitGameDialog) quitGameDialog->Host().SetActive(true);
}

void UIQuitPauseDialog::OnClickQuitGameButton() {
  engine::World& world = GetWorld();
  CloseDialog();
  SpendOneLife(world);
  RecordMgr* records = RecordMgr::Ins();
  // Asked after the life is spent, so it is about what remains: a player who spends the last of
  // one life goes home, while one who had two still has a life and gets the failure dialog.
  // Missing records also lead home.
  if (records && records->lifeRecords->HasLife(1)) {
    FailDialog::Open();
  } else {
    GoToScene(world, kMainScene);
  }
}

void BuildQuitPauseDialog(engine::Node& root) {
  auto [dialog, logic, body] = DialogWindow<UIQuitPauseDialog>(root, {.title = "tx0835", .size = {880, 0}});

  engine::Node& settings = kit::Column(body, 24);
  settings.SetName("settings");
  logic.musicSwitch = &kit::SwitchRow(settings, "music", "musical_note", "tx0301", 760);
  logic.soundSwitch = &kit::SwitchRow(settings, "sound", "speaker", "tx0302", 760);
  logic.shockSwitch = &kit::SwitchRow(settings, "vibration", "vibration_mode", "tx0303", 760);
  kit::Button(settings, "resume",
              {.label = "tx0836", .size = {520, 160}, .onClick = kit::Bind(logic, &UIQuitPauseDialog::CloseDialog)});
  kit::Button(settings, "quit",
              {.label = "tx0837",
               .tone = kit::Tone::Red,
               .size = {420, 130},
               .onClick = kit::Bind(logic, &UIQuitPauseDialog::ShowQuitPart)});
  logic.settingDialog = &settings;

  engine::Node& quit = kit::Column(body, 26);
  quit.SetName("quit_part");
  auto& part = quit.Add<UIQuitGameDialog>();
  kit::Caption(quit, "tx0826", {780, 70}, 46, kit::kInk);
  engine::Node& lines = kit::Row(quit, 30);
  part.lostLife = LostItemLine(lines, "life", "heart").text;
  const LostLine collect = LostItemLine(lines, "collect", "strawberry");
  part.lostCollects = collect.text;
  part.collectImage = collect.node;
  part.lostStar = LostItemLine(lines, "stars", "star").text;
  engine::Node& buttons = kit::Row(quit, 30);
  kit::Button(buttons, "leave",
              {.label = "tx0830",
               .tone = kit::Tone::Red,
               .size = {330, 140},
               .onClick = kit::Bind(logic, &UIQuitPauseDialog::OnClickQuitGameButton),
               .pop = false});
  kit::Button(buttons, "home",
              {.label = "tx0824",
               .tone = kit::Tone::Blue,
               .size = {330, 140},
               .icon = "house",
               .onClick = kit::Bind(part, &UIQuitGameDialog::BackToMain),
               .pop = false});
  logic.quitGameDialog = &part;
  // Starts hidden, so the window holds one visible part even before OnInitUI sets the same state.
  quit.SetActive(false);
}

}  // namespace larder

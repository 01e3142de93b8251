/*
 * Lists the dialog builders that the scenes take, and forwards the level's requests to the dialog
 * manager and the dialog classes. LevelFlow puts itself into the world's gameplay ports when it is
 * created and withdraws when it is destroyed, so the level needs no direct knowledge of any
 * dialog.
 */
#include "level_ui/dialogs/level_flow.h"

#include "level_ui/dialogs/loss/loss_dialogs.h"
#include "level_ui/dialogs/pause/interrupt_dialog.h"
#include "level_ui/dialogs/pause/pause_dialog.h"
#include "level_ui/dialogs/pause/quit_pause_dialog.h"
#include "level_ui/dialogs/ports.h"
#include "level_ui/dialogs/start/lv_start_dialog.h"
#include "level_ui/dialogs/win/win_dialogs.h"
#include "level_ui/hud/buy_prop_dialog.h"

namespace larder {

std::vector<DialogTemplate> LevelStartDialogs() {
  return {{"0008 LvStartDialog", BuildLvStartDialog},
          {"0013 LvStartNoStreakDialog", BuildLvStartNoStreakDialog},
          {"0040 WinningStreakDetailDialog", BuildWinningStreakDetailDialog}};
}

std::vector<DialogTemplate> LevelFlowDialogs() {
  std::vector<DialogTemplate> list = LevelStartDialogs();
  list.push_back({"0020 PauseDialog", BuildPauseDialog});
  list.push_back({"0021 UILostItemDialog", BuildLostItemDialog});
  list.push_back({"0022 UILostWinRecordDialog", BuildLostWinRecordDialog});
  list.push_back({"0023 InterruptDialog", BuildInterruptDialog});
  list.push_back({"0024 UIQuitPauseDialog", BuildQuitPauseDialog});
  list.push_back({"0025 FailTipDialog", BuildFailTipDialog});
  list.push_back({"0026 FailDialog", BuildFailDialog});
  list.push_back({"0030 SuccessDialog", BuildSuccessDialog});
  list.push_back({"0031 SuccessEffectDialog", BuildSuccessEffectDialog});
  return list;
}

// The component belongs to its node, so the handle's deleter does nothing; the handle exists only
// to give the weak port something that can expire.
void LevelFlow::OnCreate() {
  // The ports hold it weakly: once it goes they read as unconnected.
  handle_ = std::shared_ptr<LevelFlow>(this, [](LevelFlow*) {});
  GameplayPorts::Of(GetWorld()).flow = handle_;
}

// Dropping the handle makes the port expire. A pointer locked from the port does not prolong the
// component's life, so callers should lock it for one call and not keep it.
void LevelFlow::OnDestroy() { handle_.reset(); }

bool LevelFlow::HasDialogs() {
  UIDialogMgr* dialogs = UIDialogMgr::Ins();
  return dialogs && dialogs->HasDialogs();
}

void LevelFlow::CloseAllDialogs() {
  if (UIDialogMgr* dialogs = UIDialogMgr::Ins()) dialogs->CloseAllDialog();
}

// This does not promise an offer: with the booster still locked, FailTipDialog::Open goes to the
// failure dialog instead.
void LevelFlow::OpenFailTip(FailReason reason) { FailTipDialog::Open(reason); }

void LevelFlow::OpenSuccessEffect() { SuccessEffectDialog::Open(); }

void LevelFlow::OpenBuyProp(std::string toolId, std::function<void()> onComplete) {
  BuyPropDialog::OpenBuyItem(toolId, std::move(onComplete));
}

// The flow gets a child node of its own, so it goes when the scene root's tree goes.
LevelFlow& AddLevelFlow(engine::Node& sceneRoot) { return sceneRoot.AddChild("LevelFlow").Add<LevelFlow>(); }

}  // namespace larder

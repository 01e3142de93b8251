/*
 * Carries out a dialog's presentation: it names the animator states, hides and pops the buttons,
 * and runs the close. Buttons are first hidden by OnInitPopButton and later revealed one after
 * another by the routine OnPopButton starts. Lifecycle calls are passed on to the UIDialogAdapter
 * on the same node, if there is one. CloseDialog runs foreign code at several points, so it holds
 * Refs to the dialog and its adapter throughout.
 */
#include "ui/dialogs/ui_dialog.h"

#include "engine/routine.h"
#include "engine/world.h"
#include "ui/buttons/ui_button.h"
#include "ui/dialogs/ui_dialog_adapter.h"
#include "ui/dialogs/ui_dialog_background.h"
#include "ui/dialogs/ui_dialog_mgr.h"

namespace larder {
namespace {

// The dialog and the size of its list are checked again on every turn, because either can change
// during the wait.
engine::Routine PopButtons(engine::Ref<UIDialog> dialog, float delay) {
  for (size_t i = 0; dialog && i < dialog->buttons.size(); ++i) {
    if (UIButton* button = dialog->buttons[i].Get(); button && button->supportAutoPop) {
      if (button->playPopActive) button->Host().SetActive(true);
      button->PlayPopAnimation();
    }
    const auto& overrides = dialog->popButtonOverrides;
    // Overrides match buttons by index: with overrides {0.5} and a delay of 0.1, the first entry
    // waits 0.5 s and the rest 0.1 s. Entries that are null or do not support the pop still take
    // their wait.
    co_await engine::RealSeconds(i < overrides.size() ? overrides[i] : delay);
  }
}

}  // namespace

const char* UIDialog::OpenState(AnimationType type) {
  switch (type) {
    case AnimationType::None:
      return "";
    case AnimationType::Up:
      return "对话框上部进入";
    case AnimationType::Center:
      return "对话框居中进入";
    case AnimationType::Down:
      return "对话框底部进入";
    case AnimationType::Fade:
      return "对话框渐入";
    case AnimationType::ColorFade:
      return "对话框透明度渐入";
    case AnimationType::Dark_Up:
      return "深色宝箱对话框上部进入";
    case AnimationType::Dark_Center:
      return "深色对话框居中进入";
    case AnimationType::Dark_Down:
      return "深色对话框底部进入";
    case AnimationType::Dark_Fade:
      return "深色对话框渐入";
  }
  // Reached just for a value outside the enum; it is treated like None.
  return "";
}

const char* UIDialog::CloseState(AnimationType type) {
  switch (type) {
    case AnimationType::None:
      return "";
    case AnimationType::Up:
      return "对话框上部离开";
    case AnimationType::Center:
      return "对话框居中离开";
    case AnimationType::Down:
      return "对话框底部离开";
    case AnimationType::Fade:
      return "对话框渐出";
    case AnimationType::ColorFade:
      return "对话框透明度渐隐";
    case AnimationType::Dark_Up:
      return "深色对话框上部离开";
    case AnimationType::Dark_Center:
      return "深色对话框居中离开";
    case AnimationType::Dark_Down:
      return "深色对话框底部离开";
    case AnimationType::Dark_Fade:
      return "深色对话框渐出";
  }
  return "";
}

UIDialogAdapter* UIDialog::Adapter() const { return Host().Get<UIDialogAdapter>(); }

void UIDialog::OnInitPopButton() {
  // The adapter goes first, so buttons it adds to or removes from the list here are taken into
  // account by the loop below.
  if (UIDialogAdapter* adapter = Adapter()) adapter->OnInitPopButton();
  for (const auto& b : buttons) {
    UIButton* button = b.Get();
    if (!button) continue;
    // Only buttons with `playPopActive` are switched off, matching the test by which PopButtons
    // switches them on again. The others stay active at scale 0.
    if (button->playPopActive) button->Host().SetActive(false);
    button->OnInitStartAnimation();
  }
}

void UIDialog::OnPopButton(float delay) {
  if (buttons.empty() || !Host().ActiveInHierarchy()) return;
  Run(PopButtons(this, delay));
}

void UIDialog::OpenDialog(const std::string& likeName) {
  if (UIDialogMgr* mgr = UIDialogMgr::Ins()) mgr->ShowDialogByNickName(likeName, {});
}

void UIDialog::OnMoveToFirstDialog() {
  if (UIDialogAdapter* adapter = Adapter()) adapter->OnMoveToFirstDialog();
}

void UIDialog::OnDialogShowFinish() {
  if (UIDialogAdapter* adapter = Adapter()) adapter->OnDialogShowFinish();
}

void UIDialog::CloseDialog() {
  // Players tap twice and callers close a dialog and then all of them: the close runs once.
  if (closeRequested_) return;
  // Set before any hook runs, so a hook or action that calls CloseDialog again returns at once
  // instead of recursing.
  closeRequested_ = true;
  engine::Ref<UIDialog> self(this);
  engine::Ref<UIDialogAdapter> adapter(Adapter());
  if (adapter) adapter->OnDialogStartClose();
  if (self && OnDialogCloseAction) {
    // Called through a copy, because the action may replace the member or destroy the dialog, and
    // with it the function being run.
    auto action = OnDialogCloseAction;
    action();
  }
  if (self && background) background->Close();
  // Tested by its own Ref and not through `self`, so the adapter gets this hook as long as it is
  // itself alive.
  if (adapter) adapter->OnDialogClosing();
}

}  // namespace larder

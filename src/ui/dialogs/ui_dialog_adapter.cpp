/*
 * Links a dialog's logic to the UIDialog beside it: the first frame runs the two build hooks, and
 * the close and title calls are forwarded to the presentation. Missing partners, such as a dialog,
 * a title or a guide, turn the call into a no-op.
 */
#include "ui/dialogs/ui_dialog_adapter.h"

#include "engine/node.h"
#include "engine/world.h"
#include "ui/dialogs/ui_dialog.h"
#include "ui/ports.h"
#include "ui/text/ui_text_base.h"

namespace larder {

void UIDialogAdapter::OnCreate() {
  dialog = Host().Get<UIDialog>();
  guideCheck = Host().GetInChildren<GuideCheckBase>(true);
}

void UIDialogAdapter::OnStart() {
  isShowing = true;
  // OnInitUI may close and destroy the dialog, in which case the second step must not run.
  engine::Ref<UIDialogAdapter> self(this);
  OnInitUI();
  if (self) OnDialogStart();
}

void UIDialogAdapter::CloseDialog() {
  isShowing = false;
  // A node already being destroyed is just marked as not showing; the close sequence and its hooks
  // are not started.
  if (Host().IsDestroying()) return;
  if (UIDialog* d = GetUIDialog()) d->CloseDialog();
}

UIDialog* UIDialogAdapter::GetUIDialog() {
  // Looked up again when the Ref is empty, so the getter also works before OnCreate has filled it.
  if (!dialog) dialog = Host().Get<UIDialog>();
  return dialog.Get();
}

UIDialogConfig* UIDialogAdapter::GetUIDialogConfig() const { return Host().Get<UIDialogConfig>(); }

void UIDialogAdapter::SetTranslateTitle(const std::string& key) {
  UIDialog* d = GetUIDialog();
  if (UITexts* title = d ? d->title.Get() : nullptr) title->SetTranslateText(key);
}

void UIDialogAdapter::SetTitle(const std::string& text) {
  UIDialog* d = GetUIDialog();
  if (UITexts* title = d ? d->title.Get() : nullptr) title->SetText(text);
}

void UIDialogAdapter::GoNextStep() {
  if (GuidePort* guide = UiPorts::Of(GetWorld()).Guide(); guide && guide->HasRunningGuide()) guide->DoNextGuide();
}

void UIDialogAdapter::ForceCheckGuide() {
  if (GuideCheckBase* check = guideCheck.Get()) check->CheckGuide(true);
}

}  // namespace larder

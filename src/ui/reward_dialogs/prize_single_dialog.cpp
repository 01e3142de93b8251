/*
 * Queues a dialog for one reward, fills its cell and finishes in OnRecClick, which the button, a
 * close by another road and an empty reward all reach.
 */
#include "ui/reward_dialogs/prize_single_dialog.h"

#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/rewards/ui_item_tol.h"
#include "ui/text/ui_text_base.h"

namespace larder {

PrizeDialogSingle* PrizeDialogSingle::Open(const Tol& reward, std::function<void()> OnCompleteAction) {
  UIDialogMgr* mgr = UIDialogMgr::Ins();
  if (!mgr) return nullptr;
  auto request = std::make_shared<PrizeRequest>();
  request->tols = {reward};
  request->onClose = std::move(OnCompleteAction);
  return dynamic_cast<PrizeDialogSingle*>(mgr->ShowOrQueueDialog(kNickName, {reward, std::move(request)}));
}

void PrizeDialogSingle::OnInitParam(const UiParams& uiParams) {
  if (const auto* request = ParamAt<PrizeRequestPtr>(uiParams, 1); request && *request) request_ = *request;
  if (const auto* reward = ParamAt<Tol>(uiParams, 0)) tol = *reward;
}

void PrizeDialogSingle::OnInitUI() {
  // Nothing to show, so it counts as claimed at once and the caller's flow goes on.
  if (tol.id.empty()) {
    OnRecClick();
    return;
  }
  if (recText) recText->Host().SetActive(false);
  if (itemTol) itemTol->UpdateUI(tol);
}

void PrizeDialogSingle::OnRecClick() {
  if (request_->done) return;
  // Set before closing, because OnDialogClosing calls this method again and the action must run
  // once.
  request_->done = true;
  PrizeRequestPtr request = request_;
  CloseDialog();
  if (request->onClose) request->onClose();
}

}  // namespace larder

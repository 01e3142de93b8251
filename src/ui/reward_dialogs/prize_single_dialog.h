// The single reward dialog ("0011"): one reward and a claim button. Its caller grants; the claim only closes it
// and runs the caller's action, once. Opened while another "0011" shows, it waits behind it.
#pragma once

#include <functional>

#include "data/config/rows/tol.h"
#include "ui/dialogs/ui_dialog_adapter.h"
#include "ui/reward_dialogs/prize_request.h"

namespace larder {

class UIItemTol;
class UITexts;

class PrizeDialogSingle : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0011";

  engine::Ref<UITexts> recText;
  engine::Ref<UIItemTol> itemTol;
  Tol tol;

  static PrizeDialogSingle* Open(const Tol& reward, std::function<void()> OnCompleteAction);
  void OnInitParam(const UiParams& uiParams) override;
  void OnInitUI() override;
  void OnRecClick();
  // Closed by another road: the claim runs, as with the button.
  void OnDialogClosing() override { OnRecClick(); }

 private:
  PrizeRequestPtr request_ = std::make_shared<PrizeRequest>();
};

void BuildPrizeDialogSingle(engine::Node& root);

}  // namespace larder

// The victory chest ("0012"): the chest opens and its rewards fly out one after another to their places; the
// claim grants them once, a completed video twice. It grants itself, unless its caller has granted already (then
// the claim adds nothing and a video once more); the caller's action only carries its flow on. Opened while
// another chest shows, it waits behind it.
#pragma once

#include <functional>
#include <vector>

#include "data/config/rows/tol.h"
#include "engine/world.h"
#include "ui/dialogs/ui_dialog_adapter.h"
#include "ui/reward_dialogs/prize_request.h"

namespace larder {

class UIADButtoBlockAdapter;

class BoxPrizeDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0012";
  static constexpr const char* kSource = "victory_chest";

  engine::Ref<engine::Node> boxPos;
  engine::Ref<engine::Node> layout;
  engine::Ref<engine::Node> effectLayout;
  engine::Template itemShellPrefab;
  engine::Template itemTolPrefab;
  engine::Ref<UIADButtoBlockAdapter> adapter;
  std::vector<Tol> tols;
  std::vector<engine::Ref<engine::Node>> shells;

  static BoxPrizeDialog* Open(std::vector<Tol> rewards, std::function<void()> OnDialogCloseAction,
                              bool granted = false);
  void OnInitParam(const UiParams& uiParams) override;
  void OnInitUI() override;
  void PlayItemAnimation();
  void OnButtonClick();
  // Closed by another road: the take runs, so the chest pays and its action follows.
  void OnDialogClosing() override { OnButtonClick(); }
  void OnAdClick();

 private:
  PrizeRequestPtr request_ = std::make_shared<PrizeRequest>();
};

void BuildBoxPrizeDialog(engine::Node& root);

}  // namespace larder

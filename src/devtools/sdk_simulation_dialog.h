// The simulation dialog "9001": on the editor road (and while the cheat panel switches purchases to it) it
// stands in for a rewarded video or a store purchase. It names what was asked for; confirming runs the
// request's finish action once and, for a video, sends the completed-video event; closing it any other way
// runs the request's cancel action. Each open carries its own request, so two simulations asked for at once
// each answer their own. Belongs to the dialog's node.
#pragma once

#include <memory>

#include "engine/world.h"
#include "platform/ports.h"
#include "ui/dialogs/ui_dialog_adapter.h"
#include "ui/dialogs/ui_dialog_mgr.h"

namespace larder {

class UITexts;

class SDKSimulationDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "9001";
  // What the completed-video event carries for the simulated network and revenue.
  static constexpr const char* kNetwork = "Simulation";

  engine::Ref<UITexts> textMesh;
  bool isButtonClick = false;

  // Opens a dialog for `request`; one asked for while another is showing waits behind it.
  static void Open(SimulationRequest request);
  // Connects the platform's editor road to this dialog.
  static void Connect(engine::World& world);

  void OnInitParam(const UiParams& uiParams) override;
  void OnInitUI() override;
  void OnDialogClosing() override;
  void OnButtonClick();
  const SimulationRequest& Request() const { return *request_; }

 private:
  std::shared_ptr<SimulationRequest> request_ = std::make_shared<SimulationRequest>();
  bool answered_ = false;
};

void BuildSDKSimulationDialog(engine::Node& root);
DialogTemplate SDKSimulationDialogTemplate();

}  // namespace larder

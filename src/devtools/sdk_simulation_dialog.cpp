/*
 * Turns a request from the platform's simulation hook into a dialog and sees that one answer goes
 * back. Connect installs Open as that hook; Open hands the request over as the dialog's first
 * parameter, OnInitParam keeps it, and then either the button or the closing of the dialog runs
 * one of its actions. Both paths share answered_, so whichever comes first wins.
 */
#include "devtools/sdk_simulation_dialog.h"

#include "analytics/bridges/wm_data_agent_sdk.h"
#include "analytics/events/commerce_ovk.h"
#include "engine/log.h"
#include "ui/dialogs/dialog_view.h"
#include "ui/kit/kit.h"
#include "ui/text/ui_text_base.h"

namespace larder {

void SDKSimulationDialog::Open(SimulationRequest request) {
  UIDialogMgr* mgr = UIDialogMgr::Ins();
  if (!mgr || !mgr->GetDialogByNickName(kNickName)) {
    // Nothing could answer: the caller hears a cancel rather than waiting for good.
    engine::Log::Error("SDKSimulationDialog : this scene lists no {}; {} is cancelled", kNickName, request.title);
    if (request.OnCancelAction) request.OnCancelAction();
    return;
  }
  // OnInitParam looks for exactly a shared_ptr<SimulationRequest> at index 0, so the type and
  // position here must stay in step with it.
  mgr->ShowOrQueueDialog(kNickName, {std::make_shared<SimulationRequest>(std::move(request))});
}

void SDKSimulationDialog::Connect(engine::World& world) {
  PlatformLinks::Of(world).openSimulation = [](SimulationRequest request) { Open(std::move(request)); };
}

void SDKSimulationDialog::OnInitParam(const UiParams& uiParams) {
  // Without a matching parameter request_ keeps the empty request it was built with, so the later
  // dereferences still hold.
  if (const auto* request = ParamAt<std::shared_ptr<SimulationRequest>>(uiParams, 0); request && *request) {
    request_ = *request;
  }
}

void SDKSimulationDialog::OnInitUI() {
  if (textMesh) textMesh->SetText(request_->title);
}

void SDKSimulationDialog::OnButtonClick() {
  if (answered_) return;
  // Set before the action and CloseDialog run: OnDialogClosing then finds the request answered and
  // does not cancel it as well, and a second click returns at once.
  answered_ = true;
  isButtonClick = true;
  // The request outlives this dialog: the action may change scenes or close every dialog.
  const auto request = request_;
  if (request->OnFinishAction) request->OnFinishAction();
  CloseDialog();
  if (request->kind != SimulationRequest::Kind::Video) return;
  VideoOvk event(kNetwork, 0);
  event.event_page = request->placement;
  event.ads_status = std::string(VideoOvk::complete_ad);
  WmDataAgentSDK::Track(event);
}

void SDKSimulationDialog::OnDialogClosing() {
  if (isButtonClick || answered_) return;
  answered_ = true;
  if (request_->OnCancelAction) request_->OnCancelAction();
}

void BuildSDKSimulationDialog(engine::Node& root) {
  auto [dialog, logic, body] =
      DialogWindow<SDKSimulationDialog>(root, {.title = "tx1520", .size = {880, 0}, .frame = kit::Tone::Purple});
  kit::Icon(body, "clapper_board", kit::Size::Medium);
  logic.textMesh = &kit::Text(kit::Spacer(body, {780, 130}), "", {.size = 50, .color = kit::kInk, .wrap = true});
  kit::Text(kit::Spacer(body, {780, 110}), "tx1522", {.size = 38, .bold = false, .color = kit::kInkSoft, .wrap = true});
  kit::Button(
      body, "ok",
      {.label = "tx1521", .size = {480, 150}, .onClick = kit::Bind(logic, &SDKSimulationDialog::OnButtonClick)});
}

DialogTemplate SDKSimulationDialogTemplate() { return {"9001 SDKSimulationDialog", BuildSDKSimulationDialog}; }

}  // namespace larder

/*
 * Handles a level's end and pause with two panels that are built once, kept hidden and switched on
 * when needed. The gameplay calls the port methods, which fill in the texts and show a panel; the
 * panel's button then calls back into the same component. The flag `won` links the two halves:
 * whichever opening ran last decides whether the end button costs a life. Panels are reached
 * through refs that are tested before use, so a call without them has no visible effect.
 */
#include "app/scenes/stand_in_flow.h"

#include <fmt/format.h>

#include "data/records/economy/life_records.h"
#include "data/records/record_mgr.h"
#include "engine/canvas/canvas.h"
#include "engine/world.h"
#include "framework/scenes/load_scene_logic.h"
#include "framework/scenes/scene_names.h"
#include "gameplay/level/game_running_data.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/kit/kit.h"
#include "ui/text/ui_text_base.h"

namespace larder {

using engine::Node;

// Counts the dialog manager's dialogs as well as both panels, so a caller sees one answer for
// whatever is covering the level.
bool StandInFlow::HasDialogs() {
  if (UIDialogMgr* dialogs = UIDialogMgr::Ins(); dialogs && dialogs->HasDialogs()) return true;
  return (endPanel && endPanel->ActiveSelf()) || (pausePanel && pausePanel->ActiveSelf());
}

// Hides only the pause panel. An open end panel stays up, and HasDialogs goes on answering true
// until the player presses its button.
void StandInFlow::CloseAllDialogs() {
  if (pausePanel) pausePanel->SetActive(false);
}

// The title and the line test different reasons: TimeOver gives "Time's up!" with "Try the level
// again.", while NoDestroyItem gives "Out of space!" with "No more crates can be cleared."
void StandInFlow::OpenFailTip(FailReason reason) {
  if (!endPanel) return;
  won = false;
  if (endTitle) endTitle->SetText(reason == FailReason::TimeOver ? "Time's up!" : "Out of space!");
  if (endLine) {
    endLine->SetText(reason == FailReason::NoDestroyItem ? "No more crates can be cleared." : "Try the level again.");
  }
  // Both outcomes share this button, so its caption is set at each opening. The search is by the
  // name "ok" given in BuildStandInFlow; renaming it there would leave the old caption.
  if (Node* ok = endPanel->FindDeep("ok"); ok && ok->Get<UIButton>()) ok->Get<UIButton>()->SetText("Retry");
  endPanel->SetActive(true);
}

void StandInFlow::OpenSuccessEffect() {
  if (!endPanel) return;
  won = true;
  if (endTitle) endTitle->SetText("Level complete!");
  GameRunningData* r = GameRunningData::Ins();
  // Without running data the line reports 0 stars.
  if (endLine) endLine->SetText(fmt::format("You earned {} stars.", r ? r->starRealCount : 0));
  if (Node* ok = endPanel->FindDeep("ok"); ok && ok->Get<UIButton>()) ok->Get<UIButton>()->SetText("Next");
  endPanel->SetActive(true);
}

// Passes the request on to the connected handler. With none connected, onComplete is dropped
// without being called.
void StandInFlow::OpenBuyProp(std::string toolId, std::function<void()> onComplete) {
  if (openBuyProp) openBuyProp(std::move(toolId), std::move(onComplete));
}

// Asking HasDialogs first keeps the pause panel from opening on top of the end panel or another
// dialog.
void StandInFlow::OpenPause() {
  if (pausePanel && !HasDialogs()) pausePanel->SetActive(true);
}

void StandInFlow::OnResume() {
  if (pausePanel) pausePanel->SetActive(false);
}

// The life is spent when the button is pressed, not when the loss is shown, and before the scene
// change is asked for. A win and a loss both lead to kGameScene.
void StandInFlow::OnEndOk() {
  if (!won) {
    if (RecordMgr* records = RecordMgr::Ins()) records->lifeRecords->SpendLife(1);
  }
  LoadSceneLogic::ForceGoToNextScene(GetWorld(), kGameScene);
}

StandInFlow& BuildStandInFlow(Node& root) {
  Node& canvasNode = root.AddChild("LevelFlow");
  canvasNode.Add<engine::Canvas>().sortOrder = 20;
  auto& flow = canvasNode.Add<StandInFlow>();
  // The node owns the component, so the deleter is empty; a normal one would delete it a second
  // time. Keep only weak copies of this handle, since a strong one could outlive the component it
  // points to.
  flow.portHandle = std::shared_ptr<StandInFlow>(&flow, [](StandInFlow*) {});

  Node& end = canvasNode.AddUiChild("end");
  kit::Dim(end);
  Node& panel = kit::Panel(end, "panel", {820, 560});
  Node& column = kit::Column(panel, 34);
  Node& title = kit::Spacer(column, {760, 110});
  flow.endTitle = kit::Title(title, "", 84, kit::ColorsOf(kit::Tone::Orange).lip).Mesh();
  Node& line = kit::Spacer(column, {760, 80});
  flow.endLine = kit::Text(line, "", {.size = 42, .bold = false, .color = kit::kInkSoft}).Mesh();
  kit::Button(column, "ok", {.label = "Next", .size = {460, 150}, .onClick = kit::Bind(flow, &StandInFlow::OnEndOk)});
  // Hidden only after its contents are built; HasDialogs tests this node's active state, so a new
  // level starts with no panel counted as open.
  end.SetActive(false);
  flow.endPanel = &end;

  Node& paused = canvasNode.AddUiChild("paused");
  kit::Dim(paused);
  Node& pausePanel = kit::Panel(paused, "panel", {760, 460});
  Node& pauseColumn = kit::Column(pausePanel, 40);
  Node& pauseTitle = kit::Spacer(pauseColumn, {700, 110});
  kit::Title(pauseTitle, "Paused", 84, kit::ColorsOf(kit::Tone::Blue).lip);
  kit::Button(pauseColumn, "resume",
              {.label = "Resume", .size = {440, 150}, .onClick = kit::Bind(flow, &StandInFlow::OnResume)});
  paused.SetActive(false);
  flow.pausePanel = &paused;
  return flow;
}

}  // namespace larder

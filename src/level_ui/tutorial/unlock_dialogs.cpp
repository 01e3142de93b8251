/*
 * Builds and runs two tutorial dialogs that hand control back in different ways. The booster
 * dialog is opened through the dialog manager with a booster id; OnInitParam has to store the id
 * before OnInitUI turns it into one of the looks the builder stacked, and its button calls the
 * tutorial controller directly. The panel dialog is built into the scene switched off;
 * ShowNewDialog picks the panel for a level and keeps a callback, which CloseDialog runs.
 */
#include "level_ui/tutorial/unlock_dialogs.h"

#include "engine/canvas/canvas.h"
#include "engine/world.h"
#include "level_ui/hud/ui_game_effect_manager.h"
#include "level_ui/tutorial/game_guide_logic.h"
#include "ui/dialogs/dialog_view.h"
#include "ui/kit/kit.h"
#include "ui/states/game_object_state.h"

namespace larder {

UIUnlockItemDialog* UIUnlockItemDialog::Open(const std::string& toolId) {
  return UIDialogMgr::Open<UIUnlockItemDialog>(kNickName, {toolId});
}

int UIUnlockItemDialog::StateOf(const std::string& toolId) { return BoosterLook(toolId); }

// The id is overwritten even when the parameter is missing, so one from an earlier opening cannot
// linger.
void UIUnlockItemDialog::OnInitParam(const UiParams& uiParams) {
  const std::string* id = ParamAt<std::string>(uiParams, 0);
  toolId = id ? *id : std::string();
}

void UIUnlockItemDialog::OnInitUI() {
  // Without a booster to announce the dialog would be an empty frame.
  const int s = StateOf(toolId);
  if (!s) {
    CloseDialog();
    return;
  }
  if (state) state->SetState(s);
}

void UIUnlockItemDialog::OnGuideClick() {
  // Closing comes first, so the step that DoNext starts does not begin under this dialog.
  CloseDialog();
  if (GameGuideLogic* logic = GameGuideLogic::Ins()) logic->DoNext();
}

bool UIGuideNewDialog::HasNewDialg(int level) const {
  for (const auto& p : pairs) {
    if (p.level == level) return true;
  }
  return false;
}

// The first pair for the level wins. Without one the callback is dropped uncalled, so ask
// HasNewDialg first. Only panels are switched here: the host, which the builder leaves inactive,
// has to be activated separately.
void UIGuideNewDialog::ShowNewDialog(int level, std::function<void()> onClose) {
  for (const auto& p : pairs) {
    if (p.level != level) continue;
    for (const auto& other : pairs) {
      if (other.gameObject) other.gameObject->SetActive(false);
    }
    if (p.gameObject) p.gameObject->SetActive(true);
    OnCloseAction = std::move(onClose);
    return;
  }
}

void UIGuideNewDialog::CloseDialog() {
  Host().SetActive(false);
  // The callback is taken out and the member cleared before it runs, because it may call
  // ShowNewDialog and store a new one that a later clearing would wipe.
  auto action = std::move(OnCloseAction);
  OnCloseAction = nullptr;
  if (action) action();
}

DialogTemplate UnlockItemDialogTemplate() { return {"0051 UIUnlockItemDialog", BuildUnlockItemDialog}; }

void BuildUnlockItemDialog(engine::Node& root) {
  auto [dialog, logic, body] =
      DialogWindow<UIUnlockItemDialog>(root, {.title = "tx0487", .size = {860, 0}, .frame = kit::Tone::Purple}, false);
  auto& state = root.Add<GameObjectState>();
  logic.state = &state;
  static const char* kTools[] = {"tol_06", "tol_07", "tol_08", "tol_09", "tol_03", "tol_04", "tol_05"};
  engine::Node& stage = kit::Spacer(body, {780, 570});
  for (const char* tool : kTools) {
    engine::Node& look = stage.AddUiChild(tool);
    look.Stretch();
    engine::Node& column = kit::Column(look, 18);
    engine::Node& tile = kit::Spacer(column, {300, 300});
    engine::Node& disc = kit::Panel(tile, "disc", {280, 280}, kit::kTray, 140);
    kit::Icon(disc, BoosterSprite(tool), 220);
    kit::Caption(column, BoosterName(tool), {740, 80}, 60, kit::kInk);
    kit::Text(column, BoosterLine(tool),
              {.size = 40, .bold = false, .color = kit::kInkSoft, .wrap = true, .box = {740, 110}});
    // The state number comes from the same StateOf that OnInitUI uses, so a booster's look and the
    // request for it cannot drift apart.
    state.objectMarks.push_back({static_cast<ObjectState>(UIUnlockItemDialog::StateOf(tool)), {&look}, {}});
    state.autoHides.emplace_back(&look);
    look.SetActive(false);
  }
  kit::Button(body, "ok",
              {.label = "tx0488", .size = {480, 150}, .onClick = kit::Bind(logic, &UIUnlockItemDialog::OnGuideClick)});
}

UIGuideNewDialog& BuildGuideNewDialog(engine::Node& root) {
  engine::Node& canvasNode = root.AddChild("GuideNewDialog");
  canvasNode.Add<engine::Canvas>().sortOrder = 40;
  auto& dialog = canvasNode.Add<UIGuideNewDialog>();
  // Level 2, the first booster lesson: what the tray at the bottom is for.
  engine::Node& panelRoot = canvasNode.AddUiChild("level_2");
  panelRoot.Stretch();
  kit::Dim(panelRoot);
  engine::Node& body = kit::Window(panelRoot, {.title = "tx0496", .size = {880, 0}, .frame = kit::Tone::Green});
  engine::Node& picture = kit::Spacer(body, {780, 260});
  engine::Node& row = kit::Row(picture, 10);
  for (const char* id : {"tol_06", "tol_07", "tol_08", "tol_09"}) kit::Icon(row, BoosterSprite(id), 160);
  engine::Node& line = kit::Spacer(body, {780, 150});
  kit::Text(line, "tx0497", {.size = 42, .bold = false, .color = kit::kInkSoft, .wrap = true});
  kit::Button(body, "guide_ok",
              {.label = "tx0311", .size = {460, 150}, .onClick = kit::Bind(dialog, &UIGuideNewDialog::CloseDialog)});
  dialog.pairs.push_back({2, &panelRoot});
  panelRoot.SetActive(false);
  canvasNode.SetActive(false);
  return dialog;
}

}  // namespace larder

// The level-start dialog's looks, and the win-streak detail's.
#include "data/records/record_mgr.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/shape.h"
#include "framework/render/position_copy.h"
#include "level_ui/dialogs/flow_common.h"
#include "level_ui/dialogs/flow_views.h"
#include "level_ui/dialogs/ports.h"
#include "level_ui/dialogs/start/lv_start_bottom.h"
#include "level_ui/dialogs/start/lv_start_dialog.h"
#include "ui/buttons/ui_ad_button_block_adapter.h"
#include "ui/dialogs/dialog_view.h"
#include "ui/kit/kit.h"
#include "ui/text/ui_text_base.h"

namespace larder {

// Builds the tree from top to bottom and hands the parts the dialog works with later to `logic`
// and its `clip`. The order matters: PreLevelTray must have filled `itemSlots` before the slots
// are wired and before the guide marks are tied to them, and the video button must exist before
// the guide's button can follow it.
void BuildLvStartDialog(engine::Node& root) {
  // The close button is the dialog's own: in a level it leads home.
  auto [dialog, logic, body] = DialogWindow<LvStartDialog>(root, {.title = "tx0800", .size = {900, 0}}, false);
  if (!dialog.closeButton) {
    engine::Node& window = *body.Parent();
    // `ignoreLayout` keeps the button out of the window's automatic layout, so it takes no row of
    // its own among the window's contents.
    kit::CloseButton(window, kit::Bind(logic, &LvStartDialog::OnClickCloseButton))
        .Host()
        .Add<engine::LayoutElement>()
        .ignoreLayout = true;
    dialog.closeButton = window.Find("close");
  }
  // The level's number has no label of its own: `lvText` is the window's title, so writing the
  // number replaces the title text.
  logic.clip.lvText = dialog.title.Get();

  // The streak badge: three steps that light with the wins counted; a tap explains them.
  engine::Node& badge = kit::Panel(body, "streak", {780, 110}, kit::kTray, 36);
  engine::Node& steps = kit::Row(badge, 18);
  // Moved left to leave room for the info button. The icons take 3 * 76 + 2 * 18 = 264, so centred
  // at -90 they end at 42, while the 260 wide button, centred 150 inside the right edge of the 780
  // badge, starts at 390 - 150 - 130 = 110.
  steps.SetAnchoredPosition({-90, 0});
  for (int i = 0; i < 3; ++i) {
    engine::Node& step = kit::Icon(steps, "lightning", 76);
    logic.clip.streakSteps.emplace_back(&step);
  }
  UIButton& info = kit::Button(badge, "streak_info",
                               {.label = "tx0804",
                                .tone = kit::Tone::Blue,
                                .size = {260, 96},
                                .onClick = kit::Bind(logic, &LvStartDialog::ShowWinInfo),
                                .pop = false});
  info.Host().SetAnchors({1, 0.5f}, {1, 0.5f});
  info.Host().SetAnchoredPosition({-150, 0});
  logic.clip.streakBadge = &badge;

  kit::Caption(body, "tx0801", {780, 70}, 48, kit::kInkSoft);
  PreLevelTray(body, logic.clip.itemSlots);
  engine::Ref<LvStartDialog> ref(&logic);
  for (auto& slot : logic.clip.itemSlots) {
    // The slot keeps a Ref and tests it, so a change reported after the dialog has gone does
    // nothing. A change in one slot redraws the whole dialog, not just that slot.
    slot->OnSelectedChangeAction = [ref] {
      if (ref) ref->UpdateUI();
    };
  }

  logic.clip.okButton = &kit::Button(
      body, "ok", {.label = "tx0802", .size = {520, 160}, .onClick = kit::Bind(logic, &LvStartDialog::OnBeginClick)});
  UIButton& video = kit::VideoButton(body, "video",
                                     {.label = "tx0805",
                                      .placement = LvStartDialog::kVideoPlacement,
                                      .onClick = kit::Bind(logic, &LvStartDialog::OnAdClick),
                                      .size = {480, 120}});
  logic.clip.adButton = &video;
  logic.clip.adapter = video.Host().Get<UIADButtoBlockAdapter>();
  engine::Node& counter = video.Host().AddUiChild("today");
  counter.Place({1, 1}, {-20, 10}, {120, 50});
  // The counter lies over the button's corner; with `raycastTarget` off, a tap there still reaches
  // the video button.
  counter.Add<engine::Shape>(engine::ShapeStyle::Flat(kit::kInk.WithAlpha(0.75f), 25)).raycastTarget = false;
  logic.clip.todayBuyTimes = &kit::Text(counter, "", {.size = 32, .color = kit::kWhite});

  // The activity strip area below the window.
  engine::Node& strips = root.AddUiChild("strips");
  strips.Place({0.5f, 0}, {0, 60}, {1000, 260});
  auto& bottom = strips.Add<LvStartBottomDialog>();
  // Each registered builder adds its strip under `strips`. The clips are gathered after this loop,
  // since a search made earlier would find none; with no builders the list stays empty.
  for (const auto& build : LevelFlowLinks::Of(root.GetWorld()).bottomStrips) {
    build(strips);
  }
  for (auto* clip : strips.GetAllInChildren<LvStartBottomClip>(true)) bottom.clips.emplace_back(clip);
  logic.lvStartBottomDialog = &bottom;

  // The guide mode: a dim over the window, the taught slot lifted above it with a pointing hand.
  engine::Node& guide = root.AddUiChild("guide");
  guide.Stretch();
  kit::Dim(guide);
  UIButton& guideButton = kit::Button(guide, "guide",
                                      {.label = "tx0806",
                                       .tone = kit::Tone::Green,
                                       .size = {560, 150},
                                       .onClick = kit::Bind(logic, &LvStartDialog::OnGuideClick),
                                       .pop = false});
  // Below the window, whose height changes with the streak badge: it follows the window's last button, the video.
  auto& below = guideButton.Host().Add<PositionCopy>();
  // Only y is copied, so the button keeps its own x. The offset is between centres: with the video
  // 120 high and this button 150 high, 225 - 60 - 75 leaves a gap of 90.
  below.posTarget = &video.Host();
  below.copyY = true;
  below.offsetPos = {0, -225};
  logic.guideButton = &guideButton.Host();
  // The ids are paired with `itemSlots` by position alone: mark i shows taught[i] and follows slot
  // i. A new order in the tray needs the same order here.
  const char* taught[] = {"tol_03", "tol_04", "tol_05"};
  for (size_t i = 0; i < 3; ++i) {
    engine::Node& mark = guide.AddUiChild(std::string("S") + std::to_string(i + 1));
    // The starting places are x = -240, 0 and 240. A mark with no matching slot stays there; the
    // others are moved by their PositionCopy.
    mark.Place({0.5f, 0.5f}, {(static_cast<float>(i) - 1) * 240, -80}, {240, 340});
    // The hand points at the tile, so a press on it answers as the button does.
    UIButton& press = kit::PressTile(mark, taught[i], {220, 220}, kit::Bind(logic, &LvStartDialog::OnGuideClick));
    press.Host().SetAnchoredPosition({0, 40});
    // Both lookups are used without a test, so they depend on PressTile building a shell that has
    // a "face" child with a Shape.
    engine::Node& shell = *press.Host().Find(UIButton::kShellName);
    shell.Find("face")->Get<engine::Shape>()->raycastTarget = true;
    engine::Node& tile = kit::Panel(shell, "tile", {220, 220}, kit::kCream, 52);
    kit::Icon(tile, ToolSprite(taught[i]), 150);
    engine::Node& hand = kit::Icon(mark, "backhand_index_pointing_up", 110);
    hand.SetAnchoredPosition({40, -120});
    // The window's height changes with the streak badge and the strips, so the lifted tile follows its slot.
    if (i < logic.clip.itemSlots.size()) {
      auto& follow = mark.Add<PositionCopy>();
      follow.posTarget = &logic.clip.itemSlots[i]->Host();
      follow.copyX = follow.copyY = true;
      // The tile sits 40 above the mark's centre, so holding the mark 40 below the slot puts the
      // tile exactly over it. Change one of the two numbers and the other has to change too.
      follow.offsetPos = {0, -40};
    }
    logic.guideMarks.emplace_back(&mark);
  }
  guide.SetActive(false);
  logic.guideState = &guide;
}

// The smaller start window. It keeps DialogWindow's default close handling and sets no
// OnSelectedChangeAction on its slots, so a pick does not call back into this dialog.
void BuildLvStartNoStreakDialog(engine::Node& root) {
  auto [dialog, logic, body] = DialogWindow<LvStartNoStreakDialog>(root, {.title = "tx0800", .size = {900, 0}});
  logic.lvText = dialog.title.Get();
  kit::Caption(body, "tx0801", {780, 70}, 48, kit::kInkSoft);
  PreLevelTray(body, logic.itemSlots);
  kit::Button(
      body, "ok",
      {.label = "tx0802", .size = {520, 160}, .onClick = kit::Bind(logic, &LvStartNoStreakDialog::OnBeginClick)});
  // The host node is kept rather than the button, so the dialog can show or hide the whole video
  // button at once. It uses the same placement name as the "0008" dialog.
  logic.adBtn = &kit::VideoButton(body, "video",
                                  {.label = "tx0805",
                                   .placement = LvStartDialog::kVideoPlacement,
                                   .onClick = kit::Bind(logic, &LvStartNoStreakDialog::OnAdClick),
                                   .size = {480, 120}})
                     .Host();
}

// Shows the extra seconds for streak steps 1 to 3, read from the level records at the moment the
// window is built.
void BuildWinningStreakDetailDialog(engine::Node& root) {
  auto [dialog, logic, body] = DialogWindow<WinningStreakDetailDialog>(root, {.title = "tx0807", .size = {860, 0}});
  kit::Caption(body, "tx0808", {760, 140}, 42, kit::kInkSoft).Mesh()->Style().wrap = true;
  engine::Node& row = kit::Row(body, 30);
  RecordMgr* records = RecordMgr::Ins();
  const std::vector<int> seconds = records ? records->levelRecords->GetAddTimeAttrList() : std::vector<int>{};
  for (int i = 0; i < 3; ++i) {
    // A list shorter than three is filled up with 0: {5, 10} would give 5, 10 and 0. Without a
    // RecordMgr the list is empty and all three cells show 0.
    const int value = i < static_cast<int>(seconds.size()) ? seconds[static_cast<size_t>(i)] : 0;
    StreakStepCell(row, i + 1, 220).SetTranslateFormat("tx0809", value);
  }
  kit::Button(body, "ok",
              {.label = "tx0812",
               .size = {480, 150},
               .onClick = kit::Bind(logic, &WinningStreakDetailDialog::OnContinueClick)});
}

}  // namespace larder

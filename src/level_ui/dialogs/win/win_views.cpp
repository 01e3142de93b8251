// The looks of the win animation and the win dialog.
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/shape.h"
#include "level_ui/dialogs/ports.h"
#include "level_ui/dialogs/win/win_dialogs.h"
#include "ui/buttons/ui_ad_button_block_adapter.h"
#include "ui/dialogs/dialog_view.h"
#include "ui/kit/kit.h"
#include "ui/text/ui_clocks.h"
#include "ui/text/ui_numbers.h"
#include "ui/text/ui_text_base.h"

namespace larder {

// Everything visible hangs under the one stage node, so an animation that moves or scales
// logic.stage carries the glow, the trophy, the small icons and the title together.
void BuildSuccessEffectDialog(engine::Node& root) {
  root.Stretch();
  root.Add<UIDialog>().playPopSound = false;
  auto& logic = root.Add<SuccessEffectDialog>();
  engine::Node& stage = root.AddUiChild("stage");
  stage.Place({0.5f, 0.5f}, {0, 80}, {900, 900});
  engine::Node& glow = stage.AddUiChild("glow");
  glow.Place({0.5f, 0.5f}, {0, 60}, {620, 620});
  // The radius of 310 is half of the glow's 620 side, so the circle fills its box; changing one
  // means changing the other.
  engine::ShapeStyle halo = engine::ShapeStyle::Flat(kit::ColorsOf(kit::Tone::Orange).top.WithAlpha(0.45f), 310);
  halo.kind = engine::ShapeKind::Circle;
  glow.Add<engine::Shape>(halo).raycastTarget = false;
  engine::Node& trophy = kit::Icon(stage, "trophy", kit::Size::Hero);
  trophy.SetAnchoredPosition({0, 80});
  trophy.SetLocalScale(glm::vec3(1.4f));
  const std::pair<glm::vec2, const char*> bits[] = {
      {{-300, 260}, "party_popper"}, {{300, 260}, "sparkles"}, {{-260, -60}, "star"}, {{260, -60}, "glowing_star"}};
  for (const auto& [at, sprite] : bits) kit::Icon(stage, sprite, 130).SetAnchoredPosition(at);
  engine::Node& title = stage.AddUiChild("title");
  title.Place({0.5f, 0}, {0, 60}, {900, 150});
  kit::Title(title, "tx0840", 110, kit::ColorsOf(kit::Tone::Orange).lip);
  logic.stage = &stage;
}

// Builds the window from top to bottom and hands the logic references to its parts along the way.
// The order matters in places: the lottery must exist before the video button so that it can take
// the button's text, and the effects come last because they point at the star, the total and the
// OK button.
void BuildSuccessDialog(engine::Node& root) {
  auto [dialog, logic, body] =
      DialogWindow<SuccessDialog>(root, {.title = "tx0841", .size = {920, 0}, .frame = kit::Tone::Green}, false);
  // The close button and the pig hang on the body's parent, not on the body, so the body's own
  // rows make no room for them.
  engine::Node& window = *body.Parent();
  UIButton& close = kit::CloseButton(window, kit::Bind(logic, &SuccessDialog::OnClickClose));
  close.Host().Add<engine::LayoutElement>().ignoreLayout = true;
  logic.closeButton = &close.Host();
  dialog.closeButton = &close.Host();

  // The stars earned, and the total they fly to.
  engine::Node& top = kit::Spacer(body, {820, 300});
  engine::Node& total = kit::Pill(top, "total_stars", {.icon = "star", .text = "0", .width = 260});
  total.SetAnchors({1, 1}, {1, 1});
  total.SetPivot({1, 1});
  total.SetAnchoredPosition({0, 0});
  // A pill without an amount node leaves totalStars null instead of failing here.
  logic.totalStars = total.Find("amount") ? total.Find("amount")->GetInChildren<UITexts>() : nullptr;
  engine::Node& star = kit::Icon(top, "star", 250);
  star.SetAnchoredPosition({-40, -20});
  engine::Node& starText = star.AddUiChild("count");
  starText.Place({0.5f, 0.5f}, {0, -10}, {200, 100});
  auto& starSlot = starText.Add<SuccessDialogStarSlot>();
  starSlot.starNum = &NumbersInPlaceOf(kit::Text(starText, "0", {.size = 76, .color = kit::kWhite, .outline = 7}));
  logic.starSlot = &starSlot;

  // The weekly ranking: rows in a window, the player's row over them.
  engine::Node& rank = kit::Panel(body, "ranking", {800, 420}, kit::kTray, 36);
  engine::Node& countdown = rank.AddUiChild("week");
  countdown.Place({0.5f, 1}, {0, -10}, {760, 56});
  engine::Node& clock = kit::Row(countdown, 12);
  kit::Icon(clock, "alarm_clock", 48);
  UITexts& left = kit::Text(kit::Spacer(clock, {220, 56}), "",
                            {.size = 36, .color = kit::kInkSoft, .align = engine::TextHAlign::Left});
  auto& timeString = left.Host().Add<UITimeString>();
  timeString.textMesh = left.Mesh();
  timeString.isRunning = true;
  logic.timeString = &timeString;
  engine::Node& viewport = rank.AddUiChild("viewport");
  // The height of 330 and the player's row of 130 repeat the viewHeight and rowHeight defaults of
  // StarPlayerRank, which are not overridden here, so a new size has to go into both places. With
  // the row in the middle, (330 - 130) / 2 = 100 units of the strip show above and below it.
  viewport.Place({0.5f, 0}, {0, 20}, {780, 330});
  viewport.Add<engine::RectMask>();
  viewport.Add<engine::Shape>(engine::ShapeStyle::Flat(kit::kTray, 0)).raycastTarget = false;
  engine::Node& content = viewport.AddUiChild("content");
  // Pinned to the viewport's top edge, with the pivot at its own top and no height of its own:
  // rows hang down from that edge, and changing the content's y scrolls them.
  content.SetAnchors({0, 1}, {1, 1});
  content.SetPivot({0.5f, 1});
  content.SetSizeDelta({0, 0});
  // A sibling of the content, not a child, so it stays in place while the strip scrolls beneath
  // it.
  engine::Node& mine = viewport.AddUiChild("mine");
  mine.Place({0.5f, 0.5f}, {0, 0}, {770, 130});
  auto& ranking = rank.Add<StarPlayerRank>();
  ranking.content = &content;
  ranking.playerSlot = &mine;
  logic.starPlayerRank = &ranking;
  logic.rankPanel = &rank;
  // The ranking, the chest and the pig are all built inactive and stay hidden until something
  // turns them on.
  rank.SetActive(false);

  // The victory chest's bar.
  engine::Node& chest = kit::Spacer(body, {800, 110});
  auto& victory = chest.Add<UIVictoryProgress>();
  engine::Node& bar = kit::Bar(chest, "victory_bar", {.size = {620, 60}, .tone = kit::Tone::Orange, .text = " "});
  bar.SetAnchoredPosition({40, 0});
  victory.bar = &bar;
  engine::Node& box = kit::Icon(chest, "gift", 110);
  box.SetAnchoredPosition({-340, 0});
  victory.box = &box;
  logic.victoryProgress = &victory;
  chest.SetActive(false);

  // The lottery: the multiplier sweeps until the video is asked for.
  engine::Node& tray = kit::Tray(body, {800, 170});
  auto& lottery = tray.Add<SuccessLottery>();
  engine::Node& cells = kit::Row(tray, 18);
  // Cells follow the order of the values 2, 3, 5, 3, 2, so cells[2] is the x5 in the middle, which
  // matches the lottery's starting index_ of 2 and multiple of 5. Two cells are named "x2" and two
  // "x3", so a cell has to be reached through lottery.cells and not by its name.
  for (int value : lottery.values) {
    engine::Node& cell = kit::Panel(cells, "x" + std::to_string(value), {130, 120}, kit::kCream, 30);
    engine::Node& lit = cell.AddUiChild("lit");
    lit.Stretch(-6, -6, -6, -6);
    engine::ShapeStyle ring = engine::ShapeStyle::Flat(kit::ColorsOf(kit::Tone::Purple).top.WithAlpha(0.55f), 34);
    ring.outlineWidth = 6;
    ring.outlineColor = kit::ColorsOf(kit::Tone::Purple).lip;
    lit.Add<engine::Shape>(ring).raycastTarget = false;
    lit.SetActive(false);
    kit::Text(cell, "x" + std::to_string(value), {.size = 52, .color = kit::ColorsOf(kit::Tone::Purple).lip});
    lottery.cells.emplace_back(&cell);
  }
  logic.successLottery = &lottery;

  UIButton& video = kit::VideoButton(body, "video",
                                     {.label = "tx0842",
                                      .placement = SuccessDialog::kVideoPlacement,
                                      .onClick = kit::Bind(logic, &SuccessDialog::OnAdClick),
                                      .size = {560, 140}});
  logic.adButton = &video;
  logic.adapter = video.Host().Get<UIADButtoBlockAdapter>();
  // The lottery gets the first text found inside the video button, so whatever star number it
  // writes there appears on the button itself.
  lottery.starnumText = video.Host().GetInChildren<UITexts>();
  UIButton& ok = kit::Button(
      body, "ok",
      {.label = "tx0812", .size = {520, 160}, .onClick = kit::Bind(logic, &SuccessDialog::OnContinueClick)});
  logic.okButton = &ok;

  engine::Node& piggy = kit::Icon(window, "pig", 120);
  // It stands in the window's corner, outside the window's column.
  piggy.Add<engine::LayoutElement>().ignoreLayout = true;
  piggy.SetAnchors({0, 1}, {0, 1});
  piggy.SetAnchoredPosition({90, -70});
  piggy.SetActive(false);
  logic.piggyBankIcon = &piggy;
  // The builder is optional; when none is linked, the pig stays the bare, inactive icon made
  // above.
  if (const auto& build = LevelFlowLinks::Of(root.GetWorld()).buildPiggyBank) build(piggy);

  engine::Node& effects = root.AddUiChild("effects");
  effects.Stretch();
  auto& effect = effects.Add<SuccessDialogEffect>();
  effect.effectFolder = &effects;
  effect.starPos = &star;
  // Falls back to the whole pill, so the stars have a landing place even if it has no icon node.
  effect.starEndEffectPos = total.FindDeep("icon") ? total.FindDeep("icon") : &total;
  effect.button = &ok.Host();
  logic.effect = &effect;
}

}  // namespace larder

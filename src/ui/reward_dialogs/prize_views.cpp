// The looks of the three reward dialogs.
#include "engine/anim/animator.h"
#include "engine/anim/clip_set.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/shape.h"
#include "ui/buttons/ui_ad_button_block_adapter.h"
#include "ui/dialogs/dialog_view.h"
#include "ui/effects/ui_move_curve_effect.h"
#include "ui/kit/kit.h"
#include "ui/reward_dialogs/box_prize_dialog.h"
#include "ui/reward_dialogs/prize_dialog_multiple.h"
#include "ui/reward_dialogs/prize_single_dialog.h"
#include "ui/rewards/item_sprites.h"
#include "ui/rewards/ui_item_tol.h"
#include "ui/states/animator_clip.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

// Side of a reward cell. The chest's shells and the cells that fly to them share it, so a cell
// that lands matches its shell in size.
constexpr float kCell = 170;

// Adds a new component on each call, so a builder calls it once and passes the result on to its
// cells.
ItemSprites& Sprites(engine::Node& root) {
  auto& sprites = root.Add<ItemSprites>();
  sprites.itemSprites = GameItemSprites();
  return sprites;
}

// An animator on the dialog that plays the reward row's entrance, and the named clips that choose it.
AnimatorState& EntranceClips(engine::Node& root, const std::vector<std::pair<const char*, const char*>>& clips) {
  engine::ClipLibrary& library = engine::ClipSet::Of(root.GetWorld());
  auto& animator = root.Add<engine::Animator>();
  animator.AddState("idle", library.Find("dialog_idle"));
  auto& state = root.Add<AnimatorState>();
  state.animator = &animator;
  for (const auto& [name, clip] : clips) {
    animator.AddState(clip, library.Find(clip));
    // The child carries the short name that callers play by, while the component on it holds the
    // animator state's name: "AD" stands for "prize_ad".
    engine::Node& node = root.AddChild(name);
    auto& c = node.Add<AnimatorClip>();
    c.animator = &animator;
    c.clipName = clip;
    // Read after AddState above, since the duration is asked of the state just added.
    c.clipTime = animator.StateDuration(clip);
    state.clips.emplace_back(&c);
  }
  // The dialog rests in idle until OnInitUI chooses an entrance.
  animator.SetDefaultState("idle");
  return state;
}

// Goes from 0 to 1 in a time of 0 to 1. The ease is given on the first key, where the curve's one
// segment begins.
engine::Curve Bend(engine::Ease ease) {
  engine::Curve c;
  c.Add({.time = 0, .value = 0, .ease = ease});
  c.Add({.time = 1, .value = 1});
  return c;
}

}  // namespace

void BuildPrizeDialogMultiple(engine::Node& root) {
  auto [dialog, logic, body] = DialogWindow<PrizeDialogMultiple>(root, {.title = "tx0330", .size = {900, 0}}, false);
  ItemSprites& sprites = Sprites(root);

  engine::Node& rewards = kit::Grid(body, 4, {kCell, kCell}, {20, 20});
  rewards.SetName("rewards");
  logic.layout = &rewards;
  // The template below runs later, each time OnInitUI makes a cell, so it holds a Ref instead of a
  // reference to a local of this builder.
  engine::Ref<ItemSprites> spritesRef(&sprites);
  logic.itemTolPrefab = [spritesRef](engine::Node& cell) {
    cell.SetSize({kCell, kCell});
    ItemCell(cell, spritesRef.Get(), kCell).Host().Stretch();
  };

  // In pass mode: the pass's mark, and once its keys have stopped, the word that it has ended.
  engine::Node& pass = kit::Panel(body, "pass", {780, 120}, kit::kTray, 30);
  logic.passObject = &pass;
  engine::Node& mark = pass.AddUiChild("mark");
  mark.Place({0, 0.5f}, {16, 0}, {300, 100});
  mark.SetPivot({0, 0.5f});
  engine::Node& markRow = kit::Row(mark, 12);
  kit::Icon(markRow, "key", 76);
  kit::Caption(markRow, "tx2300", {210, 80}, 38, kit::kInk);
  // Built with its final text; OnInitUI decides whether it shows, by comparing the clock with the
  // end of the pass's keys.
  logic.passText = &kit::Text(pass, "tx0337", {.size = 36, .color = kit::kInkSoft, .wrap = true, .box = {440, 104}});
  logic.passText->Host().SetAnchoredPosition({150, 0});
  pass.SetActive(false);

  // "Claim" first, the video's offer under it, as in the victory chest's dialog.
  kit::Button(body, "ok",
              {.label = "tx0331", .size = {520, 150}, .onClick = kit::Bind(logic, &PrizeDialogMultiple::OnRecClick)});

  engine::Node& offer = kit::Spacer(body, {800, 150});
  offer.SetName("offer");
  // OnInitUI switches this row as a whole, so without an offer neither button can appear, whatever
  // its own state.
  logic.offerRow = &offer;
  UIButton& video =
      kit::VideoButton(offer, "video", {.label = "tx0332", .placement = "prize_double", .size = {540, 140}});
  logic.adButton = &video;
  // OnADClick reads this adapter whichever of the two buttons was clicked. That works because both
  // are built with the same placement and ShowAdButton changes both together.
  logic.adapter = video.Host().Get<UIADButtoBlockAdapter>();
  video.OnClickEvent.AddListener(kit::Bind(logic, &PrizeDialogMultiple::OnADClick));
  // Both video buttons share the row and start hidden; ShowAdButton turns on the one that fits the
  // request.
  video.Host().SetActive(false);
  UIButton& extraVideo =
      kit::VideoButton(offer, "video", {.label = "tx0333", .placement = "prize_double", .size = {540, 140}});
  // Shifted right by 78, half of the 156 by which the bonus cell is set off to the left, to make
  // room for it.
  extraVideo.Host().SetAnchoredPosition({78, 0});
  extraVideo.OnClickEvent.AddListener(kit::Bind(logic, &PrizeDialogMultiple::OnADClick));
  logic.extraAdButton = &extraVideo;
  // The extra booster the video adds stands beside its button.
  engine::Node& bonus = extraVideo.Host().AddUiChild("bonus");
  bonus.Place({0, 0.5f}, {-156, 0}, {140, 140});
  logic.extraTol = &ItemCell(bonus, &sprites, 140);
  extraVideo.Host().SetActive(false);

  // Keep "AD" first: the state looks clips up by part of the name, and a swap would let "AD" find
  // the "NoAD" entrance.
  logic.animatorState = &EntranceClips(root, {{"AD", "prize_ad"}, {"NoAD", "prize_noad"}});
  engine::Ref<PrizeDialogMultiple> ref(&logic);
  // Needs the animator that EntranceClips has just added, so it must stay after that call. The Ref
  // guards against an event that arrives once the dialog is gone.
  root.Get<engine::Animator>()->On("ShowAdButton", [ref] {
    if (ref) ref->ShowAdButton();
  });
}

void BuildPrizeDialogSingle(engine::Node& root) {
  auto [dialog, logic, body] = DialogWindow<PrizeDialogSingle>(root, {.title = "tx0334", .size = {820, 0}}, false);
  ItemSprites& sprites = Sprites(root);
  engine::Node& stage = kit::Spacer(body, {300, 300});
  logic.itemTol = &ItemCell(stage, &sprites, 280);
  // Starts empty, and OnInitUI hides it when there is a reward to show.
  logic.recText = &kit::Caption(body, "", {700, 60});
  kit::Button(body, "ok",
              {.label = "tx0331", .size = {520, 150}, .onClick = kit::Bind(logic, &PrizeDialogSingle::OnRecClick)});
}

void BuildBoxPrizeDialog(engine::Node& root) {
  auto [dialog, logic, body] =
      DialogWindow<BoxPrizeDialog>(root, {.title = "tx0335", .size = {900, 0}, .frame = kit::Tone::Orange}, false);
  ItemSprites& sprites = Sprites(root);
  dialog.dialogInType = UIDialog::AnimationType::Dark_Up;
  dialog.dialogOutType = UIDialog::AnimationType::Dark_Center;

  engine::Node& chest = kit::Spacer(body, {340, 340});
  chest.SetName("chest");
  // The flying cells start from this icon's world position.
  logic.boxPos = &kit::Icon(chest, "gift", 300);

  engine::Node& shells = kit::Grid(body, 4, {kCell, kCell}, {20, 20});
  shells.SetName("shells");
  logic.layout = &shells;
  // Runs once per reward with an id, when OnInitUI fills the grid; the shells are the targets of
  // the flights.
  logic.itemShellPrefab = [](engine::Node& shell) {
    shell.SetSize({kCell, kCell});
    engine::ShapeStyle s = engine::ShapeStyle::Flat(kit::kTray, kCell * 0.18f);
    s.outlineWidth = 4;
    s.outlineColor = kit::Color::Rgb(0xE7CFA5);
    // The shell is decoration and should not catch taps.
    shell.Add<engine::Shape>(s).raycastTarget = false;
  };
  // The flying cells go over everything in the window.
  engine::Node& flights = body.Parent()->AddUiChild("flights");
  // Keeps the overlay from taking a place among the window's laid-out children.
  flights.Add<engine::LayoutElement>().ignoreLayout = true;
  logic.effectLayout = &flights;
  engine::Ref<ItemSprites> spritesRef(&sprites);
  logic.itemTolPrefab = [spritesRef](engine::Node& cell) {
    cell.SetSize({kCell, kCell});
    ItemCell(cell, spritesRef.Get(), kCell).Host().Stretch();
    auto& move = cell.Add<UIMoveCurveEffect>();
    // Running from the start, but PlayItemAnimation switches the cell off right after making it
    // and on again once the start and the target are set.
    move.isRunning = true;
    move.moveSpeed = 1.8f;
    move.minDis = 2;
    // The x curves start slowly and the y curves fast, so a cell flies in a bend instead of a
    // straight line. OutBack also runs a little past its end value before settling.
    move.xCurves = {Bend(engine::Ease::InQuad), Bend(engine::Ease::InSine)};
    move.yCurves = {Bend(engine::Ease::OutBack), Bend(engine::Ease::OutCubic)};
  };

  kit::Button(body, "ok",
              {.label = "tx0331", .size = {520, 150}, .onClick = kit::Bind(logic, &BoxPrizeDialog::OnButtonClick)});
  // Not hidden here, unlike the list dialog's video buttons; a click does nothing while no video
  // is ready for the placement.
  UIButton& video = kit::VideoButton(body, "video",
                                     {.label = "tx0332",
                                      .placement = "victory_chest_double",
                                      .onClick = kit::Bind(logic, &BoxPrizeDialog::OnAdClick),
                                      .size = {540, 140}});
  logic.adapter = video.Host().Get<UIADButtoBlockAdapter>();

  // The chest shakes, bursts open and lets its rewards out.
  engine::ClipLibrary& library = engine::ClipSet::Of(root.GetWorld());
  auto& animator = root.Add<engine::Animator>();
  animator.AddState("chest_open", library.Find("chest_open"));
  engine::Ref<BoxPrizeDialog> ref(&logic);
  // The flights start on this event of the animation, not when the dialog is filled. They need the
  // shells from OnInitUI: a flight whose shell does not exist is dropped.
  animator.On("PlayItemAnimation", [ref] {
    if (ref) ref->PlayItemAnimation();
  });
}

}  // namespace larder

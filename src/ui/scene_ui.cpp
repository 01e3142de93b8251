/*
 * Assembles the interface layer of a scene in code. AddSceneUi builds one canvas with the screen's
 * content, the dialog folder and an effects canvas, attaches the managers and hands each the
 * templates it needs, then returns pointers to the pieces. The template functions run later, when
 * a manager makes a dialog background, a tip or a prize icon. Dialog animations are tied together
 * by state names, which come from UIDialog, and by clip names, which come from the table below.
 */
#include "ui/scene_ui.h"

#include "engine/anim/alpha_group.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip_set.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/shape.h"
#include "engine/world.h"
#include "ui/dialogs/ui_dialog.h"
#include "ui/dialogs/ui_dialog_background.h"
#include "ui/feedback/ui_prize_mgr.h"
#include "ui/feedback/ui_tip_mgr.h"
#include "ui/kit/kit.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

// Tips float over every dialog.
constexpr int kTipSortOrder = 5000;

// Each animation type's states and the clips that play them.
struct StateClip {
  UIDialog::AnimationType type;
  const char* in;
  const char* out;
};
// BuildDialogBackground makes states only for the types listed here, so a new animation type needs
// a row with both of its clips.
constexpr StateClip kStates[] = {
    {UIDialog::AnimationType::Up, "dialog_up_in", "dialog_up_out"},
    {UIDialog::AnimationType::Center, "dialog_center_in", "dialog_center_out"},
    {UIDialog::AnimationType::Down, "dialog_down_in", "dialog_down_out"},
    {UIDialog::AnimationType::Fade, "dialog_fade_in", "dialog_fade_out"},
    {UIDialog::AnimationType::ColorFade, "dialog_colorfade_in", "dialog_colorfade_out"},
    {UIDialog::AnimationType::Dark_Up, "dialog_dark_up_in", "dialog_dark_up_out"},
    {UIDialog::AnimationType::Dark_Center, "dialog_dark_center_in", "dialog_dark_center_out"},
    {UIDialog::AnimationType::Dark_Down, "dialog_dark_down_in", "dialog_dark_down_out"},
    {UIDialog::AnimationType::Dark_Fade, "dialog_dark_fade_in", "dialog_dark_fade_out"},
};

void IconTemplate(engine::Template& slot, const char* sprite) {
  // Only the pointer is captured, so the sprite name must outlive the template; the callers pass
  // string literals.
  slot = [sprite](engine::Node& root) {
    root.SetSize({120, 120});
    root.Add<engine::AlphaGroup>();
    kit::Icon(root, sprite, 120);
  };
}

}  // namespace

void BuildDialogBackground(engine::Node& root) {
  root.Stretch();
  auto& canvas = root.Add<engine::Canvas>();
  // The background sorts by its own order instead of its place under the parent canvas, which lets
  // dialogs be stacked.
  canvas.overrideSorting = true;
  engine::Node& dim = kit::Dim(root);
  // Both dims and the panel start at alpha 0, so nothing flashes up before an opening clip fades
  // them in.
  dim.Add<engine::AlphaGroup>(0.0f);
  engine::Node& dark = kit::Dim(root, true);
  dark.Add<engine::AlphaGroup>(0.0f);
  engine::Node& panel = root.AddUiChild("panel");
  panel.Add<engine::AlphaGroup>(0.0f);
  auto& background = root.Add<UIDialogBackground>();
  // The lighter dim is the one handed over as the back image; the darker one is reached here only
  // through its node.
  background.backImage = dim.Get<engine::Shape>();
  background.panel = &panel;
  engine::ClipLibrary& clips = engine::ClipSet::Of(root.GetWorld());
  auto& animator = root.Add<engine::Animator>();
  animator.AddState("idle", clips.Find("dialog_idle"));
  for (const auto& s : kStates) {
    // State names are taken from the same UIDialog helpers for every type, so the names asked for
    // elsewhere must come from them too.
    animator.AddState(UIDialog::OpenState(s.type), clips.Find(s.in));
    animator.AddState(UIDialog::CloseState(s.type), clips.Find(s.out));
  }
  animator.SetDefaultState("idle");
  background.animator = &animator;
  // The handlers hold a Ref and test it, since an animation event may arrive when the background
  // is already gone.
  engine::Ref<UIDialogBackground> ref(&background);
  // Event names are matched as text, so renaming one here means renaming it in the clips as well.
  animator.On("OnShowFinish", [ref] {
    if (ref) ref->OnShowFinish();
  });
  animator.On("Destroy", [ref] {
    if (ref) ref->Destroy();
  });
}

void BuildTip(engine::Node& root) {
  root.SetSize({820, 128});
  engine::Node& bubble = kit::TipBubble(root, "");
  auto& tip = root.Add<TipText>();
  tip.tipText = bubble.GetInChildren<UITexts>(true);
}

SceneUi AddSceneUi(engine::Node& sceneRoot, std::vector<DialogTemplate> dialogs) {
  SceneUi ui;
  engine::Node& canvasNode = sceneRoot.AddChild("Canvas");
  canvasNode.Add<engine::Canvas>();
  ui.canvas = &canvasNode;
  ui.content = &canvasNode.AddUiChild("content");
  engine::Node& folder = canvasNode.AddUiChild("Dialogs");
  auto& mgr = folder.Add<UIDialogMgr>();
  mgr.backgroundTemplate = BuildDialogBackground;
  mgr.dialogFolder = &folder;
  // The dialog list is moved into the manager, so the parameter is not to be read after this.
  mgr.dialogs = std::move(dialogs);
  ui.dialogs = &mgr;

  engine::Node& effects = canvasNode.AddUiChild("Effects");
  auto& effectsCanvas = effects.Add<engine::Canvas>();
  // With its own order of 5000 this canvas leaves the parent's sorting. The prize manager sits on
  // it too, so prizes are drawn above the dialogs along with the tips.
  effectsCanvas.overrideSorting = true;
  effectsCanvas.sortOrder = kTipSortOrder;
  auto& prizes = effects.Add<UIPrizeMgr>();
  IconTemplate(prizes.goldTemplate, "coin");
  IconTemplate(prizes.unlimitpowerTemplate, "sparkling_heart");
  IconTemplate(prizes.blowTemplate, "hammer");
  IconTemplate(prizes.frozenTemplate, "snowflake");
  IconTemplate(prizes.popTemplate, "magic_wand");
  IconTemplate(prizes.starTemplate, "star");
  IconTemplate(prizes.doubledstarTemplate, "glowing_star");
  IconTemplate(prizes.timeTemplate, "alarm_clock");
  IconTemplate(prizes.keyTemplate, "key");
  ui.prizes = &prizes;
  engine::Node& tips = effects.AddUiChild("Tips");
  auto& tipMgr = tips.Add<UITipMgr>();
  // Tips are created under the node that carries their manager, and so inherit the effects canvas.
  tipMgr.tipParent = &tips;
  tipMgr.tipTemplate = BuildTip;
  ui.tips = &tipMgr;
  // The struct holds plain pointers into the scene's nodes; it owns nothing and is of use only
  // while the scene lives.
  return ui;
}

}  // namespace larder

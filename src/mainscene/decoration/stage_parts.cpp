/*
 * Runs a theme stage: it draws the levels of its parts, times the figures' speech bubbles and
 * plays the upgrades. A press on an upgrade button locks it, checks the stars, sends some flying
 * and starts the sequence of the sub-element or of the current figure. Each sequence saves the new
 * level first, then hides the buttons, shows smoke and refreshes the stage. The parts find each
 * other through DecorationLogic and its current stage, which can change during a wait, so the
 * sequences look them up again afterwards.
 */
#include "mainscene/decoration/stage_parts.h"

#include <algorithm>

#include "analytics/bridges/wm_data_agent_sdk.h"
#include "analytics/events/progress_ovk.h"
#include "data/config/decoration/decoration_rows.h"
#include "data/config/tables/id_query_mgr.h"
#include "data/ports.h"
#include "data/records/record_mgr.h"
#include "engine/anim/node_tweens.h"
#include "engine/anim/punch_shake.h"
#include "engine/log.h"
#include "engine/world.h"
#include "framework/extensions/game_extensions.h"
#include "mainscene/decoration/decoration_logic.h"
#include "mainscene/decoration/theme_dialogs.h"
#include "mainscene/tutorial/theme_guide.h"
#include "ui/buttons/ui_button.h"
#include "ui/feedback/ui_prize_mgr.h"
#include "ui/kit/kit.h"
#include "ui/sound/sound_tables.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

void PlaySound(const std::string SoundMgr::* which) {
  if (SoundMgr* sounds = SoundMgr::Ins()) sounds->PlaySound(sounds->*which);
}

ThemeEleRecord* Record() {
  RecordMgr* records = RecordMgr::Ins();
  return records ? records->themeEleRecord.get() : nullptr;
}

std::string RoleIdNow() {
  DecorationLogic* deco = DecorationLogic::Ins();
  return deco && deco->curroleJson ? deco->curroleJson->id : "";
}

// The level sent is the one before the upgrade, so callers read level and cost before they raise
// it. A theme upgrade passes the theme id as the element id too.
void SendUpgrade(const std::string& themeId, const std::string& eleId, int level, int cost) {
  RoleThemeOvk event;
  event.role_id = RoleIdNow();
  event.scene_id = themeId;
  event.ele_id = eleId;
  event.ele_level = level;
  event.star_number = cost;
  WmDataAgentSDK::Track(event);
}

}  // namespace

void SubEleArt::Play(const std::string& animation) {
  lastAnimation = animation;
  if (levels.empty() || animation.size() < 4) return;
  // The second character is the level and the fourth the kind: "02_1" builds level 2, "02_2" rests
  // on it. A level beyond the looks falls back to the last one, so "04_1" with four looks shows
  // index 3.
  const int level = std::clamp(animation[1] - '0', 0, static_cast<int>(levels.size()) - 1);
  for (size_t i = 0; i < levels.size(); ++i) {
    if (levels[i]) levels[i]->SetActive(static_cast<int>(i) == level);
  }
  engine::Node* shown = levels[static_cast<size_t>(level)].Get();
  if (!shown) return;
  engine::Tweens(GetWorld()).KillTweensOf(*shown, true);
  // The name is captured by value because the tween ends after this call has returned.
  auto completed = [animation] { engine::Log::Info("Animation '{}' completed.", animation); };
  if (animation[3] == '1') {
    shown->SetLocalScale(0.2f);
    engine::TweenScale(*shown, 1.0f, 0.6f).SetEase(engine::Ease::OutBack).OnComplete(completed);
  } else {
    // A held pose is complete as soon as it shows.
    shown->SetLocalScale(1.0f);
    completed();
  }
}

void RoleDialogue::SetText(const std::string& text) {
  // Bubble texts are text ids, shown in the player's language.
  if (contentText) contentText->SetTranslateText(text);
}

void RoleDialogue::PlayPopOut() {
  if (!Host().ActiveInHierarchy()) return;
  lastState = "对话框打开";
  engine::Tweens(GetWorld()).KillTweensOf(Host());
  Host().SetLocalScale(0.3f);
  engine::TweenScale(Host(), 1.0f, 0.35f).SetEase(engine::Ease::OutBack);
  PlaySound(&SoundMgr::popButton);
}

// This only shrinks the bubble; CloseDialogueContent arranges for AutoHide to switch it off
// afterwards.
void RoleDialogue::PlayPopIn() {
  if (!Host().ActiveInHierarchy()) return;
  lastState = "对话框关闭";
  engine::Tweens(GetWorld()).KillTweensOf(Host());
  engine::TweenScale(Host(), 0.2f, 0.3f).SetEase(engine::Ease::InBack);
}

// The bubble belongs to the current stage and not to the figure, so it is looked up on each use
// and is null when there is no stage. Hiding it from one figure hides it for whichever figure is
// using it.
RoleDialogue* RoleLogic::Bubble() const {
  DecorationLogic* deco = DecorationLogic::Ins();
  ThemeLogic* stage = deco ? deco->curthemeLogic.Get() : nullptr;
  return stage ? stage->roleDialogue.Get() : nullptr;
}

void RoleLogic::SetUpData(const ThemeJson* pthemeJson) {
  themeJson = pthemeJson;
  contendidx = 0;
  ResetActivateDialog();
}

// Starts the cycle from zero, so the first bubble comes after a full dialogintervaltime. A figure
// without texts stays switched off.
void RoleLogic::ResetActivateDialog() {
  curdialogtime = 0;
  isshowdialog = false;
  ForceHide();
  isactivatedialog = !contentTexts.empty();
}

void RoleLogic::ResetCloseDialog() {
  isactivatedialog = false;
  isshowdialog = false;
  curdialogtime = 0;
  ForceHide();
}

void RoleLogic::ShowDialogueContent() {
  RoleDialogue* bubble = Bubble();
  if (!bubble || contentTexts.empty()) return;
  // The bubble has to be active before PlayPopOut, which returns early on a node that is not
  // active in the hierarchy.
  bubble->Host().SetActive(true);
  if (contentNode) bubble->Host().SetWorldPosition(contentNode->WorldPosition());
  bubble->SetText(contentTexts[static_cast<size_t>(contendidx) % contentTexts.size()]);
  bubble->PlayPopOut();
  // The index wraps, so three texts show as 0, 1, 2, 0.
  contendidx = (contendidx + 1) % static_cast<int>(contentTexts.size());
}

void RoleLogic::CloseDialogueContent() {
  RoleDialogue* bubble = Bubble();
  if (!bubble) return;
  bubble->PlayPopIn();
  // The figure may be gone when the delay ends, hence the Ref that is tested inside. One second
  // leaves room for the 0.3 s shrink.
  engine::Ref<RoleLogic> self(this);
  GameExtensions::StartDelayAction(*this, 1, [self] {
    if (self) self->AutoHide();
  });
}

void RoleLogic::AutoHide() {
  if (RoleDialogue* bubble = Bubble()) bubble->Host().SetActive(false);
}

void RoleLogic::ForceHide() {
  RoleDialogue* bubble = Bubble();
  if (bubble && bubble->Host().ActiveSelf()) bubble->Host().SetActive(false);
}

void RoleLogic::ForceShowDialog() {
  ShowDialogueContent();
  // While this is set OnUpdate returns at once, so the bubble stays up until ForceHideDialog.
  forceshow = true;
}

void RoleLogic::ForceHideDialog() {
  forceshow = false;
  AutoHide();
}

// Alternates between hidden and shown: with the default times, ten seconds without a bubble and
// five with one. One timer serves both phases and restarts at each change.
void RoleLogic::OnUpdate() {
  if (forceshow || !isactivatedialog) return;
  // A running guide hides the bubble and holds the timer without resetting it. A bubble cut off
  // after 3 s therefore comes back 7 s after the guide ends, at the default interval of 10.
  if (ThemeGuideManager::IsGuideRuningNow()) {
    if (isshowdialog) {
      ForceHide();
      isshowdialog = false;
    }
    return;
  }
  curdialogtime += GetWorld().Time().DeltaTime();
  if (isshowdialog) {
    if (curdialogtime >= showdialogtime) {
      CloseDialogueContent();
      isshowdialog = false;
      curdialogtime = 0;
    }
  } else if (curdialogtime >= dialogintervaltime) {
    ShowDialogueContent();
    isshowdialog = true;
    curdialogtime = 0;
  }
}

engine::Routine RoleLogic::PlayFadeIn() {
  if (!skeg) co_return;
  engine::TweenAlpha(*skeg, 1, 0.5f).From(0.0f);
  co_await engine::Seconds(0.5f);
  // Speech starts only once the figure has fully faded in; the wait is as long as the tween.
  isactivatedialog = !contentTexts.empty();
}

engine::Routine RoleLogic::PlayFadeOut() {
  if (!skeg) co_return;
  engine::TweenAlpha(*skeg, 0, 0.5f).From(1.0f);
  co_await engine::Seconds(0.5f);
}

void RoleLogic::UpGrade() {
  // The sequence belongs to the decoration controller, which outlives the stage it rebuilds.
  if (DecorationLogic* deco = DecorationLogic::Ins()) {
    deco->Run(UpGradeSequence());
  } else {
    Run(UpGradeSequence());
  }
}

// Raises the theme by one level and swaps the figure behind smoke. The stage, and this figure with
// it, can go during a wait, so later steps use the local theme pointer and test self before
// touching a member. The level is saved before the first wait, so the visuals that follow don't
// decide whether the upgrade counts.
engine::Routine RoleLogic::UpGradeSequence() {
  engine::Ref<RoleLogic> self(this);
  const ThemeJson* theme = themeJson;
  if (!theme) co_return;
  const int before = theme->GetCurLv();
  const int cost = theme->GetCost();
  SendUpgrade(theme->id, theme->id, before, cost);
  {
    // The theme's last step and its chapter reward reach the disk as one: from here the reward is the player's,
    // whatever becomes of the dialogs that tell of it (a quit while they show lost it before).
    SaveGroup saves;
    theme->UpGrade();
    if (theme->IsMaxLv()) {
      AnalyticsSources::coinGet = "end_chapter";
      AnalyticsSources::propGet = "end_chapter";
      if (RecordMgr* records = RecordMgr::Ins()) records->resRecords->AddRes(theme->tols);
    }
  }
  PlaySound(&SoundMgr::themeUpGrade2);
  DecorationLogic* deco = DecorationLogic::Ins();
  if (deco) deco->NotificationStartUpGrade();
  if (deco && deco->curthemeLogic) deco->curthemeLogic->HideUpGradeUI();
  if (self) self->ResetCloseDialog();
  if (deco && deco->smokevideoEffect && self && self->smokeNode) {
    co_await deco->smokevideoEffect->ShowSmoke(*self->smokeNode);
  } else {
    // Without an effect or a smoke node the wait still lasts two seconds, the length of ShowSmoke,
    // so the later steps keep their timing.
    co_await engine::Seconds(2);
  }
  if (self) co_await self->PlayFadeOut();
  PlaySound(&SoundMgr::themeDialog);
  // Looked up again because the controller or its stage may have changed during the waits.
  deco = DecorationLogic::Ins();
  ThemeLogic* stage = deco ? deco->curthemeLogic.Get() : nullptr;
  if (stage) {
    stage->ResetShowUpGradeUI();
    stage->UpdateUI();
    // The figure is read after UpdateUI, so the one that fades in is the stage's current figure
    // and not necessarily the one that faded out.
    if (RoleLogic* next = stage->currole.Get()) co_await next->PlayFadeIn();
  }
  deco = DecorationLogic::Ins();
  if (!deco) co_return;
  // Below the top level the upgrade ends here. At the top level the finish dialog takes over, and
  // FinishChain is handed on as the closing action instead.
  if (!theme->IsMaxLv()) {
    deco->NotificationEndUpGrade();
    co_return;
  }
  const std::string next = DecorationLogic::GetNextThemeId();
  auto finish = [] {
    if (DecorationLogic* d = DecorationLogic::Ins()) d->FinishChain();
  };
  // Three cases: with no next theme the finish dialog ends the chain; with a next theme whose
  // prefab is present the unlock dialog follows it; otherwise the theme's id is recorded for a
  // manual popup and the chain ends after the finish dialog.
  if (next.empty()) {
    ThemeFinishDialog::Open(theme->id, finish);
  } else if (deco->HasThemePrefab(next)) {
    ThemeFinishDialog::Open(theme->id, [finish] { RoleThemeDialogOpenAuto(finish); });
  } else {
    if (ThemeEleRecord* rec = Record()) rec->SetManualPopThemeId(next);
    ThemeFinishDialog::Open(theme->id, finish);
  }
}

bool UpGradeButton::IsShown() const { return Host().ActiveSelf(); }

bool UpGradeButton::ReadyToUpgrade() const {
  return IsShown() && Host().ActiveInHierarchy() && upgradeclickenable && Affordable();
}

void UpGradeButton::PlayAni() {
  if (!anitarget) return;
  lastState = "可升级呼吸";
  // The previous punch is stopped first, so that repeated hints don't add up on the scale.
  engine::Tweens(GetWorld()).KillTweensOf(*anitarget, true);
  engine::Punch(*anitarget, engine::NodeChannel::Scale, {0.18f, 0.18f, 0}, 0.8f, 4, 0.5f);
}

void UpGradeButton::ResetSize() {
  lastState = "常态";
  if (!anitarget) return;
  engine::Tweens(GetWorld()).KillTweensOf(*anitarget, true);
  anitarget->SetLocalScale(1.0f);
}

void UpGradeButton::ShowLook(bool affordable, int cost, float progress) {
  if (face) face->UpdateStats(!affordable);
  if (numText) numText->SetText(cost);
  for (auto& bar : progressBars) {
    if (bar) kit::SetBar(*bar, progress);
  }
}

// Counts down the lock set by SwitchClickEnable and releases it after about one second.
void UpGradeButton::OnUpdate() {
  if (upgradeclickenable) return;
  delaytm -= GetWorld().Time().DeltaTime();
  if (delaytm < 0) upgradeclickenable = true;
}

void UpGradeButton::OnUpGradeClick() {
  if (!upgradeclickenable) return;
  // The lock comes before the star check, so quick repeated presses can't open the lack dialog
  // twice or start two sequences.
  SwitchClickEnable();
  if (!Affordable()) {
    ThemeStarLackDialog::Open({});
    return;
  }
  DecorationLogic* deco = DecorationLogic::Ins();
  UIPrizeMgr* prizes = UIPrizeMgr::Ins();
  // The flying stars are only for show: without a controller or prize manager the upgrade still
  // starts.
  if (deco && prizes) {
    prizes->PlayFlyPrize(10, UIPrizeMgr::FlyPrizeType::Star, &prizes->Host(), deco->starSource.Get(), FlyTarget(),
                         nullptr);
  }
  StartSequence();
}

void ThemeUpGrade::SetUpData(const ThemeJson* pthemeJson) {
  themeJson = pthemeJson;
  playAniEnable = false;
}

void ThemeUpGrade::UpdateUI(engine::Node* targettr) {
  // The button rides on the anchor of the current figure.
  if (targettr && Host().Parent() != targettr) {
    Host().SetParent(targettr, false);
    Host().SetAnchoredPosition({0, 0});
  }
  const bool show = themeJson && themeJson->IsShowUpGrade();
  Host().SetActive(show);
  // A hidden button keeps its old price and bars; they are filled in again when it next shows.
  if (!show) return;
  ShowLook(themeJson->UpGradeEnable(), themeJson->GetCost(), themeJson->GetLvProgress());
}

bool ThemeUpGrade::Affordable() const { return themeJson && themeJson->UpGradeEnable(); }

engine::Node* ThemeUpGrade::FlyTarget() const {
  DecorationLogic* deco = DecorationLogic::Ins();
  ThemeLogic* stage = deco ? deco->curthemeLogic.Get() : nullptr;
  RoleLogic* role = stage ? stage->currole.Get() : nullptr;
  return role ? role->smokeNode.Get() : nullptr;
}

void ThemeUpGrade::StartSequence() {
  DecorationLogic* deco = DecorationLogic::Ins();
  ThemeLogic* stage = deco ? deco->curthemeLogic.Get() : nullptr;
  if (RoleLogic* role = stage ? stage->currole.Get() : nullptr) role->UpGrade();
}

// A missing row leaves subEleJson null, which UpdateUI turns into a hidden button and Affordable
// into false.
void SubEleUpGrade::SetUpData(SubEleLogic& psubEleLogic, const std::string& psubeleid, const ThemeJson* pthemeJson) {
  subEleLogic = &psubEleLogic;
  subeleid = psubeleid;
  IDQueryMgr* query = IDQueryMgr::Ins();
  subEleJson = query ? query->Get<SubEleJson>(subeleid) : nullptr;
  themeJson = pthemeJson;
  playAniEnable = false;
}

void SubEleUpGrade::UpdateUI() {
  const bool show = themeJson && subEleJson && themeJson->IsSubEleShowUpGrade(subeleid);
  Host().SetActive(show);
  if (!show) return;
  ShowLook(subEleJson->UpGradeEnable(), subEleJson->GetCost(), subEleJson->GetLvProgress());
}

// Hides the base method and adds a visibility check. The base method is not virtual, so a call
// through an UpGradeButton pointer skips the check.
void SubEleUpGrade::PlayAni() {
  if (anitarget && anitarget->ActiveInHierarchy()) UpGradeButton::PlayAni();
}

bool SubEleUpGrade::Affordable() const { return subEleJson && subEleJson->UpGradeEnable(); }

engine::Node* SubEleUpGrade::FlyTarget() const { return subEleLogic ? subEleLogic->smokeNode.Get() : nullptr; }

void SubEleUpGrade::StartSequence() {
  if (subEleLogic) subEleLogic->UpGrade();
}

// Needs subeleid to be set already. Without a row the sub-element shows level 0, and its upgrade
// button stays hidden.
void SubEleLogic::SetUpData(const ThemeJson* pthemeJson) {
  IDQueryMgr* query = IDQueryMgr::Ins();
  subEleJson = query ? query->Get<SubEleJson>(subeleid) : nullptr;
  if (!subEleJson) engine::Log::Error("stage sub-element {} has no row in the subele table", subeleid);
  themeJson = pthemeJson;
  if (subEleUpGrade) subEleUpGrade->SetUpData(*this, subeleid, themeJson);
}

void SubEleLogic::UpdateUI() {
  const int level = subEleJson ? subEleJson->GetCurLv() : 0;
  // Level 2 becomes "02_2", the rest pose of that level.
  PlayShowAni("0" + std::to_string(level) + "_2");
  if (subEleUpGrade) subEleUpGrade->UpdateUI();
}

void SubEleLogic::PlayShowAni(const std::string& aniname) {
  if (skeg) skeg->Play(aniname);
}

bool SubEleLogic::IsUpGradeShow() const { return subEleUpGrade && subEleUpGrade->Host().ActiveSelf(); }

void SubEleLogic::ForceHideUpGrade() {
  if (subEleUpGrade) subEleUpGrade->Host().SetActive(false);
}

void SubEleLogic::HideBindRole() {
  for (auto& role : bindRoleLogicList) {
    if (role && role->Host().ActiveSelf()) role->Host().SetActive(false);
  }
}

// Running on the controller lets the sequence go on if the stage is rebuilt meanwhile; the part's
// own Run is the fallback.
void SubEleLogic::UpGrade() {
  if (DecorationLogic* deco = DecorationLogic::Ins()) {
    deco->Run(UpGradeSequence());
  } else {
    Run(UpGradeSequence());
  }
}

// Saves the new level, covers the part with smoke, plays the build and then refreshes the stage.
// The guide is hidden at the start and moved on at the very end, once the buttons are back. As in
// the theme sequence, self is tested after each wait, while row is a local copy that doesn't
// depend on this part.
engine::Routine SubEleLogic::UpGradeSequence() {
  engine::Ref<SubEleLogic> self(this);
  const SubEleJson* row = subEleJson;
  if (!row) co_return;
  ThemeGuideManager::ForceHide();
  const int before = row->GetCurLv();
  const int cost = row->GetCost();
  SendUpgrade(themeJson ? themeJson->id : "", row->id, before, cost);
  row->UpGrade();
  PlaySound(&SoundMgr::themeUpGrade1);
  DecorationLogic* deco = DecorationLogic::Ins();
  if (deco) deco->NotificationStartUpGrade();
  ThemeLogic* stage = deco ? deco->curthemeLogic.Get() : nullptr;
  if (stage) stage->HideUpGradeUI();
  if (stage && stage->currole) stage->currole->ResetCloseDialog();
  // The figures bound to this part are hidden before the smoke, so they don't stand in it while
  // the part changes.
  if (self) self->HideBindRole();
  if (deco && deco->smoketoolEffect && self && self->smokeNode) {
    co_await deco->smoketoolEffect->ShowSmoke(*self->smokeNode);
  } else {
    co_await engine::Seconds(2);
  }
  // The level is read again here, after UpGrade, so the build animation is that of the new level.
  if (self) self->PlayShowAni("0" + std::to_string(row->GetCurLv()) + "_1");
  PlaySound(&SoundMgr::themeUpGradeEnd);
  // One second covers the 0.6 s pop before UpdateUI switches to the rest pose, which would cut it
  // short.
  co_await engine::Seconds(1);
  deco = DecorationLogic::Ins();
  stage = deco ? deco->curthemeLogic.Get() : nullptr;
  if (stage) {
    stage->ResetShowUpGradeUI();
    stage->UpdateUI();
  }
  if (deco) deco->NotificationEndUpGrade();
  // The bubbles were switched off at the start; this restarts their cycle from zero.
  if (stage && stage->currole) stage->currole->ResetActivateDialog();
  ThemeGuideManager::GoNextStep();
}

engine::Routine SmokeEffect::ShowSmoke(engine::Node& targettr) {
  lastState = stateName;
  Host().SetActive(true);
  Host().SetWorldPosition(targettr.WorldPosition());
  Host().SetLocalScale(0.4f);
  engine::TweenScale(Host(), 1.3f, 1.6f).SetEase(engine::Ease::OutQuad);
  // The fade starts at 1.4 s and lasts 0.6 s, so it ends with the two-second wait and the node is
  // hidden when already clear. The target is read only before the wait and need not outlive it.
  engine::TweenAlpha(Host(), 0, 0.6f).From(1.0f).SetDelay(1.4f);
  co_await engine::Seconds(2);
  HideSmoke();
}

void SmokeEffect::HideSmoke() { Host().SetActive(false); }

void ThemeTouch::OnStart() {
  if (touchStar) touchStar->SetActive(false);
}

void ThemeTouch::OnPointerDown(engine::PointerEvent& e) {
  ++touches;
  if (touchStar) {
    engine::Node& star = *touchStar;
    star.SetActive(true);
    star.SetWorldPosition({e.position, 0});
    // A new press stops the running burst and starts it again at the new place, since one star
    // node serves every touch.
    engine::Tweens(GetWorld()).KillTweensOf(star, true);
    star.SetLocalScale(0.3f);
    engine::TweenScale(star, 1.2f, 0.45f).SetEase(engine::Ease::OutQuad);
    engine::TweenAlpha(star, 0, 0.45f).From(1.0f);
  }
  PlaySound(&SoundMgr::themeUpClickGround);
}

}  // namespace larder

/*
 * Runs the dialog that shows the roles in a strip and the themes of the selected role in a list.
 * The role items are built first, because the theme items depend on selRoleIdx; picking another
 * role later refills the same theme items instead of building new ones. In auto mode the dialog
 * refuses to be closed by hand, plays the unlock of the next theme, closes itself and then runs
 * the callback given to Open. Otherwise the player can browse and watch a theme's stage in the
 * preview node, which replaces the lists while it is shown.
 */
#include "mainscene/decoration/role_theme_dialog.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/config/decoration/decoration_rows.h"
#include "data/config/tables/table_manager.h"
#include "engine/anim/node_tweens.h"
#include "engine/anim/punch_shake.h"
#include "engine/canvas/image.h"
#include "engine/log.h"
#include "engine/world.h"
#include "framework/extensions/game_extensions.h"
#include "framework/extensions/transform_extensions.h"
#include "mainscene/decoration/decoration_logic.h"
#include "mainscene/decoration/selection_widgets.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/kit/kit.h"
#include "ui/sound/sound_tables.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

void PlayClick() {
  if (SoundMgr* sounds = SoundMgr::Ins()) sounds->PlaySound(sounds->btnClick);
}

}  // namespace

// Works as a membership test: it gives back the same name when it is listed in resSprites, and an
// empty string as the sign for not found.
std::string ThemeSpriteMgr::GetSpriteByName(const std::string& name) const {
  auto it = std::find(resSprites.begin(), resSprites.end(), name);
  return it == resSprites.end() ? "" : *it;
}

void ThemeSpriteMgr::RefreshImageByName(engine::Node& image, const std::string& spritename) const {
  const std::string found = GetSpriteByName(spritename);
  engine::Image* img = image.GetInChildren<engine::Image>(true);
  // On a miss the image keeps the sprite it had.
  if (found.empty() || !img) {
    engine::Log::Warning("{} not find img.node = {}", spritename, image.Name());
    return;
  }
  img->SetSprite(found);
}

void ThemeSelItem::SetUpData(const std::string& pthemeid) {
  themeid = pthemeid;
  themeJson = FindTheme(themeid);
  UpdateUI();
}

// State 0 is unlocked and in progress, 1 is locked, 2 is finished. The preview button needs both
// an unlocked theme and a stage template to play.
void ThemeSelItem::ShowState(int state) {
  themeState = state;
  if (lockedNode) lockedNode->SetActive(state == 1);
  if (finishedNode) finishedNode->SetActive(state == 2);
  if (previewButton) {
    DecorationLogic* deco = DecorationLogic::Ins();
    previewButton->SetActive(state != 1 && deco && deco->HasThemePrefab(themeid));
  }
}

void ThemeSelItem::UpdateUI() {
  if (!themeJson) return;
  const int cur = themeJson->GetCurVal();
  // At least 1, because the bar divides by it: 5 of 20 fills 0.25, and a total of 0 gives cur / 1
  // rather than a division by zero.
  const int total = std::max(1, themeJson->GetTotalVal());
  if (themeJson->IsUnlock()) {
    if (progressText) progressText->SetText(fmt::format("{}/{}", cur, total));
    ShowState(themeJson->IsMaxLv() ? 2 : 0);
  } else {
    ShowState(1);
    if (progressText) progressText->SetText("?/?");
  }
  if (naText1) naText1->SetTranslateText(themeJson->na);
  if (themeImg1) {
    if (ThemeSpriteMgr* sprites = ThemeSpriteMgr::Ins()) sprites->RefreshImageByName(*themeImg1, themeJson->img1);
  }
  if (progressBar) kit::SetBar(*progressBar, themeJson->IsUnlock() ? static_cast<float>(cur) / total : 0.0f);
}

// Changes the looks and themeState, not the data: the theme may already count as unlocked, and the
// UpdateUI at the end of UnlockSequence brings the real state back.
void ThemeSelItem::WaitToUnlock() {
  ShowState(1);
  if (progressText) progressText->SetText("?/?");
}

void ThemeSelItem::PlayUnLockAni(std::function<void()> finishAction) { Run(UnlockSequence(std::move(finishAction))); }

// The lock shakes for 0.8 s, then breaks while the burst grows for 0.5 s, so finishAction runs
// about 1.3 s after the start. UpdateUI comes before it, so the caller already finds the unlocked
// look.
engine::Routine ThemeSelItem::UnlockSequence(std::function<void()> finishAction) {
  lastState = "主题解锁动画";
  if (lockedNode) engine::Punch(*lockedNode, engine::NodeChannel::Euler, {0, 0, 18}, 0.8f, 14, 0.5f);
  co_await engine::Seconds(0.8f);
  if (SoundMgr* sounds = SoundMgr::Ins()) sounds->PlaySound(sounds->lockBreak);
  if (lockedNode) engine::TweenScale(*lockedNode, 1.6f, 0.4f);
  if (unlockAni) {
    unlockAni->SetActive(true);
    unlockAni->SetLocalScale(0.3f);
    engine::TweenScale(*unlockAni, 1.4f, 0.5f).SetEase(engine::Ease::OutBack);
    // The fade waits for the growth to end, so it is still running when finishAction is called.
    engine::TweenAlpha(*unlockAni, 0, 0.5f).SetDelay(0.5f).From(1.0f);
  }
  co_await engine::Seconds(0.5f);
  // The item is reused for other themes; without this reset the next locked one would show its
  // lock at 1.6 times the size.
  if (lockedNode) lockedNode->SetLocalScale(1.0f);
  UpdateUI();
  if (finishAction) finishAction();
}

void ThemeSelItem::OnPlayVideoClick() {
  if (RoleThemeDialog* dialog = RoleThemeDialog::Ins.Get()) dialog->OnPlayPreViewClick(themeid);
}

void RoleSelItem::SetUpData(const std::string& proleid, int pidx) {
  roleid = proleid;
  roleidx = pidx;
  roleJson = FindRole(roleid);
  UpdateUI();
}

void RoleSelItem::UpdateUI() {
  if (!roleJson) return;
  const int cur = roleJson->GetCurVal();
  const int total = std::max(1, roleJson->GetTotalVal());
  // State 0 is unlocked, 1 is locked; a locked role shows question marks instead of its progress.
  roleState = roleJson->IsUnlock() ? 0 : 1;
  if (lockedNode) lockedNode->SetActive(roleState == 1);
  if (progressText) progressText->SetText(roleState == 0 ? fmt::format("{}/{}", cur, total) : "?/?");
  if (naText) naText->SetTranslateText(roleJson->na);
  if (roleImg1) {
    if (ThemeSpriteMgr* sprites = ThemeSpriteMgr::Ins()) sprites->RefreshImageByName(*roleImg1, roleJson->img1);
  }
  if (progressBar) kit::SetBar(*progressBar, static_cast<float>(cur) / total);
}

void RoleSelItem::SetSelState(bool issel) {
  if (scaleNode) scaleNode->SetLocalScale(issel ? 1.0f : 0.9f);
  if (selNode) selNode->SetActive(issel);
}

void RoleSelItem::OnPointerClick(engine::PointerEvent& /*e*/) {
  // The item reports its index and leaves its own look alone; the dialog decides whether the
  // selection changes.
  if (OnRoleClickAction) OnRoleClickAction(roleidx);
}

RoleThemeDialog* RoleThemeDialog::Open(bool checkauto, std::function<void()> onComplete) {
  // Stored before the dialog is opened, so it is there whatever the opening sets off. It replaces
  // a callback left from an earlier Open.
  OnCompleteAction = std::move(onComplete);
  RoleThemeDialog* dialog = UIDialogMgr::Open<RoleThemeDialog>(kNickName, {checkauto});
  Ins = dialog;
  return dialog;
}

void RoleThemeDialog::OnInitParam(const UiParams& uiParams) {
  // A missing parameter counts as false, which gives the ordinary dialog that can be closed by
  // hand.
  const bool* flag = ParamAt<bool>(uiParams, 0);
  checkauto = flag && *flag;
}

void RoleThemeDialog::OnInitUI() {
  BuildRoleItems();
  BuildThemeItems();
  engine::Ref<RoleThemeDialog> self(this);
  // The jump comes 0.1 s later, and the reference covers a dialog that has gone by then.
  GameExtensions::StartDelayAction(*this, 0.1f, [self] {
    if (self) self->InitJump();
  });
  // The theme about to be unlocked is first shown locked, so that PlayAutoUnlockNextTheme has a
  // lock to break. The size check is needed because the index counts the role's themes, not the
  // items built.
  if (checkauto && selThemeIdx >= 0 && static_cast<size_t>(selThemeIdx) < themeSelItemArr.size()) {
    if (ThemeSelItem* item = themeSelItemArr[static_cast<size_t>(selThemeIdx)].Get()) item->WaitToUnlock();
  }
}

void RoleThemeDialog::BuildRoleItems() {
  roleSelItemArr.clear();
  selRoleIdx = -1;
  Rows<RoleJson>* roles = MainRows<RoleJson>();
  if (!roles || !roleSelection || !roleSelection->moveNode) return;
  engine::Ref<RoleThemeDialog> self(this);
  for (size_t i = 0; i < roles->size(); ++i) {
    const RoleJson& role = *(*roles)[i];
    engine::Node& node = GetWorld().Instantiate(*roleSelection->moveNode, roleSelItemPrefab, "role_" + role.id);
    const float pitch = roleSelection->itemWidth + static_cast<float>(roleSelection->space);
    // Gives the centre of item i. With a width of 260 and a space of 20 the pitch is 280, so the
    // centres lie at 130, 410 and 690.
    node.SetAnchoredPosition({0.5f * roleSelection->itemWidth + pitch * static_cast<float>(i), 0});
    RoleSelItem* item = node.Get<RoleSelItem>();
    if (!item) continue;
    item->SetUpData(role.id, static_cast<int>(i));
    item->OnRoleClickAction = [self](int idx) {
      if (self) self->OnSelRoleClick(idx);
    };
    roleSelItemArr.emplace_back(item);
    if (selRoleIdx < 0 && !role.IsFinish()) selRoleIdx = static_cast<int>(i);
  }
  // With every role finished the last one is selected. An empty table leaves -1, which
  // BuildThemeItems turns away.
  if (selRoleIdx < 0) selRoleIdx = static_cast<int>(roles->size()) - 1;
  roleSelection->SetUpData(static_cast<int>(roles->size()));
  roleSelection->OnPointDownEvent.AddListener(*this, [self] {
    if (self) self->OnRolePointDownEvent();
  });
  roleSelection->OnDragEvent.AddListener(*this, [self] {
    if (self) self->OnRoleDragEvent();
  });
  roleSelection->OnSelChangeEvent.AddListener(*this, [self](int idx) {
    if (self) self->OnSelRoleChange(idx);
  });
}

// Takes the first theme below its max level, or the last one when none is left; an empty list
// gives -1. If that theme has no stage template, the last finished theme is taken instead, in line
// with DecorationLogic::CheckSetRoleAndThemeData. With theme 0 at max and theme 1 lacking a
// template, 1 is chosen first and then becomes 0.
int RoleThemeDialog::ChooseTheme(const RoleJson& role) const {
  int chosen = -1;
  for (size_t i = 0; i < role.themes.size(); ++i) {
    const ThemeJson* theme = FindTheme(role.themes[i]);
    if (theme && !theme->IsMaxLv()) {
      chosen = static_cast<int>(i);
      break;
    }
  }
  if (chosen < 0) chosen = static_cast<int>(role.themes.size()) - 1;
  DecorationLogic* deco = DecorationLogic::Ins();
  if (chosen >= 0 && deco && !deco->HasThemePrefab(role.themes[static_cast<size_t>(chosen)])) {
    const std::string last = DecorationLogic::GetLastFinishThemeId().second;
    auto it = std::find(role.themes.begin(), role.themes.end(), last);
    // Applies when the finished theme belongs to this role; otherwise the first choice stands.
    if (it != role.themes.end()) chosen = static_cast<int>(it - role.themes.begin());
  }
  return chosen;
}

void RoleThemeDialog::BuildThemeItems() {
  themeSelItemArr.clear();
  selThemeIdx = -1;
  Rows<RoleJson>* roles = MainRows<RoleJson>();
  if (!roles || selRoleIdx < 0 || !themeScrollList || !themeScrollList->moveNode) return;
  const RoleJson& role = *(*roles)[static_cast<size_t>(selRoleIdx)];
  for (size_t i = 0; i < role.themes.size(); ++i) {
    engine::Node& node =
        GetWorld().Instantiate(*themeScrollList->moveNode, themeSelItemPrefab, fmt::format("theme_{}", i));
    // The first theme at the bottom, later ones above it.
    node.SetAnchoredPosition({0, themeScrollList->Pitch() * static_cast<float>(i)});
    if (ThemeSelItem* item = node.Get<ThemeSelItem>()) {
      item->SetUpData(role.themes[i]);
      themeSelItemArr.emplace_back(item);
    }
  }
  selThemeIdx = ChooseTheme(role);
  if (selThemeIdx >= 0) {
    const ThemeJson* chosen = FindTheme(role.themes[static_cast<size_t>(selThemeIdx)]);
    // The roleid in the theme's own row has the last word on which role is selected.
    for (size_t r = 0; chosen && r < roles->size(); ++r) {
      if ((*roles)[r]->id == chosen->roleid) selRoleIdx = static_cast<int>(r);
    }
  }
  glm::vec2 size = themeScrollList->moveNode->SizeDelta();
  // One pitch per theme, set before the list's SetUpData so that it starts from the final height.
  size.y = themeScrollList->Pitch() * static_cast<float>(role.themes.size());
  themeScrollList->moveNode->SetSizeDelta(size);
  themeScrollList->SetUpData();
}

void RoleThemeDialog::InitJump() {
  if (roleSelection) roleSelection->JumpToIdx(selRoleIdx);
  // selThemeIdx is -1 for a role without themes, so the jump is held at 0.
  if (themeScrollList) themeScrollList->JumpToIdx(std::max(0, selThemeIdx), true, false);
  UpdateSelLooks();
}

void RoleThemeDialog::UpdateSelLooks() {
  for (size_t i = 0; i < roleSelItemArr.size(); ++i) {
    if (RoleSelItem* item = roleSelItemArr[i].Get()) item->SetSelState(static_cast<int>(i) == selRoleIdx);
  }
}

void RoleThemeDialog::OnSelRoleClick(int roleidx) {
  // A press that belongs to a drag is not a choice. selRoleIdx is left alone here; OnSelRoleChange
  // sets it when the strip raises its change event.
  if (roleDragState || roleidx == selRoleIdx || !roleSelection) return;
  roleSelection->JumpToIdx(roleidx);
}

void RoleThemeDialog::OnSelRoleChange(int roleidx) {
  // Repeated reports of the same role stop here, so they neither reload the themes nor play the
  // click. selRoleIdx has to be set before the two updates below, which read it.
  if (roleidx == selRoleIdx || roleidx < 0) return;
  selRoleIdx = roleidx;
  UpdateSelLooks();
  UpdateThemeItems();
  PlayClick();
}

void RoleThemeDialog::UpdateThemeItems() {
  Rows<RoleJson>* roles = MainRows<RoleJson>();
  if (!roles || selRoleIdx < 0 || static_cast<size_t>(selRoleIdx) >= roles->size()) return;
  const RoleJson& role = *(*roles)[static_cast<size_t>(selRoleIdx)];
  for (size_t i = 0; i < themeSelItemArr.size(); ++i) {
    ThemeSelItem* item = themeSelItemArr[i].Get();
    if (!item) continue;
    // Every role lists as many themes as the first; a shorter list leaves the rest of the items out.
    item->Host().SetActive(i < role.themes.size());
    if (i < role.themes.size()) item->SetUpData(role.themes[i]);
  }
  selThemeIdx = ChooseTheme(role);
  if (themeScrollList) {
    themeScrollList->JumpToIdx(std::max(0, selThemeIdx), true, false);
    themeScrollList->PlayGoInAni();
  }
}

void RoleThemeDialog::OnDialogShowFinish() {
  if (!checkauto) return;
  Run(PlayAutoUnlockNextTheme());
}

engine::Routine RoleThemeDialog::PlayAutoUnlockNextTheme() {
  co_await engine::Seconds(0.5f);
  selThemeIdx = -1;
  if (DecorationLogic* deco = DecorationLogic::Ins()) deco->CheckSetRoleAndThemeData();
  for (size_t i = 0; i < themeSelItemArr.size(); ++i) {
    ThemeSelItem* item = themeSelItemArr[i].Get();
    // Inactive items are passed over, since they still carry the theme of a role with a longer
    // list.
    if (item && item->Host().ActiveSelf() && item->themeJson && !item->themeJson->IsMaxLv()) {
      selThemeIdx = static_cast<int>(i);
      break;
    }
  }
  if (selThemeIdx < 0) selThemeIdx = static_cast<int>(themeSelItemArr.size()) - 1;
  ThemeSelItem* target = selThemeIdx >= 0 ? themeSelItemArr[static_cast<size_t>(selThemeIdx)].Get() : nullptr;
  engine::Ref<RoleThemeDialog> self(this);
  // Shared between this routine and the item's callback, so the flag stays valid whichever of them
  // ends first.
  auto unlocked = std::make_shared<bool>(false);
  // Without an item nothing would ever set the flag, so the wait is entered just when there is
  // one.
  if (target) {
    target->PlayUnLockAni([unlocked] { *unlocked = true; });
    co_await engine::Until([unlocked] { return *unlocked; });
  }
  co_await engine::Seconds(0.5f);
  // Moved to a local and cleared before closing, so a callback that opens the dialog again can
  // store a new one without it being wiped here.
  auto complete = OnCompleteAction;
  OnCompleteAction = nullptr;
  CloseDialog();
  if (complete) complete();
}

void RoleThemeDialog::OnCloseClick() {
  // In auto mode PlayAutoUnlockNextTheme closes the dialog; closing by hand would drop the
  // callback that Open's caller waits for.
  if (checkauto) return;
  // During a preview the close button leads back to the lists, and a second press closes the
  // dialog. The animation is stopped before its stage is cleared away.
  if (isplaypreview) {
    if (ThemeLogic* stage = previewThemeLogic.Get()) stage->StopPlayWholeAni();
    if (previewParent) TransformExtensions::ClearChilds(*previewParent);
    previewThemeLogic.Reset();
    if (listsNode) listsNode->SetActive(true);
    isplaypreview = false;
    return;
  }
  OnCompleteAction = nullptr;
  CloseDialog();
}

void RoleThemeDialog::OnPlayPreViewClick(const std::string& themeid) {
  DecorationLogic* deco = DecorationLogic::Ins();
  const NamedTemplate* prefab = deco ? deco->FindPrefab(themeid) : nullptr;
  // Checked before anything is touched, so a theme without a template leaves the lists on show.
  if (!previewParent || !prefab) return;
  TransformExtensions::ClearChilds(*previewParent);
  if (listsNode) listsNode->SetActive(false);
  engine::Node& stage = GetWorld().Instantiate(*previewParent, prefab->build, prefab->name);
  previewThemeLogic = stage.Get<ThemeLogic>();
  isplaypreview = true;
  // Set up as in DecorationLogic::InitUI but without InitEvent, then handed to the preview
  // animation.
  if (ThemeLogic* logic = previewThemeLogic.Get()) {
    logic->SetUpData();
    logic->UpdateUI();
    logic->PlayWholeAni();
  }
}

}  // namespace larder

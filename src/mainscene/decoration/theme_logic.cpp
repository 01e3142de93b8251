/*
 * Drives one theme's stage: it hands the theme's row to the sub-elements, roles and upgrade
 * buttons, shows the role that fits the current level, and limits how many upgrade buttons are
 * seen at once. SetUpData must run before UpdateUI, since the row and the sorted list come from
 * it. A repeating check animates the buttons in turn, and star changes redraw the stage. While the
 * preview of WholeAni is on, previewRunning holds both of these back.
 */
#include <algorithm>

#include "data/config/decoration/decoration_rows.h"
#include "data/records/record_mgr.h"
#include "engine/anim/node_tweens.h"
#include "engine/world.h"
#include "framework/extensions/game_extensions.h"
#include "mainscene/decoration/decoration_logic.h"
#include "mainscene/decoration/stage_parts.h"

namespace larder {

void ThemeLogic::SetUpData() {
  themeJson = FindTheme(themeid);
  for (auto& sub : subEleLogicList) {
    if (sub) sub->SetUpData(themeJson);
  }
  for (auto& role : roleLogicList) {
    if (role) role->SetUpData(themeJson);
  }
  // Sorting by cost works on this copy, so subEleLogicList keeps the order in which WholeAni shows
  // the pieces.
  sortsubEleLogicList = subEleLogicList;
  if (themeUpGrade) themeUpGrade->SetUpData(themeJson);
  if (roleDialogue) roleDialogue->Host().SetActive(false);
  if (uiNode) uiNode->SetActive(true);
  engine::Ref<ThemeLogic> self(this);
  GameExtensions::StartRepeatingAction(*this, 0, 4, [self] {
    if (self && !self->previewRunning) self->CheckUpGradeAni();
  });
}

void ThemeLogic::InitEvent() {
  RecordMgr* records = RecordMgr::Ins();
  if (!records || !records->themeEleRecord) return;
  engine::Ref<ThemeLogic> self(this);
  records->themeEleRecord->OnStarCountChangeEvent->AddListener(*this, [self] {
    if (self) self->UpdateUI();
  });
}

void ThemeLogic::UpdateUI() {
  if (previewRunning) return;
  for (auto& sub : subEleLogicList) {
    if (sub) sub->UpdateUI();
  }
  UpdateUpGradeUI();
  for (auto& role : roleLogicList) {
    if (role) role->Host().SetActive(false);
  }
  const int level = themeJson ? themeJson->GetCurLv() : 0;
  currole.Reset();
  if (!roleLogicList.empty()) {
    // The level is held inside the list: with five roles, -1 gives role 0 and 7 gives role 4.
    const size_t i = std::min(static_cast<size_t>(std::max(level, 0)), roleLogicList.size() - 1);
    currole = roleLogicList[i];
  }
  if (RoleLogic* role = currole.Get()) {
    role->Host().SetActive(true);
    if (themeUpGrade) themeUpGrade->UpdateUI(role->upGradeNode.Get());
  } else if (themeUpGrade) {
    themeUpGrade->Host().SetActive(false);
  }
}

// Runs after each sub-element's own UpdateUI, which decides whether its button is wanted; this
// pass then leaves only the two cheapest of those on show. A missing entry or row sorts as cost 0.
void ThemeLogic::UpdateUpGradeUI() {
  std::sort(sortsubEleLogicList.begin(), sortsubEleLogicList.end(), [](const auto& a, const auto& b) {
    const int ca = a && a->subEleJson ? a->subEleJson->GetCost() : 0;
    const int cb = b && b->subEleJson ? b->subEleJson->GetCost() : 0;
    return ca < cb;
  });
  int shown = 0;
  for (auto& sub : sortsubEleLogicList) {
    if (!sub) continue;
    if (shown < 2) {
      // Only a button that shows uses up one of the two places. With costs 1, 2, 3, 4 and the
      // first one not showing, 2 and 3 stay and 4 is hidden.
      if (sub->IsUpGradeShow()) ++shown;
    } else {
      sub->ForceHideUpGrade();
    }
  }
}

void ThemeLogic::HideUpGradeUI() {
  for (auto& sub : subEleLogicList) {
    if (sub) sub->ForceHideUpGrade();
  }
  if (themeUpGrade) themeUpGrade->Host().SetActive(false);
}

void ThemeLogic::ResetShowUpGradeUI() {
  for (auto& sub : subEleLogicList) {
    if (sub && sub->subEleUpGrade) {
      sub->subEleUpGrade->Host().SetActive(true);
      sub->subEleUpGrade->ResetSize();
    }
  }
  if (themeUpGrade) {
    themeUpGrade->Host().SetActive(true);
    themeUpGrade->ResetSize();
  }
}

// Starts a new round of button animations, but only when no shown button still holds its
// playAniEnable flag. Until then the flags stay as they are, so a button that has had its turn
// waits for the others.
void ThemeLogic::CheckResetUpGradeAniState() {
  bool pending = false;
  for (auto& sub : subEleLogicList) {
    if (sub && sub->subEleUpGrade && sub->IsUpGradeShow() && sub->subEleUpGrade->playAniEnable) pending = true;
  }
  if (themeUpGrade && themeUpGrade->IsShown() && themeUpGrade->playAniEnable) pending = true;
  if (pending) return;
  for (auto& sub : subEleLogicList) {
    if (sub && sub->subEleUpGrade && sub->IsUpGradeShow()) sub->subEleUpGrade->playAniEnable = true;
  }
  if (themeUpGrade && themeUpGrade->IsShown() && themeJson && themeJson->UpGradeEnable()) {
    themeUpGrade->playAniEnable = true;
  }
}

// Plays at most one button per call, the cheapest sub-element first and the theme's button last.
// Clearing the flag passes the turn to the next button on the next call.
void ThemeLogic::CheckUpGradeAni() {
  CheckResetUpGradeAniState();
  for (auto& sub : sortsubEleLogicList) {
    if (!sub || !sub->subEleUpGrade || !sub->subEleJson) continue;
    SubEleUpGrade& button = *sub->subEleUpGrade;
    if (sub->IsUpGradeShow() && sub->subEleJson->UpGradeEnable() && button.playAniEnable) {
      button.PlayAni();
      button.playAniEnable = false;
      return;
    }
  }
  if (themeUpGrade && themeUpGrade->IsShown() && themeJson && themeJson->UpGradeEnable() &&
      themeUpGrade->playAniEnable) {
    themeUpGrade->PlayAni();
    themeUpGrade->playAniEnable = false;
  }
}

void ThemeLogic::PlayWholeAni() {
  StopPlayWholeAni();
  // Set before the routine starts, so that a star change or the repeating check can't bring
  // buttons back into the preview. It stays set after the last role has appeared, until
  // StopPlayWholeAni clears it.
  previewRunning = true;
  Run(WholeAni());
}

void ThemeLogic::StopPlayWholeAni() {
  StopAllRoutines();
  previewRunning = false;
}

engine::Routine ThemeLogic::WholeAni() {
  HideUpGradeUI();
  for (auto& sub : subEleLogicList) {
    if (sub) sub->Host().SetActive(false);
  }
  for (auto& role : roleLogicList) {
    if (role) role->Host().SetActive(false);
  }
  for (auto& sub : subEleLogicList) {
    if (!sub) continue;
    sub->Host().SetActive(true);
    sub->PlayMaxLvAni();
    co_await engine::Seconds(1);
  }
  for (size_t i = 0; i < roleLogicList.size(); ++i) {
    RoleLogic* role = roleLogicList[i].Get();
    if (!role) continue;
    role->Host().SetActive(true);
    co_await role->PlayFadeIn();
    co_await engine::Seconds(1);
    // The fade-out is not awaited, so it overlaps the next role's fade-in. The last role is left
    // standing.
    if (i + 1 < roleLogicList.size() && role->skeg) engine::TweenAlpha(*role->skeg, 0, 0.5f);
  }
}

}  // namespace larder

/*
 * Drives one target from counting to disappearance. SetRecNum stores the new count, then either
 * starts the chain PlayRecAni, PlayFinishAni, PlayHideAni or brings the item back. The links are
 * joined by delays, and each delayed step asks Left() again, so a unit taken back in between stops
 * the chain.
 */
#include "mode3d/hud/target_item_ui.h"

#include <algorithm>

#include "engine/anim/alpha_group.h"
#include "engine/anim/node_tweens.h"
#include "engine/anim/punch_shake.h"
#include "engine/node.h"
#include "ui/text/ui_text_base.h"

namespace mode3d {

void TargetColEffect::PlayRecAction() {
  engine::Punch(Host(), engine::NodeChannel::Scale, glm::vec3(0.18f), 0.3f, 6, 0.5f);
}

void TargetItemUI::SetUpData(const std::string& paramid, int num) {
  eleid = paramid;
  targetnum = num;
  recnum = 0;
  if (finishNode) finishNode->SetActive(false);
  UpdateUI();
}

void TargetItemUI::UpdateUI() {
  // Clamped because more units than asked for can be recorded: a target of 3 with 4 collected
  // shows 0, not -1.
  if (larder::UITexts* label = numText.Get()) label->SetText(std::to_string(std::max(Left(), 0)));
}

void TargetItemUI::SetRecNum(int collected, bool counted) {
  recnum = collected;
  UpdateUI();
  if (counted) {
    PlayRecAni();
    return;
  }
  // Still met after the take-back, for instance going from 4 to 3 of 3, so the finish is left
  // alone.
  if (Left() <= 0) return;
  // A unit taken back: the item shows again, plainly, if it had gone.
  engine::Node& node = Host();
  // Tested before SetActive(true), after which the item would seem never to have gone and onShown
  // would be skipped.
  if (!node.ActiveSelf() && onShown) onShown(eleid, true);
  node.SetActive(true);
  if (auto* alpha = node.Get<engine::AlphaGroup>()) alpha->SetAlpha(1);
  if (finishNode) finishNode->SetActive(false);
}

void TargetItemUI::PlayRecAni() {
  if (targetColEffect) targetColEffect->PlayRecAction();
  if (Left() > 0) return;
  engine::Ref<TargetItemUI> self(this);
  Delay(0.3f, [self] {
    if (self && self->Left() <= 0) self->PlayFinishAni();
  });
}

void TargetItemUI::PlayShowAni() {
  Host().SetLocalScale(0);
  engine::TweenScale(Host(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
}

void TargetItemUI::PlayFinishAni() {
  if (finishNode) finishNode->SetActive(true);
  engine::Ref<TargetItemUI> self(this);
  Delay(0.4f, [self] {
    if (self && self->Left() <= 0) self->PlayHideAni();
  });
}

void TargetItemUI::PlayHideAni() {
  engine::TweenAlpha(Host(), 0.0f, 0.8f);
  engine::Ref<TargetItemUI> self(this);
  // Once faded the item and its preview go, unless a unit was taken back meanwhile.
  Delay(0.8f, [self] {
    if (!self || self->Left() > 0) return;
    self->Host().SetActive(false);
    if (self->onShown) self->onShown(self->eleid, false);
  });
}

}  // namespace mode3d

/*
 * Turns pointer events into clicks, sounds and animator states. In tap mode the press and release
 * set triggers and OnPointerClick fires; in hold mode (`pressClickEnable`) the press itself fires
 * and OnUpdate repeats it. Both modes meet in DoClickEvent and are refused while either block flag
 * is set. Block changes from an adapter arrive through UpdateBlockStatus and SetBlock, which also
 * ends a running hold. Listeners may destroy the button, so code that goes on after a click checks
 * a Ref to itself first.
 */
#include "ui/buttons/ui_button.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/canvas/image.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/world.h"
#include "ui/sound/sound_tables.h"
#include "ui/sound/sound_tools.h"
#include "ui/text/ui_text_base.h"

namespace larder {

void UIButtonBlockStyle::UpdateStats(bool block) {
  // The face and the image are handled independently, so a button that has both changes both. An
  // empty sprite name leaves the current picture in place.
  if (engine::Shape* shape = face.Get()) shape->style = block ? blockStyle : okStyle;
  engine::Node* node = buttonImage.Get();
  if (!node) return;
  auto* image = node->Get<engine::Image>();
  const std::string& sprite = block ? buttonBlockSprite : buttonOKSprite;
  if (image && !sprite.empty()) image->SetSprite(sprite);
}

void UIButton::OnCreate() {
  // An adapter assigned before creation is kept; otherwise the one on the button's own node is
  // used.
  if (!blockAdapter) blockAdapter = Host().Get<UIButtonBlockAdapter>();
}

void UIButton::OnStart() {
  if (playPopOnStart) {
    OnInitStartAnimation();
    PlayPopAnimation();
  }
}

void UIButton::OnPointerDown(engine::PointerEvent&) {
  if (IsBlock()) return;
  if (!pressClickEnable) {
    SetAnimationPressed(true);
    return;
  }
  // Hold mode clicks right here, on the press. The counters are reset first, so a new hold starts
  // again at the slow rate.
  PlayLongPressedAnimation();
  stepTime = 0;
  pressTime = 0;
  pressClickCount = 0;
  isPressed = true;
  pressSpeed = 1;
  DoClickEvent();
}

void UIButton::OnPointerUp(engine::PointerEvent&) {
  if (IsBlock()) return;
  if (!pressClickEnable) {
    SetAnimationPressed(false);
  } else if (isPressed) {
    isPressed = false;
    pressTime = 0;
  }
  if (currentPressClickButton_) currentPressClickButton_.Reset();
}

void UIButton::OnPointerClick(engine::PointerEvent&) {
  // In hold mode the press has already clicked, so the click that comes with the release must not
  // count again.
  if (pressClickEnable || IsBlock()) return;
  DoClickEvent();
}

void UIButton::DoClickEvent() {
  PlayPressedSound();
  // Listeners may destroy this button; the adapter is looked up before them.
  engine::Ref<UIButtonBlockAdapter> adapter = Host().Get<UIButtonBlockAdapter>();
  engine::Ref<UIButton> self = this;
  OnClickEvent.Invoke();
  if (self && adapter) adapter->OnButtonBlockUpdate(*self);
}

void UIButton::PlayPressedSound() {
  if (useDefaultSound) {
    if (SoundMgr* table = SoundMgr::Ins()) SoundTools::Play(table->btnClick);
  } else if (!SoundName.empty()) {
    SoundTools::Play(SoundName);
  }
}

// Clicks from code without asking IsBlock, so a blocked button fires too. The click state plays in
// real time and therefore also runs while the game clock is stopped.
void UIButton::OnForceClick() {
  engine::Ref<UIButton> self = this;
  DoClickEvent();
  if (!self) return;
  if (auto* animator = Host().Get<engine::Animator>()) {
    animator->SetUnscaledTime(true);
    animator->Play(kClickState);
  }
}

// Shrinks the shell to nothing so that the button stays invisible until its pop animation scales
// it up.
void UIButton::OnInitStartAnimation() {
  if (engine::Node* shell = Host().Find(kShellName)) shell->SetLocalScale(0.0f);
}

void UIButton::PlayPopAnimation() {
  // Cleared so that a button popped by its dialog before its first frame does not pop a second
  // time in OnStart.
  playPopOnStart = false;
  PlayAnimation(kPopState);
  PlayPopSound();
}

void UIButton::PlayPopSound() {
  if (!playPopSound || SoundName == kSilentName) return;
  SoundMgr* table = SoundMgr::Ins();
  if (SoundTools::Ins() && table) SoundTools::Play(table->popButton);
}

void UIButton::PlayAnimation(const std::string& key) {
  if (auto* animator = Host().Get<engine::Animator>()) {
    animator->SetEnabled(true);
    animator->Play(key);
  }
}

void UIButton::OnPopAnimationComlete() {
  if (autoPlayIdleAnimation) PlayAnimation(kIdleState);
}

void UIButton::SetAnimationPressed(bool pressed) {
  if (auto* animator = Host().Get<engine::Animator>()) animator->SetTrigger(pressed ? kPressDown : kPressUp);
}

void UIButton::PlayLongPressedAnimation() {
  if (auto* animator = Host().Get<engine::Animator>()) {
    animator->SetSpeed(pressSpeed);
    animator->Play(kHoldState);
  }
}

void UIButton::EndHold() {
  isPressed = false;
  pressTime = 0;
  SetAnimationPressed(false);
}

void UIButton::ResetPressSate() {
  if (isPressed) EndHold();
}

// Stops the repeat of whichever button OnUpdate last recorded as held, without playing its release
// animation.
void UIButton::ClearPressClick() {
  if (UIButton* b = currentPressClickButton_.Get()) b->isPressed = false;
}

void UIButton::SetBlock(bool block) {
  isBlock = block;
  if (buttonBlockStyle) buttonBlockStyle->UpdateStats(block);
  if (block && isPressed) EndHold();
  if (auto* adapter = Host().Get<UIButtonBlockAdapter>()) adapter->OnButtonBlockUpdate(*this);
}

// Leaves `isBlock` alone, so lifting the forced block on a button that is also blocked normally
// keeps it blocked, in looks as well.
void UIButton::SetForceBlock(bool block) {
  isForceBlock = block;
  if (buttonBlockStyle) buttonBlockStyle->UpdateStats(isBlock || isForceBlock);
}

void UIButton::SetButtonBlockAdapter(UIButtonBlockAdapter* adapter) {
  blockAdapter = adapter;
  UpdateBlockStatus();
}

void UIButton::UpdateBlockStatus() {
  // Without an adapter the block set by code stays as it is.
  if (UIButtonBlockAdapter* adapter = blockAdapter.Get()) SetBlock(adapter->IsBlocked());
}

void UIButton::SetText(const std::string& text) {
  if (auto* widget = Host().GetInChildren<UITextBase>(true)) widget->SetText(text);
}

void UIButton::SetTranslateText(const std::string& text) {
  if (auto* widget = Host().GetInChildren<UITexts>(true)) widget->SetTranslateText(text);
}

void UIButton::OnUpdate() {
  if (!pressClickEnable || IsBlock() || !isPressed) return;
  currentPressClickButton_ = this;
  const float dt = GetWorld().Time().DeltaTime();
  pressTime += dt;
  stepTime += 0.8f * dt;
  // The wait between repeats shrinks from 1 s to 0.1 s. `stepTime` grows over the whole hold while
  // `pressTime` restarts at each repeat: the first repeat comes after about 0.58 s, after 1 s of
  // holding the wait is 0.28 s, and from 1.25 s on it stays at 0.1 s.
  const float threshold = 1.0f - 0.9f * std::min(stepTime, 1.0f);
  engine::Log::Info("curValue = {}  pressTime = {}", threshold, pressTime);
  if (pressTime >= threshold) {
    pressTime = 0;
    ++pressClickCount;
    PlayLongPressedAnimation();
    engine::Ref<UIButton> self = this;
    DoClickEvent();
    if (!self) return;
    // Used by the next repeat's animation. The speed stays 1 until the wait drops below 0.15 s and
    // reaches 1.5 at the shortest wait.
    pressSpeed = std::max(1.0f, 0.15f / threshold);
  }
}

}  // namespace larder

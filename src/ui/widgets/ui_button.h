// The one push button of the game. A tap (release over the button) fires its listeners and the click sound; the
// press and release drive its animator's triggers; it can pop in, breathe while idle, be blocked by code or by a
// block adapter, and in hold-repeat mode fire again and again, ever faster, while held.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/canvas/pointer.h"
#include "engine/component.h"

namespace larder {

class UIButton;

// A list of listeners without arguments; a listener may change the list while it runs.
class ClickEvent {
 public:
  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t Count() const { return listeners_.size(); }
  void Invoke() const {
    const auto copy = listeners_;
    for (const auto& l : copy) {
      if (l) l();
    }
  }

 private:
  std::vector<std::function<void()>> listeners_;
};

// Decides whether a button is blocked (the rewarded-video button is one).
class UIButtonBlockAdapter : public engine::Component {
 public:
  virtual bool IsBlocked() = 0;
  virtual void OnButtonBlockUpdate(UIButton& /*button*/) {}
  virtual void OnButtonClick(UIButton& /*button*/) {}
};

// Swaps the button's picture between an available and a blocked sprite.
class UIButtonBlockStyle : public engine::Component {
 public:
  engine::Ref<engine::Node> buttonImage;
  std::string buttonOKSprite;
  std::string buttonBlockSprite;
  void UpdateStats(bool isBlock);
};

class UIButton : public engine::Component,
                 public engine::PointerDownHandler,
                 public engine::PointerUpHandler,
                 public engine::PointerClickHandler {
 public:
  // Animator states, triggers and the animation shell the button expects on its node.
  static constexpr const char* kPopState = "按钮出现动画";
  static constexpr const char* kIdleState = "呼吸待机";
  static constexpr const char* kHoldState = "长按";
  static constexpr const char* kClickState = "Click";
  static constexpr const char* kPressDown = "BtnPressDown";
  static constexpr const char* kPressUp = "BtnPressUp";
  static constexpr const char* kShellName = "--- 动画壳 ---";
  static constexpr const char* kSilentName = "关闭";

  bool useDefaultSound = true;
  std::string SoundName;
  bool playPopSound = true;
  bool playPopOnStart = false;
  bool playPopActive = true;
  bool autoPlayIdleAnimation = false;
  ClickEvent OnClickEvent;
  bool enableBlocks = false;
  bool isBlock = false;
  bool isForceBlock = false;
  engine::Ref<UIButtonBlockStyle> buttonBlockStyle;
  engine::Ref<UIButtonBlockAdapter> blockAdapter;
  bool pressClickEnable = false;
  bool isPressed = false;
  float pressTime = 0;
  int pressClickCount = 0;
  float pressSpeed = 1;
  bool supportAutoPop = true;
  float stepTime = 0;

  static UIButton* CurrentPressClickButton() { return currentPressClickButton_.Get(); }

  void OnPointerClick(engine::PointerEvent& e) override;
  virtual void DoClickEvent();
  void OnPointerDown(engine::PointerEvent& e) override;
  void OnPointerUp(engine::PointerEvent& e) override;
  virtual bool ShowEnableBlocks() { return enableBlocks; }

  void PlayPressedSound();
  void OnForceClick();
  void OnInitStartAnimation();
  void PlayPopAnimation();
  void PlayPopSound();
  void PlayAnimation(const std::string& key);
  void OnPopAnimationComlete();
  void SetAnimationPressed(bool pressed);
  void PlayPressedAnimation() { SetAnimationPressed(true); }
  void PlayReleasedAnimation() { SetAnimationPressed(false); }
  void PlayLongPressedAnimation();
  void ResetPressSate();
  static void ClearPressClick();

  void SetBlock(bool block);
  void SetForceBlock(bool block);
  bool IsBlock() const { return isBlock || isForceBlock; }
  void SetButtonBlockAdapter(UIButtonBlockAdapter* adapter);
  void UpdateBlockStatus();

  // Sets the text of the first label on the button or below it.
  void SetText(const std::string& text);
  void OnLevelUpRequestChanged(bool /*isPass*/) {}

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void EndHold();
  static inline engine::Ref<UIButton> currentPressClickButton_;
};

}  // namespace larder

// The one push button of the game. A tap (release over the button) fires its listeners and the click sound; the
// press and release drive its animator's triggers; it can pop in, breathe while idle, be blocked by code or by a
// block adapter, and in hold-repeat mode fire again and again, ever faster, while held.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/canvas/pointer.h"
#include "engine/canvas/shape.h"
#include "engine/component.h"
#include "ui/listener_list.h"

namespace larder {

class UIButton;

using ClickEvent = ListenerList<>;

// The marker of the node whose animator plays the button's states.
class UIButtonAnimatorState : public engine::Component {};

// Decides whether a button is blocked (the rewarded-video button is one).
class UIButtonBlockAdapter : public engine::Component {
 public:
  virtual bool IsBlocked() = 0;
  virtual void OnButtonBlockUpdate(UIButton& /*button*/) {}
  virtual void OnButtonClick(UIButton& /*button*/) {}
};

// Swaps the button's picture between an available and a blocked sprite; a drawn button swaps the style of its
// face instead.
class UIButtonBlockStyle : public engine::Component {
 public:
  engine::Ref<engine::Node> buttonImage;
  std::string buttonOKSprite;
  std::string buttonBlockSprite;
  engine::Ref<engine::Shape> face;
  engine::ShapeStyle okStyle;
  engine::ShapeStyle blockStyle;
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

  // The first text widget on the button or below it shows `text`, or the translation of the id `text`.
  void SetText(const std::string& text);
  void SetTranslateText(const std::string& text);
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

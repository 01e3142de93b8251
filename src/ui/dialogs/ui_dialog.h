// A dialog's presentation: how it comes in and goes out, its sound, the buttons that pop in one by one when it
// opens, its title and close button, and the two callbacks of its close. One sits on every dialog template
// beside the dialog's logic (a UIDialogAdapter); UIDialogConfig, when present, fixes its drawing order.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/node.h"

namespace larder {

class UIButton;
class UITexts;
class UIDialogAdapter;
class UIDialogBackground;

class UIDialog : public engine::Component {
 public:
  enum class AnimationType { None, Up, Center, Down, Fade, ColorFade, Dark_Up, Dark_Center, Dark_Down, Dark_Fade };

  AnimationType dialogInType = AnimationType::Center;
  AnimationType dialogOutType = AnimationType::Center;
  bool playPopSound = true;
  std::string soundName;
  std::vector<float> popButtonOverrides;
  bool hideBackground = false;
  bool popButtonEnable = true;
  std::vector<engine::Ref<UIButton>> buttons;
  engine::Ref<UITexts> title;
  engine::Ref<engine::Node> closeButton;
  engine::Ref<UIDialogBackground> background;
  std::function<void()> OnDialogCloseAction;
  std::function<void()> OnDialogCloseFinishAction;

  // The animator states of the background for each type; empty for None.
  static const char* OpenState(AnimationType type);
  static const char* CloseState(AnimationType type);

  void OnInitPopButton();
  void OnPopButton(float delay);
  void OpenDialog(const std::string& likeName);
  void OnMoveToFirstDialog();
  void OnDialogShowFinish();
  // Runs the close once: the adapter's start hook, the close action, the background's close, the closing hook.
  void CloseDialog();
  void Close() { CloseDialog(); }
  void Show() {}
  bool CloseRequested() const { return closeRequested_; }

 private:
  UIDialogAdapter* Adapter() const;
  bool closeRequested_ = false;
};

class UIDialogConfig : public engine::Component {
 public:
  int sortOverride = 0;
  void HideGuideButtons() {}
  void CallGuideMouseEvent() {}
  void CallGuideNextEvent() {}
};

}  // namespace larder

// The background of one open dialog, made fresh from the manager's template for every open: a canvas of its
// own (the dialog's drawing order), the dimming image, the panel that holds the dialog copy and the animator
// whose states bring it in and out. Its end-of-state events finish the open and the close; it owns the copy,
// which goes with it.
#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/canvas/graphic.h"
#include "engine/component.h"
#include "engine/gfx/color.h"
#include "ui/listener_list.h"

namespace larder {

class UIDialog;
class UIDialogAdapter;

class UIDialogBackground : public engine::Component {
 public:
  engine::Ref<engine::Graphic> backImage;
  engine::Ref<engine::Node> panel;
  engine::Ref<engine::Animator> animator;
  float buttonPopDelay = 0.08f;
  engine::Ref<UIDialog> dialog;
  engine::Ref<UIDialogAdapter> dialogAdapter;
  ListenerList<> OnShowEvent;
  ListenerList<> OnHideEvent;
  std::string lastAnimation;
  glm::vec4 imageColor{1, 1, 1, 1};

  void PlayAnimation(const std::string& state);
  void OnShowFinish();
  void SetUpDialog(UIDialog& copy, UIDialogAdapter* adapter);
  void HideBackGround();
  // Plays the close state once; from then on the dialog takes no input.
  void Close();
  // The end of the close, once: out of the history, the close hooks and callbacks, then the node goes.
  void Destroy();
  void Hide();
  void Display();
  bool Closing() const { return closing_; }

 protected:
  void OnStart() override;

 private:
  void BlockInput();
  bool closing_ = false;
  bool destroyed_ = false;
};

}  // namespace larder

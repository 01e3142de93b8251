// Keeps a rewarded-video button blocked while its placement has no video to show, asking the video port on the
// button's first frame and whenever the answer changes, and reports the button once ("show_button") when it
// first shows. Belongs to the button's node; `eventPage` is the placement, which the reward dialogs may rewrite
// before they show the button.
#pragma once

#include <string>

#include "ui/buttons/ui_button.h"

namespace larder {

class UIADButtoBlockAdapter : public UIButtonBlockAdapter {
 public:
  std::string eventPage;

  bool IsBlocked() override;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  bool lastBlocked_ = true;
  bool isCallStart = false;
};

}  // namespace larder

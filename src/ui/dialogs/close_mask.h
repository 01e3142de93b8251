// Two small companions of the dialogs. CloseMask reports a press on its area, as the catcher of taps outside a
// dialog's window; UIBindIdDialogMgr is the second manager the tutorials call, whose operations do nothing.
// Each belongs to its node.
#pragma once

#include <string>

#include "engine/canvas/pointer.h"
#include "engine/component.h"
#include "framework/core/singleton.h"
#include "ui/dialogs/ui_params.h"
#include "ui/listener_list.h"

namespace larder {

class UIDialog;

class CloseMask : public engine::Component, public engine::PointerDownHandler {
 public:
  ListenerList<> OnPointerDownEvent;
  void OnPointerDown(engine::PointerEvent&) override { OnPointerDownEvent.Invoke(); }
};

class UIBindIdDialogMgr : public engine::Component, public Singleton<UIBindIdDialogMgr> {
 public:
  struct DialogID {
    std::string buid;
    engine::Ref<UIDialog> dialog;
  };
  std::string showid;

  void ShowDialogWithId(const std::string& /*buid*/, const UiParams& /*uiParams*/) {}
  void OpenMapItem(const std::string& /*attrid*/) {}
  void TestShow() {}

 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::LastWins); }
  void OnDestroy() override { ReleaseIns(*this); }
};

}  // namespace larder

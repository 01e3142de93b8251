// An on/off switch. Its looks are the On and Off marks of a state switcher; a click flips it and tells the
// listeners of its state-changed list, while On(false) and Off(false) only change the looks (dialogs set their
// switches that way when they open). Belongs to the switch's node.
#pragma once

#include <memory>

#include "engine/canvas/pointer.h"
#include "engine/component.h"
#include "ui/listener_list.h"

namespace larder {

class GameObjectState;

class UISwitch : public engine::Component, public engine::PointerClickHandler {
 public:
  engine::Ref<GameObjectState> state;
  bool isOn = false;

  void On(bool callEvent);
  void Off(bool callEvent);
  // The click: flips the switch and raises the event. A button on the same node forwards its clicks here.
  void OnPointerClick(engine::PointerEvent& e) override;
  void Click();
  ListenerList<bool>& GetOnStateChangedEvent();

 private:
  std::unique_ptr<ListenerList<bool>> OnStateChangedEvent;
};

}  // namespace larder

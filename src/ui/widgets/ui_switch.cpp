/*
 * Keeps the on/off flag and the state marks in step, and makes the listener list at its first use.
 */
#include "ui/widgets/ui_switch.h"

#include "ui/states/game_object_state.h"

namespace larder {

ListenerList<bool>& UISwitch::GetOnStateChangedEvent() {
  if (!OnStateChangedEvent) OnStateChangedEvent = std::make_unique<ListenerList<bool>>();
  return *OnStateChangedEvent;
}

void UISwitch::On(bool callEvent) {
  isOn = true;
  if (state) state->SetState(ObjectState::On);
  // Raised last, so a listener that reads isOn already sees the new value.
  if (callEvent) GetOnStateChangedEvent().Invoke(true);
}

void UISwitch::Off(bool callEvent) {
  isOn = false;
  if (state) state->SetState(ObjectState::Off);
  if (callEvent) GetOnStateChangedEvent().Invoke(false);
}

void UISwitch::OnPointerClick(engine::PointerEvent&) { Click(); }

void UISwitch::Click() {
  if (isOn) {
    Off(true);
  } else {
    On(true);
  }
}

}  // namespace larder

/*
 * Applies a state by switching node lists on and off, skipping references that are empty. SetState
 * records the state, hides the common list, then lets the matching mark show and hide its own
 * objects.
 */
#include "ui/states/game_object_state.h"

#include "engine/log.h"

namespace larder {
namespace {

void Switch(const std::vector<engine::Ref<engine::Node>>& nodes, bool active, bool isDebug) {
  for (const auto& n : nodes) {
    if (!n) continue;
    n->SetActive(active);
    if (isDebug) engine::Log::Warning("{}{}", active ? "DoShow : " : "DoHide : ", n->Path());
  }
}

}  // namespace

std::optional<ObjectState> ObjectStateOf(int value) {
  // These ranges mirror the values of ObjectState, gaps included, so 12 converts and 13 does not.
  // A new enumerator outside them must be added here or SetState(int) ignores it.
  if ((value >= 0 && value <= 12) || (value >= 21 && value <= 31) || (value >= 50 && value <= 52) ||
      (value >= 61 && value <= 63)) {
    return static_cast<ObjectState>(value);
  }
  return std::nullopt;
}

void GameObjectState::ObjectMark::DoShow(bool debug) const { Switch(showObjects, true, debug); }
void GameObjectState::ObjectMark::DoHide(bool debug) const { Switch(hideObjects, false, debug); }

void GameObjectState::SetState(ObjectState objectState) {
  lastState = objectState;
  // Order decides overlaps: an object in both autoHides and showObjects ends up visible, one in
  // both showObjects and hideObjects ends up hidden. Without a mark, autoHides are still hidden
  // and lastState still changes.
  Switch(autoHides, false, isDebug);
  if (const ObjectMark* mark = GetObjectState(objectState)) mark->SetStatus(isDebug);
}

void GameObjectState::SetState(int i) {
  if (auto state = ObjectStateOf(i)) SetState(*state);
}

const GameObjectState::ObjectMark* GameObjectState::GetObjectState(ObjectState objectState) const {
  for (const auto& mark : objectMarks) {
    if (mark.objectState == objectState) return &mark;
  }
  return nullptr;
}

void GameObjectState::ShowAll() {
  for (const auto& mark : objectMarks) {
    Switch(mark.showObjects, true, false);
    Switch(mark.hideObjects, true, false);
  }
}

void GameObjectState::HideAll() {
  for (const auto& mark : objectMarks) {
    Switch(mark.showObjects, false, false);
    Switch(mark.hideObjects, false, false);
  }
}

}  // namespace larder

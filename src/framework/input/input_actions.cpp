#include "framework/input/input_actions.h"

#include "engine/log.h"

namespace larder {

InputAction::InputAction(const engine::Input& input, std::string name, InputActionType type,
                         std::string expectedControlType, bool initialStateCheck)
    : input_(&input),
      name_(std::move(name)),
      type_(type),
      expectedControlType_(std::move(expectedControlType)),
      initialStateCheck_(initialStateCheck) {}

bool InputAction::Bind(std::string_view path) {
  if (path == "<Mouse>/leftButton" || path == "<Touchscreen>/Press") {
    controls_.push_back(Control::PointerButton);
  } else if (path == "<Mouse>/position" || path == "<Touchscreen>/position") {
    controls_.push_back(Control::PointerPosition);
  } else if (path == "*/{Back}") {
    controls_.push_back(Control::BackKey);
  } else {
    return false;
  }
  return true;
}

bool InputAction::Reads(Control control) const {
  return enabled_ && std::find(controls_.begin(), controls_.end(), control) != controls_.end();
}

bool InputAction::WasPressedThisFrame() const {
  return (Reads(Control::PointerButton) && input_->PointerPressed()) ||
         (Reads(Control::BackKey) && input_->BackPressed());
}

bool InputAction::WasReleasedThisFrame() const { return Reads(Control::PointerButton) && input_->PointerReleased(); }

bool InputAction::IsPressed() const {
  return (Reads(Control::PointerButton) && input_->PointerHeld()) || (Reads(Control::BackKey) && input_->BackPressed());
}

glm::vec2 InputAction::ReadVector2() const {
  if (!Reads(Control::PointerPosition)) return {0, 0};
  return input_->Mapping().box.PixelsToDesign(input_->PointerWindow());
}

InputAction& InputActionMap::AddAction(const engine::Input& input, std::string name, InputActionType type,
                                       std::string expectedControlType, bool initialStateCheck) {
  actions_.push_back(
      std::make_unique<InputAction>(input, std::move(name), type, std::move(expectedControlType), initialStateCheck));
  return *actions_.back();
}

InputAction* InputActionMap::FindAction(std::string_view name) const {
  for (const auto& action : actions_) {
    if (action->Name() == name) return action.get();
  }
  return nullptr;
}

void InputActionMap::Enable() {
  for (auto& action : actions_) action->Enable();
}

void InputActionMap::Disable() {
  for (auto& action : actions_) action->Disable();
}

bool InputActionMap::Enabled() const {
  return !actions_.empty() && std::all_of(actions_.begin(), actions_.end(), [](const auto& a) { return a->Enabled(); });
}

InputActionMap& InputActionAsset::AddMap(std::string name) {
  maps_.push_back(std::make_unique<InputActionMap>(std::move(name)));
  return *maps_.back();
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view name) const {
  for (const auto& map : maps_) {
    if (map->Name() == name) return map.get();
  }
  return nullptr;
}

void InputActionAsset::AddBinding(InputActionMap& map, std::string path, std::string_view action, std::string groups) {
  InputAction* target = map.FindAction(action);
  if (!target || !target->Bind(path)) {
    engine::Log::Error("Input binding {} -> {}/{} not understood", path, map.Name(), action);
    return;
  }
  bindings_.push_back({std::move(path), map.Name() + "/" + std::string(action), std::move(groups)});
}

InputAction* InputActionAsset::FindAction(std::string_view actionName, bool logIfNotFound) const {
  InputAction* found = nullptr;
  if (const auto slash = actionName.find('/'); slash != std::string_view::npos) {
    if (InputActionMap* map = FindActionMap(actionName.substr(0, slash)))
      found = map->FindAction(actionName.substr(slash + 1));
  } else {
    for (const auto& map : maps_) {
      if ((found = map->FindAction(actionName))) break;
    }
  }
  if (!found && logIfNotFound) engine::Log::Error("No input action {} in {}", actionName, name_);
  return found;
}

bool InputActionAsset::Contains(const InputAction& action) const {
  for (const auto& map : maps_) {
    for (const auto& a : map->Actions()) {
      if (a.get() == &action) return true;
    }
  }
  return false;
}

int InputActionAsset::FindControlScheme(std::string_view name) const {
  for (size_t i = 0; i < controlSchemes_.size(); ++i) {
    if (controlSchemes_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

void InputActionAsset::Enable() {
  for (auto& map : maps_) map->Enable();
}

void InputActionAsset::Disable() {
  for (auto& map : maps_) map->Disable();
}

}  // namespace larder

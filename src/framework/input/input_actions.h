// A small action set read by polling over the engine's input: named actions in named maps, each bound by control
// paths ("<Mouse>/leftButton", "<Touchscreen>/position", "*/{Back}") to the pointer and the Back key. An action
// answers only while enabled. The owner of the asset owns its maps and actions.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input.h"

namespace larder {

enum class InputActionType { Button, Value };

struct InputBinding {
  std::string path;
  std::string action;
  std::string groups;
};

struct InputControlScheme {
  std::string name;
  std::string bindingGroup;
};

class InputAction {
 public:
  InputAction(const engine::Input& input, std::string name, InputActionType type, std::string expectedControlType,
              bool initialStateCheck);

  const std::string& Name() const { return name_; }
  InputActionType Type() const { return type_; }
  const std::string& ExpectedControlType() const { return expectedControlType_; }
  bool InitialStateCheck() const { return initialStateCheck_; }
  bool Enabled() const { return enabled_; }
  void Enable() { enabled_ = true; }
  void Disable() { enabled_ = false; }

  bool WasPressedThisFrame() const;
  bool WasReleasedThisFrame() const;
  bool IsPressed() const;
  // The pointer as a screen point (design units from the bottom-left corner, as cameras take it); zero while
  // disabled. Polling reads the current position from the moment the action is enabled.
  glm::vec2 ReadVector2() const;

  // False for a path that names nothing this game reads.
  bool Bind(std::string_view path);

 private:
  enum class Control { PointerButton, PointerPosition, BackKey };
  bool Reads(Control control) const;

  const engine::Input* input_;
  std::string name_;
  InputActionType type_;
  std::string expectedControlType_;
  bool initialStateCheck_;
  bool enabled_ = false;
  std::vector<Control> controls_;
};

class InputActionMap {
 public:
  explicit InputActionMap(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }
  InputAction& AddAction(const engine::Input& input, std::string name, InputActionType type,
                         std::string expectedControlType, bool initialStateCheck);
  InputAction* FindAction(std::string_view name) const;
  const std::vector<std::unique_ptr<InputAction>>& Actions() const { return actions_; }
  void Enable();
  void Disable();
  // True while every action of the map is enabled.
  bool Enabled() const;

 private:
  std::string name_;
  std::vector<std::unique_ptr<InputAction>> actions_;
};

class InputActionAsset {
 public:
  explicit InputActionAsset(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }
  InputActionMap& AddMap(std::string name);
  InputActionMap* FindActionMap(std::string_view name) const;
  // Binds a path to an action of a map; an unknown action or path is logged and left out.
  void AddBinding(InputActionMap& map, std::string path, std::string_view action, std::string groups = "");
  void AddControlScheme(InputControlScheme scheme) { controlSchemes_.push_back(std::move(scheme)); }

  // "Map/Action" or an action name searched in every map; an absent one is logged when asked.
  InputAction* FindAction(std::string_view actionName, bool logIfNotFound = false) const;
  bool Contains(const InputAction& action) const;
  const std::vector<InputBinding>& Bindings() const { return bindings_; }
  const std::vector<InputControlScheme>& ControlSchemes() const { return controlSchemes_; }
  int FindControlScheme(std::string_view name) const;
  const std::vector<std::unique_ptr<InputActionMap>>& Maps() const { return maps_; }
  void Enable();
  void Disable();

 private:
  std::string name_;
  std::vector<std::unique_ptr<InputActionMap>> maps_;
  std::vector<InputBinding> bindings_;
  std::vector<InputControlScheme> controlSchemes_;
};

}  // namespace larder

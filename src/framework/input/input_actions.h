// A small action set over the engine's input: named actions in named maps, each bound by control paths
// ("<Mouse>/leftButton", "<Touchscreen>/position", "*/{Back}") to the pointer and the Back key. Actions are read
// by polling, and answer only while enabled; a set that dispatches in a World also tells subscribers, before the
// frame's updates, when an action starts, performs and is cancelled. A binding mask and a device list narrow
// the bindings that count. The owner of the asset owns its maps and actions.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input.h"
#include "engine/world.h"

namespace larder {

enum class InputActionType { Button, Value };
enum class InputActionPhase { Waiting, Started, Performed, Canceled };

// A binding, and also the mask that picks bindings out: a mask's empty fields match anything, `action` matches
// "Map/Action" or the bare action name, and `groups` (";"-separated) matches a binding in any of them.
struct InputBinding {
  std::string path;
  std::string action;
  std::string groups;

  bool Matches(const InputBinding& binding) const;
};

struct InputControlScheme {
  std::string name;
  std::string bindingGroup;
};

class InputAction;

// What a subscriber is told: the action and the phase it has entered.
struct InputActionContext {
  const InputAction& action;
  InputActionPhase phase;
};

// One phase notification of an action, its callbacks keyed by their subscriber and called in the order added.
class InputActionEvent {
 public:
  using Callback = std::function<void(const InputActionContext&)>;
  void Add(const void* subscriber, Callback callback) { callbacks_.emplace_back(subscriber, std::move(callback)); }
  // Every callback of that subscriber.
  void Remove(const void* subscriber) {
    std::erase_if(callbacks_, [&](const auto& c) { return c.first == subscriber; });
  }
  void Clear() { callbacks_.clear(); }
  size_t Count() const { return callbacks_.size(); }
  // A callback may subscribe or unsubscribe while it runs; that counts from the next notification.
  void Invoke(const InputActionContext& context) const;

 private:
  std::vector<std::pair<const void*, Callback>> callbacks_;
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
  InputActionPhase Phase() const { return phase_; }

  bool WasPressedThisFrame() const;
  bool WasReleasedThisFrame() const;
  bool IsPressed() const;
  // The pointer as a screen point (design units from the bottom-left corner, as cameras take it); zero while
  // disabled. Polling reads the current position from the moment the action is enabled.
  glm::vec2 ReadVector2() const;

  // A button starts and performs when pressed and is cancelled when let go; a value starts when it leaves zero,
  // performs at every change and is cancelled back at zero. With the initial state check a value performs on
  // the first dispatch after enabling, without it only once it changes. Disabling cancels what is under way.
  InputActionEvent started;
  InputActionEvent performed;
  InputActionEvent canceled;

  // False for a path that names nothing this game reads.
  bool Bind(std::string_view path);
  // Whether the bindings of that path count, under the asset's mask and devices.
  void SetUsable(std::string_view path, bool usable);
  // Compares the controls with the last dispatch and notifies the phases entered.
  void Dispatch();

 private:
  enum class Control { PointerButton, PointerPosition, BackKey };
  struct BoundControl {
    Control control;
    std::string path;
    bool usable = true;
  };
  bool Reads(Control control) const;
  void Enter(InputActionPhase phase);

  const engine::Input* input_;
  std::string name_;
  InputActionType type_;
  std::string expectedControlType_;
  bool initialStateCheck_;
  bool enabled_ = false;
  std::vector<BoundControl> controls_;
  InputActionPhase phase_ = InputActionPhase::Waiting;
  bool checked_ = false;  // a value has been read since enabling
  glm::vec2 lastValue_{0};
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
  // The first binding the mask matches: its index among its action's bindings, and the action; -1 and null
  // when none does.
  int FindBinding(const InputBinding& mask, InputAction*& action) const;
  const std::vector<InputControlScheme>& ControlSchemes() const { return controlSchemes_; }
  int FindControlScheme(std::string_view name) const;
  const std::vector<std::unique_ptr<InputActionMap>>& Maps() const { return maps_; }
  void Enable();
  void Disable();

  // Only the bindings the mask matches count; none set, all do.
  const std::optional<InputBinding>& BindingMask() const { return bindingMask_; }
  void SetBindingMask(std::optional<InputBinding> mask);
  // Only bindings of the listed devices ("Mouse", "Touchscreen"; "*" paths go with any) count; none set, all do.
  // Mouse and touch are one pointer here, so either device reads it.
  const std::optional<std::vector<std::string>>& Devices() const { return devices_; }
  void SetDevices(std::optional<std::vector<std::string>> devices);

  // From now on the phases of the actions are told before each frame's updates, until Dispose. A subscriber may
  // dispose of the asset from its callback, but must not free it there.
  void DispatchCallbacksIn(engine::World& world);
  void DispatchCallbacks();
  // Disables every action, drops every subscriber and stops the dispatch; the asset stays safe to read.
  void Dispose();

 private:
  void ApplyFilters();

  std::string name_;
  std::vector<std::unique_ptr<InputActionMap>> maps_;
  std::vector<InputBinding> bindings_;
  std::vector<InputControlScheme> controlSchemes_;
  std::optional<InputBinding> bindingMask_;
  std::optional<std::vector<std::string>> devices_;
  // Held by the dispatch as a weak handle, so a disposed or destroyed asset simply drops out of it.
  std::shared_ptr<char> dispatched_;
};

}  // namespace larder

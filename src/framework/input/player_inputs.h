// The action set "PlayerInputs" with its one map "Player": "Button" (the pointer press), "Drag" (the pointer
// position) and "Debug" (the Back key). The level's drag controller and the dialog manager each own one and
// enable it while they are enabled; the two are independent. Both poll; a component may instead register as a
// receiver of the three actions' phases, and is dropped from them when it is destroyed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/world.h"
#include "framework/input/input_actions.h"
#include "framework/ports.h"

namespace larder {

class PlayerInputs {
 public:
  // A receiver of the phases (started, performed, cancelled) of the map's three actions.
  class IPlayerActions {
   public:
    virtual ~IPlayerActions() = default;
    virtual void OnButton(const InputActionContext& context) = 0;
    virtual void OnDrag(const InputActionContext& context) = 0;
    virtual void OnDebug(const InputActionContext& context) = 0;
  };
  // A component that receives them; empty once it is destroyed.
  using Receiver = WidgetPort<IPlayerActions>;

  // The typed view of the map "Player".
  struct PlayerActions {
    PlayerInputs& wrapper;
    InputActionMap& map;
    InputAction& Button;
    InputAction& Drag;
    InputAction& Debug;

    InputActionMap& Get() const { return map; }
    void Enable() const { map.Enable(); }
    void Disable() const { map.Disable(); }
    bool Enabled() const { return map.Enabled(); }

    // Subscribes the receiver to all nine phases; an empty receiver, or one already listed, changes nothing.
    void AddCallbacks(Receiver instance) const;
    // Unsubscribes the receiver if it was listed.
    void RemoveCallbacks(const Receiver& instance) const;
    // Leaves only this receiver subscribed (an empty one: none).
    void SetCallbacks(Receiver instance) const;
    // Unsubscribes it from the phases and leaves the list alone.
    void UnregisterCallbacks(const Receiver& instance) const;
  };

  // Tells its receivers before each frame's updates in `world`.
  explicit PlayerInputs(engine::World& world);
  PlayerInputs(const PlayerInputs&) = delete;
  PlayerInputs& operator=(const PlayerInputs&) = delete;

  InputActionAsset& Asset() { return asset_; }
  PlayerActions Player() { return {*this, *player_, *button_, *drag_, *debug_}; }
  const InputControlScheme& PlayerScheme();
  void Enable() { asset_.Enable(); }
  void Disable() { asset_.Disable(); }

  const std::optional<InputBinding>& BindingMask() const { return asset_.BindingMask(); }
  void SetBindingMask(std::optional<InputBinding> mask) { asset_.SetBindingMask(std::move(mask)); }
  const std::optional<std::vector<std::string>>& Devices() const { return asset_.Devices(); }
  void SetDevices(std::optional<std::vector<std::string>> devices) { asset_.SetDevices(std::move(devices)); }
  InputAction* FindAction(std::string_view actionNameOrId, bool logIfNotFound = false) const {
    return asset_.FindAction(actionNameOrId, logIfNotFound);
  }
  int FindBinding(const InputBinding& bindingMask, InputAction*& action) const {
    return asset_.FindBinding(bindingMask, action);
  }
  bool Contains(const InputAction& action) const { return asset_.Contains(action); }
  const std::vector<InputBinding>& Bindings() const { return asset_.Bindings(); }
  const std::vector<InputControlScheme>& ControlSchemes() const { return asset_.ControlSchemes(); }
  // Switches every action off for good and drops every receiver.
  void Dispose();

 private:
  struct Listed {
    Receiver receiver;
    const IPlayerActions* key;  // kept to unsubscribe a receiver that is gone
  };
  void Subscribe(const Receiver& receiver);
  void Unsubscribe(const IPlayerActions* key);

  InputActionAsset asset_;
  InputActionMap* player_ = nullptr;
  InputAction* button_ = nullptr;
  InputAction* drag_ = nullptr;
  InputAction* debug_ = nullptr;
  int playerSchemeIndex_ = -1;
  std::vector<Listed> playerActionsCallbackInterfaces_;
};

}  // namespace larder

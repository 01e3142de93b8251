// The action set "PlayerInputs" with its one map "Player": "Button" (the pointer press), "Drag" (the pointer
// position) and "Debug" (the Back key). The level's drag controller and the dialog manager each own one and
// enable it while they are enabled; the two are independent.
#pragma once

#include "framework/input/input_actions.h"

namespace larder {

class PlayerInputs {
 public:
  // The typed view of the map "Player".
  struct PlayerActions {
    InputActionMap& map;
    InputAction& Button;
    InputAction& Drag;
    InputAction& Debug;

    InputActionMap& Get() const { return map; }
    void Enable() const { map.Enable(); }
    void Disable() const { map.Disable(); }
    bool Enabled() const { return map.Enabled(); }
  };

  explicit PlayerInputs(const engine::Input& input);
  PlayerInputs(const PlayerInputs&) = delete;
  PlayerInputs& operator=(const PlayerInputs&) = delete;

  InputActionAsset& Asset() { return asset_; }
  PlayerActions Player() { return {*player_, *button_, *drag_, *debug_}; }
  const InputControlScheme& PlayerScheme();
  void Enable() { asset_.Enable(); }
  void Disable() { asset_.Disable(); }

  InputAction* FindAction(std::string_view actionNameOrId, bool logIfNotFound = false) const {
    return asset_.FindAction(actionNameOrId, logIfNotFound);
  }
  bool Contains(const InputAction& action) const { return asset_.Contains(action); }
  const std::vector<InputBinding>& Bindings() const { return asset_.Bindings(); }
  const std::vector<InputControlScheme>& ControlSchemes() const { return asset_.ControlSchemes(); }

 private:
  InputActionAsset asset_;
  InputActionMap* player_ = nullptr;
  InputAction* button_ = nullptr;
  InputAction* drag_ = nullptr;
  InputAction* debug_ = nullptr;
  int playerSchemeIndex_ = -1;
};

}  // namespace larder

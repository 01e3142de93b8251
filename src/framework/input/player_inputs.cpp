#include "framework/input/player_inputs.h"

namespace larder {
namespace {

struct ActionEntry {
  const char* name;
  InputActionType type;
  const char* expectedControlType;
  bool initialStateCheck;
};

// "Drag" expects an axis although it is read as a position: it is the description as it stands.
constexpr ActionEntry kActions[] = {
    {"Button", InputActionType::Button, "Button", false},
    {"Drag", InputActionType::Value, "Axis", true},
    {"Debug", InputActionType::Button, "Button", false},
};

constexpr std::pair<const char*, const char*> kBindings[] = {
    {"<Mouse>/leftButton", "Button"},
    {"<Touchscreen>/Press", "Button"},
    {"<Mouse>/position", "Drag"},
    {"<Touchscreen>/position", "Drag"},
    {"*/{Back}", "Debug"},
};

}  // namespace

PlayerInputs::PlayerInputs(const engine::Input& input) : asset_("PlayerInputs") {
  player_ = &asset_.AddMap("Player");
  for (const ActionEntry& entry : kActions) {
    player_->AddAction(input, entry.name, entry.type, entry.expectedControlType, entry.initialStateCheck);
  }
  for (const auto& [path, action] : kBindings) asset_.AddBinding(*player_, path, action);
  asset_.AddControlScheme({"Player", "Player"});
  button_ = player_->FindAction("Button");
  drag_ = player_->FindAction("Drag");
  debug_ = player_->FindAction("Debug");
}

const InputControlScheme& PlayerInputs::PlayerScheme() {
  if (playerSchemeIndex_ == -1) playerSchemeIndex_ = asset_.FindControlScheme("Player");
  return asset_.ControlSchemes()[static_cast<size_t>(playerSchemeIndex_)];
}

}  // namespace larder

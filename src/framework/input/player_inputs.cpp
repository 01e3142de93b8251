/*
 * Builds one action map from two constant tables and routes its actions' phases to registered
 * receivers. The constructor fills the map, adds bindings and a scheme, caches the three action
 * pointers and last hooks dispatching into the world. The PlayerActions methods manage the
 * wrapper's receiver list, while Subscribe and Unsubscribe attach and detach the handlers on the
 * actions. Both sides identify a receiver by its interface address, which still serves as a key
 * once the component is gone.
 */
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

// The second column names an action from kActions; rows may share one, so mouse and touch both
// drive Button and Drag.
constexpr std::pair<const char*, const char*> kBindings[] = {
    {"<Mouse>/leftButton", "Button"},
    {"<Touchscreen>/Press", "Button"},
    {"<Mouse>/position", "Drag"},
    {"<Touchscreen>/position", "Drag"},
    {"*/{Back}", "Debug"},
};

}  // namespace

PlayerInputs::PlayerInputs(engine::World& world) : asset_("PlayerInputs") {
  const engine::Input& input = world.GetInput();
  player_ = &asset_.AddMap("Player");
  for (const ActionEntry& entry : kActions) {
    player_->AddAction(input, entry.name, entry.type, entry.expectedControlType, entry.initialStateCheck);
  }
  for (const auto& [path, action] : kBindings) asset_.AddBinding(*player_, path, action);
  asset_.AddControlScheme({"Player", "Player"});
  // Subscribe, Unsubscribe and Player() dereference these pointers unchecked, so the names must
  // match rows of kActions.
  button_ = player_->FindAction("Button");
  drag_ = player_->FindAction("Drag");
  debug_ = player_->FindAction("Debug");
  asset_.DispatchCallbacksIn(world);
}

const InputControlScheme& PlayerInputs::PlayerScheme() {
  // -1 means not looked up yet; the first call stores the index and later calls reuse it.
  if (playerSchemeIndex_ == -1) playerSchemeIndex_ = asset_.FindControlScheme("Player");
  return asset_.ControlSchemes()[static_cast<size_t>(playerSchemeIndex_)];
}

void PlayerInputs::Dispose() {
  asset_.Dispose();
  playerActionsCallbackInterfaces_.clear();
}

void PlayerInputs::Subscribe(const Receiver& receiver) {
  using Handler = void (IPlayerActions::*)(const InputActionContext&);
  const std::pair<InputAction*, Handler> routes[] = {
      {button_, &IPlayerActions::OnButton}, {drag_, &IPlayerActions::OnDrag}, {debug_, &IPlayerActions::OnDebug}};
  for (const auto& [action, handler] : routes) {
    // The lambda holds its own copy of the receiver and resolves it at each call, so a destroyed
    // component is skipped even while its handlers remain attached.
    const auto call = [receiver, handler](const InputActionContext& context) {
      if (IPlayerActions* live = receiver.Get()) (live->*handler)(context);
    };
    action->started.Add(receiver.Get(), call);
    action->performed.Add(receiver.Get(), call);
    action->canceled.Add(receiver.Get(), call);
  }
}

void PlayerInputs::Unsubscribe(const IPlayerActions* key) {
  for (InputAction* action : {button_, drag_, debug_}) {
    action->started.Remove(key);
    action->performed.Remove(key);
    action->canceled.Remove(key);
  }
}

void PlayerInputs::PlayerActions::AddCallbacks(Receiver instance) const {
  auto& listed = wrapper.playerActionsCallbackInterfaces_;
  // A receiver that is gone leaves first: a new one may come to live at its address.
  std::erase_if(listed, [&](const Listed& entry) {
    if (entry.receiver) return false;
    // The receiver's Get() is null by now, so only the stored key can still find its nine
    // handlers.
    wrapper.Unsubscribe(entry.key);
    return true;
  });
  const IPlayerActions* key = instance.Get();
  if (!key || std::any_of(listed.begin(), listed.end(), [&](const Listed& e) { return e.key == key; })) return;
  wrapper.Subscribe(instance);
  listed.push_back({std::move(instance), key});
}

void PlayerInputs::PlayerActions::RemoveCallbacks(const Receiver& instance) const {
  auto& listed = wrapper.playerActionsCallbackInterfaces_;
  const IPlayerActions* key = instance.Get();
  // An empty receiver has a null key and matches nothing; its entry waits for the next
  // AddCallbacks or SetCallbacks.
  const auto removed = std::erase_if(listed, [&](const Listed& e) { return key && e.key == key; });
  if (removed > 0) wrapper.Unsubscribe(key);
}

void PlayerInputs::PlayerActions::SetCallbacks(Receiver instance) const {
  for (const Listed& entry : wrapper.playerActionsCallbackInterfaces_) wrapper.Unsubscribe(entry.key);
  // Emptying the list first keeps AddCallbacks from taking an already listed receiver for a
  // duplicate and leaving it unsubscribed.
  wrapper.playerActionsCallbackInterfaces_.clear();
  AddCallbacks(std::move(instance));
}

void PlayerInputs::PlayerActions::UnregisterCallbacks(const Receiver& instance) const {
  if (const IPlayerActions* key = instance.Get()) wrapper.Unsubscribe(key);
}

}  // namespace larder

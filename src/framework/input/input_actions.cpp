/*
 * Turns pointer and Back key state into named actions that can be polled or subscribed to.
 * AddBinding resolves a path to a control on its action, and ApplyFilters marks which of those
 * controls count under the mask and device list. Polling and Dispatch both read through Reads, so
 * disabling or filtering affects them alike. Once an asset is registered with a World, a frame
 * system calls its DispatchCallbacks, which compares each action with its last dispatch and
 * notifies the phase events.
 */
#include "framework/input/input_actions.h"

#include "engine/log.h"

namespace larder {
namespace {

// Tells the phases of every dispatching asset of a World before the frame's updates. It holds the assets weakly,
// so one that is disposed of or destroyed simply drops out.
class InputActionDispatch final : public engine::FrameSystem {
 public:
  // Finds the World's dispatcher, or makes it on first use. The reference is taken before the
  // pointer is moved into the World, since made is empty afterwards.
  static InputActionDispatch& Of(engine::World& world) {
    if (auto* found = world.GetSystem<InputActionDispatch>()) return *found;
    auto made = std::make_shared<InputActionDispatch>();
    InputActionDispatch& ref = *made;
    world.AddSystem(std::move(made), engine::SystemPhase::BeforeUpdate);
    return ref;
  }
  void Add(InputActionAsset& asset, std::weak_ptr<char> alive) { assets_.push_back({&asset, std::move(alive)}); }
  void Update(engine::World& /*world*/) override {
    std::erase_if(assets_, [](const Entry& e) { return e.alive.expired(); });
    // Walks a copy, because a callback may register another asset and so grow assets_. The handle
    // is tested again before each call, as an earlier callback in the same walk may have disposed
    // of a later asset.
    const std::vector<Entry> walked = assets_;
    for (const Entry& e : walked) {
      if (!e.alive.expired()) e.asset->DispatchCallbacks();
    }
  }

 private:
  struct Entry {
    InputActionAsset* asset;
    std::weak_ptr<char> alive;
  };
  std::vector<Entry> assets_;
};

// Compares whole parts of the ";"-separated list: "Touch" is found in "Mouse;Touch" but not in
// "Mouse;Touchscreen".
bool ContainsPart(std::string_view list, std::string_view part) {
  while (!list.empty()) {
    const size_t cut = list.find(';');
    if (list.substr(0, cut) == part) return true;
    if (cut == std::string_view::npos) break;
    list.remove_prefix(cut + 1);
  }
  return false;
}

bool SharesGroup(std::string_view wanted, std::string_view groups) {
  while (!wanted.empty()) {
    const size_t cut = wanted.find(';');
    const std::string_view group = wanted.substr(0, cut);
    // Empty pieces, as in "A;;B", are skipped so that they match nothing.
    if (!group.empty() && ContainsPart(groups, group)) return true;
    if (cut == std::string_view::npos) break;
    wanted.remove_prefix(cut + 1);
  }
  return false;
}

// "<Mouse>/position" is of the Mouse; "*/{Back}" of any device.
std::string_view DeviceOf(std::string_view path) {
  if (path.starts_with('<')) {
    const size_t close = path.find('>');
    // For "<Mouse>/position" the bracket closes at index 6, so five characters from index 1 give
    // "Mouse".
    if (close != std::string_view::npos) return path.substr(1, close - 1);
  }
  return "*";
}

}  // namespace

bool InputBinding::Matches(const InputBinding& binding) const {
  if (!path.empty() && path != binding.path) return false;
  if (!action.empty() && action != binding.action) {
    // Bindings store "Map/Action", so a mask naming just "Fire" is compared with what follows the
    // slash in "Player/Fire".
    const size_t slash = binding.action.find('/');
    if (slash == std::string::npos || std::string_view(binding.action).substr(slash + 1) != action) return false;
  }
  // A mask that names groups does not match a binding that has none.
  return groups.empty() || SharesGroup(groups, binding.groups);
}

void InputActionEvent::Invoke(const InputActionContext& context) const {
  // The copy keeps the running callback alive if it unsubscribes itself. It also means the
  // remaining callbacks of this notification still run after a Clear.
  const auto callbacks = callbacks_;
  for (const auto& [subscriber, callback] : callbacks) {
    if (callback) callback(context);
  }
}

InputAction::InputAction(const engine::Input& input, std::string name, InputActionType type,
                         std::string expectedControlType, bool initialStateCheck)
    : input_(&input),
      name_(std::move(name)),
      type_(type),
      expectedControlType_(std::move(expectedControlType)),
      initialStateCheck_(initialStateCheck) {}

bool InputAction::Bind(std::string_view path) {
  Control control{};
  // Mouse and touch paths lead to the same control but are stored as separate entries, so that
  // SetUsable can switch each by its path.
  if (path == "<Mouse>/leftButton" || path == "<Touchscreen>/Press") {
    control = Control::PointerButton;
  } else if (path == "<Mouse>/position" || path == "<Touchscreen>/position") {
    control = Control::PointerPosition;
  } else if (path == "*/{Back}") {
    control = Control::BackKey;
  } else {
    return false;
  }
  controls_.push_back({control, std::string(path)});
  return true;
}

void InputAction::SetUsable(std::string_view path, bool usable) {
  for (auto& bound : controls_) {
    if (bound.path == path) bound.usable = usable;
  }
}

bool InputAction::Reads(Control control) const {
  // One usable entry is enough: with both mouse and touch bound, filtering out one still leaves
  // the control readable.
  return enabled_ && std::any_of(controls_.begin(), controls_.end(),
                                 [&](const auto& b) { return b.usable && b.control == control; });
}

bool InputAction::WasPressedThisFrame() const {
  return (Reads(Control::PointerButton) && input_->PointerPressed()) ||
         (Reads(Control::BackKey) && input_->BackPressed());
}

bool InputAction::WasReleasedThisFrame() const { return Reads(Control::PointerButton) && input_->PointerReleased(); }

bool InputAction::IsPressed() const {
  // The Back key has no held state here, so it counts as pressed for as long as BackPressed
  // reports it.
  return (Reads(Control::PointerButton) && input_->PointerHeld()) || (Reads(Control::BackKey) && input_->BackPressed());
}

glm::vec2 InputAction::ReadVector2() const {
  // Zero also when the position binding is filtered out; the next dispatch then sees a change to
  // zero and cancels a value under way.
  if (!Reads(Control::PointerPosition)) return {0, 0};
  return input_->Mapping().box.PixelsToDesign(input_->PointerWindow());
}

void InputAction::Dispatch() {
  using enum InputActionPhase;
  // phase_ stays at Performed until a cancel, so a held button does not start again on every
  // dispatch.
  const bool underWay = phase_ == Started || phase_ == Performed;
  if (!enabled_) {
    // Forgets the last value, so that enabling the action again repeats the initial check.
    checked_ = false;
    if (underWay) Enter(Canceled);
    return;
  }
  if (type_ == InputActionType::Button) {
    const bool pressed = IsPressed();
    if (pressed && !underWay) {
      Enter(Started);
      Enter(Performed);
    } else if (!pressed && underWay) {
      Enter(Canceled);
    }
    return;
  }
  const glm::vec2 value = ReadVector2();
  // On the first dispatch there is no earlier value to compare with, so the initial state check
  // decides. A first value of zero still notifies nobody, since nothing is under way to cancel.
  const bool changed = checked_ ? value != lastValue_ : initialStateCheck_;
  checked_ = true;
  lastValue_ = value;
  if (!changed) return;
  if (value != glm::vec2(0)) {
    if (!underWay) Enter(Started);
    Enter(Performed);
  } else if (underWay) {
    Enter(Canceled);
  }
}

void InputAction::Enter(InputActionPhase phase) {
  using enum InputActionPhase;
  // Canceled is told but never stored: the action goes back to Waiting while the context carries
  // Canceled. The phase is set before the callbacks run, so they read the new one from Phase().
  phase_ = phase == Canceled ? Waiting : phase;
  const InputActionContext context{*this, phase};
  (phase == Started ? started : phase == Performed ? performed : canceled).Invoke(context);
}

InputAction& InputActionMap::AddAction(const engine::Input& input, std::string name, InputActionType type,
                                       std::string expectedControlType, bool initialStateCheck) {
  // Each action is allocated on its own, so the returned reference stays valid as the list grows.
  // The action keeps a pointer to input, which must outlive it.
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
  // all_of is true for an empty list, so the first test makes a map without actions count as
  // disabled.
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
  // Bind comes before the path is moved into bindings_, so a refused path leaves no record behind.
  if (!target || !target->Bind(path)) {
    engine::Log::Error("Input binding {} -> {}/{} not understood", path, map.Name(), action);
    return;
  }
  // The map name is stored with the action, so later lookups reach this map even if another has an
  // action of the same name.
  bindings_.push_back({std::move(path), map.Name() + "/" + std::string(action), std::move(groups)});
  // Applies a mask or device list set earlier to the new binding, which Bind leaves usable.
  ApplyFilters();
}

int InputActionAsset::FindBinding(const InputBinding& mask, InputAction*& action) const {
  action = nullptr;
  for (auto it = bindings_.begin(); it != bindings_.end(); ++it) {
    if (!mask.Matches(*it)) continue;
    action = FindAction(it->action);
    // Counts the earlier bindings of the same action: with Fire, Move, Fire, a mask that picks the
    // third by its path gives 1.
    return static_cast<int>(
        std::count_if(bindings_.begin(), it, [&](const InputBinding& b) { return b.action == it->action; }));
  }
  return -1;
}

void InputActionAsset::SetBindingMask(std::optional<InputBinding> mask) {
  bindingMask_ = std::move(mask);
  ApplyFilters();
}

void InputActionAsset::SetDevices(std::optional<std::vector<std::string>> devices) {
  devices_ = std::move(devices);
  ApplyFilters();
}

// Works out every binding afresh from both filters, so lifting one restores what the other allows.
// An empty device list differs from none set: it switches off all bindings, "*" paths included.
void InputActionAsset::ApplyFilters() {
  for (const InputBinding& binding : bindings_) {
    const std::string_view device = DeviceOf(binding.path);
    const bool onDevice =
        !devices_ ||
        (device == "*" ? !devices_->empty() : std::find(devices_->begin(), devices_->end(), device) != devices_->end());
    const bool masked = !bindingMask_ || bindingMask_->Matches(binding);
    if (InputAction* action = FindAction(binding.action)) action->SetUsable(binding.path, onDevice && masked);
  }
}

void InputActionAsset::DispatchCallbacksIn(engine::World& world) {
  // While the handle is held a second call does nothing, even with another World; after Dispose
  // the asset can be registered again.
  if (dispatched_) return;
  // The char carries no data; its lifetime alone tells the dispatcher that the asset is still
  // registered.
  dispatched_ = std::make_shared<char>();
  InputActionDispatch::Of(world).Add(*this, dispatched_);
}

// Runs maps and actions in the order added. A callback must not add either to this asset, because
// that could move the lists being walked.
void InputActionAsset::DispatchCallbacks() {
  for (const auto& map : maps_) {
    for (const auto& action : map->Actions()) action->Dispatch();
  }
}

void InputActionAsset::Dispose() {
  // Disabling sends no cancel by itself, and the subscribers are dropped right after, so an action
  // under way ends without their being told.
  Disable();
  for (const auto& map : maps_) {
    for (const auto& action : map->Actions()) {
      action->started.Clear();
      action->performed.Clear();
      action->canceled.Clear();
    }
  }
  dispatched_.reset();
}

InputAction* InputActionAsset::FindAction(std::string_view actionName, bool logIfNotFound) const {
  InputAction* found = nullptr;
  // A name with a slash is looked up in that map alone, split at the first slash. A bare name goes
  // to the first map, in the order added, that has it.
  if (const auto slash = actionName.find('/'); slash != std::string_view::npos) {
    if (InputActionMap* map = FindActionMap(actionName.substr(0, slash)))
      found = map->FindAction(actionName.substr(slash + 1));
  } else {
    for (const auto& map : maps_) {
      found = map->FindAction(actionName);
      if (found) break;
    }
  }
  if (!found && logIfNotFound) engine::Log::Error("No input action {} in {}", actionName, name_);
  return found;
}

bool InputActionAsset::Contains(const InputAction& action) const {
  for (const auto& map : maps_) {
    for (const auto& a : map->Actions()) {
      // Compares identity, so an action of the same name in another asset does not count.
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

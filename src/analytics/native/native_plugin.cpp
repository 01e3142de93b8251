/*
 * Makes native objects from registered factories and routes callbacks the other way, to receivers
 * found by scene path. Failure to create is reported through the returned null and the error text.
 */
#include "analytics/native/native_plugin.h"

#include "engine/log.h"
#include "framework/core/world_slot.h"

namespace larder {

NativePlugin& NativePlugin::Of(engine::World& world) { return WorldSlot<NativePlugin>::Of(world); }

std::shared_ptr<NativeObject> NativePlugin::Create(std::string_view className, std::string& error) const {
  if (inEditor) {
    error = "no native objects in the editor";
    return nullptr;
  }
  auto it = classes_.find(className);
  // An empty factory counts as unregistered, since calling an empty std::function throws.
  if (it == classes_.end() || !it->second) {
    error = "class not found: " + std::string(className);
    return nullptr;
  }
  auto made = it->second();
  if (!made) error = "class " + std::string(className) + " could not be created";
  return made;
}

bool DeliverNativeCallback(engine::World& world, std::string_view path, std::string_view method,
                           const std::string& arg) {
  for (engine::Node* root : {&world.SceneRoot(), &world.PersistentRoot()}) {
    engine::Node* node = root->Find(path);
    // A missing or dying node under the scene root still leaves the persistent root to try.
    if (!node || node->IsDestroying()) continue;
    for (const auto& component : node->Components()) {
      auto* receiver = dynamic_cast<NativeReceiver*>(component.get());
      // A receiver that returns false passes the call on to the next component; the first true
      // ends the search.
      if (receiver && !component->IsDestroying() && receiver->OnNativeCallback(method, arg)) return true;
    }
  }
  engine::Log::Warning("Native callback {} has no receiver at {}", method, path);
  return false;
}

}  // namespace larder

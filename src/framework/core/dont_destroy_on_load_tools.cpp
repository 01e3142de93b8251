#include "framework/core/dont_destroy_on_load_tools.h"

#include "engine/log.h"
#include "engine/world.h"
#include "framework/core/persistence_keys.h"

namespace larder {

void DontDestroyOnLoadTools::OnCreate() {
  engine::World& world = GetWorld();
  auto& claimed = PersistenceKeys::Of(world).keyPairs;
  if (claimed.contains(keyPair)) {
    world.Destroy(Host());
    return;
  }
  claimed.insert(keyPair);
  world.MakePersistent(Host());
  for (const NamedTemplate& entry : autoCreatePrefabs) {
    if (!entry.build) continue;
    engine::Node& made = world.Instantiate(Host(), entry.build, entry.name);
    engine::Log::Warning("Create Prefab : {}", made.Path());
  }
}

}  // namespace larder

/*
 * Claims the group's key for this object and, only when that succeeds, instantiates the listed
 * templates under it in order, passing over entries that have no builder.
 */
#include "framework/core/dont_destroy_on_load_tools.h"

#include "engine/log.h"
#include "engine/world.h"
#include "framework/core/persistence_keys.h"

namespace larder {

void DontDestroyOnLoadTools::OnCreate() {
  engine::World& world = GetWorld();
  if (!PersistenceKeys::Claim(PersistenceKeys::Of(world).keyPairs, keyPair, Host())) return;
  for (const NamedTemplate& entry : autoCreatePrefabs) {
    if (!entry.build) continue;
    engine::Node& made = world.Instantiate(Host(), entry.build, entry.name);
    engine::Log::Warning("Create Prefab : {}", made.Path());
  }
}

}  // namespace larder

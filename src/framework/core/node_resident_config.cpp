#include "framework/core/node_resident_config.h"

#include "engine/world.h"
#include "framework/core/persistence_keys.h"

namespace larder {

void NodeResidentConfig::OnCreate() {
  if (!keepExist) return;
  engine::World& world = GetWorld();
  auto& claimed = PersistenceKeys::Of(world).keys;
  if (claimed.contains(key)) {
    world.Destroy(Host());
    return;
  }
  claimed.insert(key);
  world.MakePersistent(Host());
}

}  // namespace larder

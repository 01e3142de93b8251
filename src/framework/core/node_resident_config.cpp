/*
 * At creation, claims the object's key in the World's `keys` set when keepExist is set.
 */
#include "framework/core/node_resident_config.h"

#include "engine/world.h"
#include "framework/core/persistence_keys.h"

namespace larder {

void NodeResidentConfig::OnCreate() {
  if (!keepExist) return;
  PersistenceKeys::Claim(PersistenceKeys::Of(GetWorld()).keys, key, Host());
}

}  // namespace larder

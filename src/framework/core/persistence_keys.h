// The group and object keys that the persistence roots have claimed in a World. A key, once claimed, stays
// claimed for the World's life, even after its root is gone.
#pragma once

#include <set>
#include <string>

#include "framework/core/world_slot.h"

namespace larder {

struct PersistenceKeys {
  std::set<std::string> keyPairs;  // of DontDestroyOnLoadTools
  std::set<std::string> keys;      // of NodeResidentConfig, kept apart

  static PersistenceKeys& Of(engine::World& world) { return WorldSlot<PersistenceKeys>::Of(world); }
};

}  // namespace larder

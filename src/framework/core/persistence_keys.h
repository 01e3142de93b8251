// The group and object keys that the persistence roots have claimed in a World. A key, once claimed, stays
// claimed for the World's life, even after its root is gone.
#pragma once

#include <set>
#include <string>

#include "engine/node.h"
#include "framework/core/world_slot.h"

namespace larder {

struct PersistenceKeys {
  std::set<std::string> keyPairs;  // of DontDestroyOnLoadTools
  std::set<std::string> keys;      // of NodeResidentConfig, kept apart

  static PersistenceKeys& Of(engine::World& world) { return WorldSlot<PersistenceKeys>::Of(world); }

  // The first object of a key moves out of the scene and answers true; a later one destroys itself.
  static bool Claim(std::set<std::string>& claimed, const std::string& key, engine::Node& node) {
    engine::World& world = node.GetWorld();
    if (claimed.contains(key)) {
      world.Destroy(node);
      return false;
    }
    claimed.insert(key);
    world.MakePersistent(node);
    return true;
  }
};

}  // namespace larder

/*
 * Hands out the world's clip library, creating and registering its system on first request.
 */
#include "engine/anim/clip_set.h"

namespace engine {

ClipLibrary& ClipSet::Of(World& world) {
  if (auto* found = world.GetSystem<ClipSet>()) return found->library;
  auto made = std::make_shared<ClipSet>();
  ClipLibrary& ref = made->library;
  world.AddSystem(made);
  return ref;
}

}  // namespace engine

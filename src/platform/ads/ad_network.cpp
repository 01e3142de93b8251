/*
 * Keeps the shared ad network in a slot of its World.
 */
#include "platform/ads/ad_network.h"

#include "framework/core/world_slot.h"

namespace larder {

std::shared_ptr<AdNetwork>& AdNetwork::Of(engine::World& world) {
  return WorldSlot<std::shared_ptr<AdNetwork>>::Of(world);
}

}  // namespace larder

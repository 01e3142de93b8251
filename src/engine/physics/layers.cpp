/*
 * Keeps one process-wide table of 32 layer names, turns names into numbers and bit masks, and
 * moves active branches to a layer.
 */
#include "engine/physics/layers.h"

#include <array>

#include "engine/log.h"
#include "engine/node.h"

namespace engine {
namespace {

std::array<std::string, 32>& Names() {
  static std::array<std::string, 32> names;
  return names;
}

}  // namespace

bool LayerNames::Define(int layer, std::string name) {
  if (layer < 0 || layer >= 32 || name.empty()) {
    Log::Error("layer {} cannot be named '{}'", layer, name);
    return false;
  }
  const int existing = Find(name);
  // Giving a layer the name it already has is accepted, so repeated setup succeeds.
  if (existing >= 0 && existing != layer) {
    Log::Error("layer name '{}' is already layer {}", name, existing);
    return false;
  }
  Names()[static_cast<size_t>(layer)] = std::move(name);
  return true;
}

int LayerNames::Find(std::string_view name) {
  const auto& names = Names();
  for (size_t i = 0; i < names.size(); ++i) {
    // Unnamed layers hold empty strings, so an empty name must not match them.
    if (!name.empty() && names[i] == name) return static_cast<int>(i);
  }
  return -1;
}

uint32_t LayerNames::Mask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (std::string_view n : names) {
    // Layers 3 and 5 give 8 | 32 = 40.
    if (const int layer = Find(n); layer >= 0) mask |= 1u << layer;
  }
  return mask;
}

void SetLayerOfActive(Node& node, int layer) {
  node.SetLayer(layer);
  for (const auto& child : node.Children()) {
    // An inactive child is passed over with its whole branch, active nodes below it included.
    if (child->ActiveSelf()) SetLayerOfActive(*child, layer);
  }
}

}  // namespace engine

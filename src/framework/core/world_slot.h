// Per-world state of the framework (claimed persistence keys, the pending scene request, the connected ports).
// It lives in a frame system of the World rather than in statics, so every World, and every test, starts clean.
#pragma once

#include <memory>

#include "engine/world.h"

namespace larder {

template <class T>
class WorldSlot final : public engine::FrameSystem {
 public:
  static T& Of(engine::World& world) {
    if (auto* slot = world.GetSystem<WorldSlot<T>>()) return slot->value;
    auto made = std::make_shared<WorldSlot<T>>();
    T& ref = made->value;
    world.AddSystem(made);
    return ref;
  }
  void Update(engine::World& /*world*/) override {}

  T value{};
};

}  // namespace larder

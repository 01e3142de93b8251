// The world's shared clips, loaded once from the assets' clips folder by the application; animators look their
// states' clips up here by name.
#pragma once

#include "engine/anim/clip_library.h"
#include "engine/world.h"

namespace engine {

class ClipSet final : public FrameSystem {
 public:
  // Finds the world's set, adding an empty one on first use.
  static ClipLibrary& Of(World& world);
  ClipLibrary library;
  void Update(World&) override {}
};

}  // namespace engine

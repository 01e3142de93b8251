// The scene "Mode3D": one round of the tap-and-collect mode from the tables in `tablesDir` (the game's
// assets/tables), and what the drive sees of it.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/world.h"

namespace mode3d {

inline constexpr const char* kSceneName = "Mode3D";

// `before` runs first on the scene's root (the game adds its persistent managers there: texts, sounds).
void RegisterMode3DScene(engine::World& world, std::string tablesDir, engine::Template before = {});
// Builds the scene under `root`; the registered scene calls it.
void BuildMode3DScene(engine::Node& root, const std::string& tablesDir);

// A tappable object of the heap and a window point at which a press reaches it now.
struct TappableSpot {
  std::string name;
  glm::vec2 window{0};
};
// Every object a tap can take now, elements first, named by its id; empty outside the scene.
std::vector<TappableSpot> ListTappables(engine::World& world);

}  // namespace mode3d

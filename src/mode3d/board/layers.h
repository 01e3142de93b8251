// The two layers of the mode: what the tap ray may hit, and what it passes by (objects in the row, claimed or
// on their way). Named once, when the scene is registered.
#pragma once

#include "engine/physics/layers.h"

namespace mode3d {

inline constexpr int kTappableLayer = 8;
inline constexpr int kUntappableLayer = 9;
inline constexpr const char* kTappableName = "Tappable";
inline constexpr const char* kUntappableName = "Untappable";

inline void DefineLayers() {
  engine::LayerNames::Define(kTappableLayer, kTappableName);
  engine::LayerNames::Define(kUntappableLayer, kUntappableName);
}

}  // namespace mode3d

// A developer scene that draws a level-start dialog from the engine's own primitives, with Latin, Chinese,
// Japanese and Korean text: the proof that drawing and text reach the game's look.
#pragma once

#include "engine/node.h"

namespace larder {

void BuildEngineSample(engine::Node& root);

}  // namespace larder

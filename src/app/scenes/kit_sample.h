// A developer scene that lays out every piece of the kit on one screen, for looking at and for the kit's checks.
#pragma once

#include "engine/node.h"

namespace larder {

void BuildKitSample(engine::Node& root);

}  // namespace larder

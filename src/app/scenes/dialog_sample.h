// A developer scene for the shared dialogs: a home-like backdrop with the coins held, the settings button and
// one button for each reward dialog, with the game's managers and, unless another is connected, a stand-in
// video that completes after a second. Used by the drive's checks and for screenshots.
#pragma once

#include <vector>

#include "engine/node.h"
#include "framework/core/named_template.h"

namespace larder {

void BuildDialogSample(engine::Node& root, const std::vector<NamedTemplate>& managers);

}  // namespace larder

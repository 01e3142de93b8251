// A developer scene for the shop: the shop page as the home's shop tab shows
// it, the coins held, the starter pack icon and the remove-ads slot, a button that opens the shop dialog, and
// two buttons that ask for a banner and an interstitial the way a level does (not for a player who removed
// ads). Used by the drive's journeys and for screenshots.
#pragma once

#include <vector>

#include "engine/node.h"
#include "framework/core/named_template.h"

namespace larder {

void BuildShopSample(engine::Node& root, const std::vector<NamedTemplate>& managers);
// The second shop page set on a screen of its own, with the coins held: every tile can be bought from it.
void BuildShopPagesSample(engine::Node& root, const std::vector<NamedTemplate>& managers);

}  // namespace larder

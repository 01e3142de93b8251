// The offers as the game puts them together: each lot's receivers of the level's events under the persistent
// hub, the data ports, and the lots' screens: their connections, home icons and dialogs.
#pragma once

#include <vector>

#include "engine/node.h"
#include "engine/world.h"
#include "ui/dialogs/ui_dialog_mgr.h"

namespace larder {

void AddOfferLevelEvents(engine::Node& globalEvents);
void ConnectOffers();
void ConnectOfferScreens(engine::World& world);
void AddOffersToHome(engine::Node& homeRoot);
std::vector<DialogTemplate> OfferHomeDialogs();
std::vector<DialogTemplate> OfferLevelDialogs();

}  // namespace larder

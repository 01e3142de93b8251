// The offers' connections to the running game: the receiver of the level's events under the persistent hub
// (challenge levels won and lost, the water drops of cleared goods, the way home while a challenge goal waits),
// the daily challenge's counting of star gains, item gains and spends and watched videos, and the data ports.
// The lots' screens are put together here too: their connections, home icons and dialogs.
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

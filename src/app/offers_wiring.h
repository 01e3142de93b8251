// The offers' connections to the running game: the receiver of the level's events under the persistent hub
// (challenge levels won and lost, the water drops of cleared goods, the way home while a challenge goal waits),
// the daily challenge's counting of star gains, item gains and spends and watched videos, and the data ports.
#pragma once

namespace engine {
class Node;
}

namespace larder {

void AddOfferLevelEvents(engine::Node& globalEvents);
void ConnectOffers();

}  // namespace larder

/*
 * Visits the offer lots in list order and calls the hooks each one has filled in, passing on the
 * node or world to work on, or collecting the dialogs it returns. An unset hook is skipped, so a
 * lot joins only the places it has something for.
 */
#include "app/offers_wiring.h"

#include <vector>

#include "data/records/offers/offer_ports.h"
#include "engine/node.h"
#include "offers/offer_lot.h"

namespace larder {

void AddOfferLevelEvents(engine::Node& globalEvents) {
  for (const OfferLot& lot : OfferLots()) {
    if (lot.addLevelEvents) lot.addLevelEvents(globalEvents);
  }
}

void ConnectOffers() { ConnectOfferPorts(); }

void ConnectOfferScreens(engine::World& world) {
  for (const OfferLot& lot : OfferLots()) {
    if (lot.connect) lot.connect(world);
  }
}

void AddOffersToHome(engine::Node& homeRoot) {
  for (const OfferLot& lot : OfferLots()) {
    if (lot.addToHome) lot.addToHome(homeRoot);
  }
}

namespace {

// The member pointer picks the hook, so home and level dialogs share one loop.
std::vector<DialogTemplate> Gather(std::function<std::vector<DialogTemplate>()> OfferLot::* which) {
  std::vector<DialogTemplate> list;
  for (const OfferLot& lot : OfferLots()) {
    if (!(lot.*which)) continue;
    for (DialogTemplate& t : (lot.*which)()) list.push_back(std::move(t));
  }
  return list;
}

}  // namespace

std::vector<DialogTemplate> OfferHomeDialogs() { return Gather(&OfferLot::homeDialogs); }
std::vector<DialogTemplate> OfferLevelDialogs() { return Gather(&OfferLot::levelDialogs); }

}  // namespace larder

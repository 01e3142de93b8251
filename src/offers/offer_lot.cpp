/*
 * Builds the list of four lots anew on each call.
 */
#include "offers/offer_lot.h"

namespace larder {

std::vector<OfferLot> OfferLots() { return {PassLot(), WinsLot(), LaddersLot(), FlowersLot()}; }

}  // namespace larder

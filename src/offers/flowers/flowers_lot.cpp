#include "offers/offer_lot.h"

namespace larder {

OfferLot FlowersLot() { return {}; }

}  // namespace larder

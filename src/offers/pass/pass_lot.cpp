#include "offers/offer_lot.h"

namespace larder {

OfferLot PassLot() { return {}; }

}  // namespace larder

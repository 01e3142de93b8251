#include "offers/offer_lot.h"

namespace larder {

OfferLot LaddersLot() { return {}; }

}  // namespace larder

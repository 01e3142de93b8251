#include "offers/offer_lot.h"

namespace larder {

OfferLot WinsLot() { return {}; }

}  // namespace larder

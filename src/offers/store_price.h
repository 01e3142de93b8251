// The price label of a product that an offer sells outside the shop's table (the piggy bank, the flower pass's
// gold track): it shows the store's localised price of the product, as the shop's buttons do, or the authored
// text while the store has reported none, and follows the store's later reports for as long as the label lives.
#pragma once

#include <string>

namespace larder {

class UITexts;

void ShowStorePrice(UITexts& label, const std::string& sku, const std::string& fallback);

}  // namespace larder

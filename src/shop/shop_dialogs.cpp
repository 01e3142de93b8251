/*
 * Gathers three dialog templates, each made by its own function, into one list.
 */
#include "shop/shop_dialogs.h"

#include "shop/newbie_pack.h"
#include "shop/no_ad_offer.h"
#include "shop/shop_page.h"

namespace larder {

std::vector<DialogTemplate> ShopDialogs() {
  return {ShopDialogTemplate(), NewbiePackDialogTemplate(), UIBuyNoADDialogTemplate()};
}

}  // namespace larder

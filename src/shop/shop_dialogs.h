// The dialogs this folder makes, as the scenes' dialog lists take them: the shop "0001", the starter pack
// "8900" and the remove-ads offer "9900".
#pragma once

#include <vector>

#include "ui/dialogs/ui_dialog_mgr.h"

namespace larder {

std::vector<DialogTemplate> ShopDialogs();

}  // namespace larder

// Each scene's list of the dialogs it can open, in the order the nickname look-up walks them.
#pragma once

#include <vector>

#include "ui/dialogs/ui_dialog_mgr.h"

namespace larder {

std::vector<DialogTemplate> MainSceneDialogs();
std::vector<DialogTemplate> GameSceneDialogs();

}  // namespace larder

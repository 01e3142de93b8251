// The dialogs this folder makes, as the scenes' dialog lists take them: each template's name begins with its
// nickname.
#pragma once

#include <vector>

#include "ui/dialogs/ui_dialog_mgr.h"

namespace larder {

DialogTemplate SettingDialogTemplate();
DialogTemplate LanguageDialogTemplate();
DialogTemplate SetUserNameDialogTemplate();
DialogTemplate PrizeDialogMultipleTemplate();
DialogTemplate PrizeDialogSingleTemplate();
DialogTemplate BoxPrizeDialogTemplate();

}  // namespace larder

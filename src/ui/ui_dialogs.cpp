/*
 * Each function pairs a template name with the function that builds that dialog. Nothing is built
 * here, as the build function is handed over without being called. The digits that open a name are
 * part of the string, so changing them changes the nickname the dialog goes by.
 */
#include "ui/ui_dialogs.h"

#include "ui/reward_dialogs/box_prize_dialog.h"
#include "ui/reward_dialogs/prize_dialog_multiple.h"
#include "ui/reward_dialogs/prize_single_dialog.h"
#include "ui/settings/language_dialog.h"
#include "ui/settings/set_user_name_dialog.h"
#include "ui/settings/setting_dialog.h"

namespace larder {

DialogTemplate SettingDialogTemplate() { return {"0003 SettingDialog", BuildSettingDialog}; }
DialogTemplate LanguageDialogTemplate() { return {"0004 LanguageDialog", BuildLanguageDialog}; }
DialogTemplate SetUserNameDialogTemplate() { return {"0301 SetUserNameDialog", BuildSetUserNameDialog}; }
DialogTemplate PrizeDialogMultipleTemplate() { return {"0010 PrizeDialogMultiple", BuildPrizeDialogMultiple}; }
DialogTemplate PrizeDialogSingleTemplate() { return {"0011 PrizeDialogSingle", BuildPrizeDialogSingle}; }
DialogTemplate BoxPrizeDialogTemplate() { return {"0012 BoxPrizeDialog", BuildBoxPrizeDialog}; }

}  // namespace larder

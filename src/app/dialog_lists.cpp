#include "app/dialog_lists.h"

#include "level_ui/hud/buy_prop_dialog.h"
#include "level_ui/tutorial/unlock_dialogs.h"
#include "ui/ui_dialogs.h"

namespace larder {

std::vector<DialogTemplate> MainSceneDialogs() {
  return {SettingDialogTemplate(),       LanguageDialogTemplate(),    SetUserNameDialogTemplate(),
          PrizeDialogMultipleTemplate(), PrizeDialogSingleTemplate(), BoxPrizeDialogTemplate(),
          BuyPropDialogTemplate()};
}

std::vector<DialogTemplate> GameSceneDialogs() {
  return {PrizeDialogMultipleTemplate(), PrizeDialogSingleTemplate(), BoxPrizeDialogTemplate(), BuyPropDialogTemplate(),
          UnlockItemDialogTemplate()};
}

}  // namespace larder

#include "app/dialog_lists.h"

#include "devtools/devtools.h"
#include "ui/ui_dialogs.h"

namespace larder {

std::vector<DialogTemplate> MainSceneDialogs() {
  return {SettingDialogTemplate(),       LanguageDialogTemplate(),    SetUserNameDialogTemplate(),
          PrizeDialogMultipleTemplate(), PrizeDialogSingleTemplate(), BoxPrizeDialogTemplate(),
          DebugDialogTemplate(),         GameLogDialogTemplate()};
}

std::vector<DialogTemplate> GameSceneDialogs() {
  return {PrizeDialogMultipleTemplate(), PrizeDialogSingleTemplate(), BoxPrizeDialogTemplate(), DebugDialogTemplate(),
          GameLogDialogTemplate()};
}

}  // namespace larder

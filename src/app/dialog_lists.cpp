#include "app/dialog_lists.h"

#include "mainscene/home_scene.h"
#include "ui/ui_dialogs.h"

namespace larder {

std::vector<DialogTemplate> MainSceneDialogs() {
  std::vector<DialogTemplate> list{SettingDialogTemplate(),     LanguageDialogTemplate(),
                                   SetUserNameDialogTemplate(), PrizeDialogMultipleTemplate(),
                                   PrizeDialogSingleTemplate(), BoxPrizeDialogTemplate()};
  for (DialogTemplate& t : HomeDialogTemplates()) list.push_back(std::move(t));
  return list;
}

std::vector<DialogTemplate> GameSceneDialogs() {
  return {PrizeDialogMultipleTemplate(), PrizeDialogSingleTemplate(), BoxPrizeDialogTemplate()};
}

}  // namespace larder

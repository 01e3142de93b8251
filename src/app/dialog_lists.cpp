#include "app/dialog_lists.h"

#include "level_ui/dialogs/level_flow.h"
#include "ui/ui_dialogs.h"

namespace larder {

std::vector<DialogTemplate> MainSceneDialogs() {
  std::vector<DialogTemplate> list{SettingDialogTemplate(),     LanguageDialogTemplate(),
                                   SetUserNameDialogTemplate(), PrizeDialogMultipleTemplate(),
                                   PrizeDialogSingleTemplate(), BoxPrizeDialogTemplate()};
  for (auto& t : LevelStartDialogs()) list.push_back(std::move(t));
  return list;
}

std::vector<DialogTemplate> GameSceneDialogs() {
  std::vector<DialogTemplate> list{PrizeDialogMultipleTemplate(), PrizeDialogSingleTemplate(),
                                   BoxPrizeDialogTemplate()};
  for (auto& t : LevelFlowDialogs()) list.push_back(std::move(t));
  return list;
}

}  // namespace larder

#include "app/dialog_lists.h"

#include "ranking/leaderboards/world_rank_view.h"
#include "ui/ui_dialogs.h"

namespace larder {

std::vector<DialogTemplate> MainSceneDialogs() {
  return {SettingDialogTemplate(),
          LanguageDialogTemplate(),
          SetUserNameDialogTemplate(),
          PrizeDialogMultipleTemplate(),
          PrizeDialogSingleTemplate(),
          BoxPrizeDialogTemplate(),
          ranking::PlayerWorldRankDialogTemplate()};
}

std::vector<DialogTemplate> GameSceneDialogs() {
  return {PrizeDialogMultipleTemplate(), PrizeDialogSingleTemplate(), BoxPrizeDialogTemplate()};
}

}  // namespace larder

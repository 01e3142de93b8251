/*
 * Builds, for the home and for the level, the list of dialog templates that scene can open. Both
 * functions start from a fixed set, append the groups other modules supply, and end in WithShop,
 * so the shop's pages and the simulation dialog come last in either scene. The result is a fresh
 * vector on each call, with nothing shared between scenes. The append order matters, because the
 * nickname look-up walks the list from the front.
 */
#include "app/dialog_lists.h"

#include "app/offers_wiring.h"
#include "app/races_wiring.h"
#include "devtools/devtools.h"
#include "devtools/sdk_simulation_dialog.h"
#include "level_ui/dialogs/level_flow.h"
#include "level_ui/hud/buy_prop_dialog.h"
#include "level_ui/tutorial/unlock_dialogs.h"
#include "mainscene/home/power_dialog.h"
#include "mainscene/home_scene.h"
#include "ranking/leaderboards/world_rank_view.h"
#include "shop/shop_dialogs.h"
#include "ui/ui_dialogs.h"

namespace larder {

namespace {

// The shop and the simulation dialog serve every scene where something is sold or a video plays.
std::vector<DialogTemplate> WithShop(std::vector<DialogTemplate> list) {
  // Each template is moved out of the list ShopDialogs hands over, which is used for nothing else.
  for (DialogTemplate& t : ShopDialogs()) list.push_back(std::move(t));
  list.push_back(SDKSimulationDialogTemplate());
  return list;
}

}  // namespace

// The debug and game log dialogs are listed whether or not the game runs in debug mode, here and
// in the level's list.
std::vector<DialogTemplate> MainSceneDialogs() {
  std::vector<DialogTemplate> list{SettingDialogTemplate(),     LanguageDialogTemplate(),
                                   SetUserNameDialogTemplate(), PrizeDialogMultipleTemplate(),
                                   PrizeDialogSingleTemplate(), BoxPrizeDialogTemplate(),
                                   BuyPropDialogTemplate(),     DebugDialogTemplate(),
                                   GameLogDialogTemplate(),     ranking::PlayerWorldRankDialogTemplate()};
  for (auto& t : LevelStartDialogs()) list.push_back(std::move(t));
  for (DialogTemplate& t : HomeDialogTemplates()) list.push_back(std::move(t));
  for (DialogTemplate& t : RaceHomeDialogs()) list.push_back(std::move(t));
  for (DialogTemplate& t : OfferHomeDialogs()) list.push_back(std::move(t));
  return WithShop(std::move(list));
}

std::vector<DialogTemplate> GameSceneDialogs() {
  std::vector<DialogTemplate> list{PrizeDialogMultipleTemplate(), PrizeDialogSingleTemplate(), BoxPrizeDialogTemplate(),
                                   BuyPropDialogTemplate(),       UnlockItemDialogTemplate(),  DebugDialogTemplate(),
                                   GameLogDialogTemplate(),       PowerDialogTemplate()};
  for (auto& t : LevelFlowDialogs()) list.push_back(std::move(t));
  for (DialogTemplate& t : RaceLevelDialogs()) list.push_back(std::move(t));
  for (DialogTemplate& t : OfferLevelDialogs()) list.push_back(std::move(t));
  // The finished list is given up with std::move, and WithShop returns its own parameter, so the
  // templates are not copied again on the way out.
  return WithShop(std::move(list));
}

}  // namespace larder

// The weekly rank, lightning challenge and speed racing put into the game: their dialogs in the home list,
// their logics and entries on the home screen, and the win dialog's weekly ranking.
#pragma once

#include <vector>

#include "engine/node.h"
#include "ui/dialogs/ui_dialog_mgr.h"

namespace larder {

std::vector<DialogTemplate> RaceDialogsA();
void AddRacesAToHome(engine::Node& root);
void ConnectRacesA(engine::World& world);
// The speed race's level events, under the event hub `hub`.
void AddRacesALevelEvents(engine::Node& hub);

}  // namespace larder

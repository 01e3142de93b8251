// The six races connected to the rest of the game: their logics and icons on the home screen, their strips under
// the level-start dialog, their dialogs in the scenes' lists, the speed race's level events, the win dialog's
// weekly ranking, the races' reasons to send the player home after a win, and the island race's part in the
// level flow (its win, its progress after a win and its exit after a loss).
#pragma once

#include <vector>

#include "engine/node.h"
#include "engine/world.h"
#include "ui/dialogs/ui_dialog_mgr.h"

namespace larder {

void ConnectRaces(engine::World& world);
void AddRacesToHome(engine::Node& homeRoot);
std::vector<DialogTemplate> RaceHomeDialogs();
std::vector<DialogTemplate> RaceLevelDialogs();
// The speed race's level events, under the event hub `hub`.
void AddRaceLevelEvents(engine::Node& hub);

}  // namespace larder

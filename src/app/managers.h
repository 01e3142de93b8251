// The process-wide managers in the order the main loading scene creates them, and the connections of the
// ports that the data and UI layers leave to the game.
#pragma once

#include <string>
#include <vector>

#include "app/options.h"
#include "engine/world.h"
#include "framework/core/named_template.h"

namespace larder {

// The name of the last table-and-record manager in the list: what reads them goes after it.
inline constexpr const char* kLastDataManager = "JsonManager";

// The tables are read from `tableFolder`; the records save into `saveFolder`.
std::vector<NamedTemplate> GameManagers(const std::string& tableFolder, const std::string& saveFolder);
// The ports of the data and UI layers, the drive's view of the dialogs and the settings' addresses.
void ConnectPorts(engine::World& world, const GameOptions& options);

}  // namespace larder

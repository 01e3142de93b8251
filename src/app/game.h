// Puts the game together: registers every scene and the start hook with a World, and finds the assets.
#pragma once

#include <string>

#include "app/options.h"
#include "engine/app/application.h"

namespace larder {

// <folder of the executable>/assets, or the installed share folder.
std::string FindAssetsDir();
engine::AppConfig MakeAppConfig(const GameOptions& options, bool headless);
// Registers scenes and hooks; returns the name of the first scene to open.
std::string InstallGame(engine::Application& app, const GameOptions& options);

}  // namespace larder

// Puts the game together: checks the tables, registers every scene, the persistent managers and the start hook
// with a World, and finds the assets.
#pragma once

#include <optional>
#include <string>

#include "app/options.h"
#include "engine/app/application.h"

namespace larder {

// <folder of the executable>/assets, or the installed share folder.
std::string FindAssetsDir();
engine::AppConfig MakeAppConfig(const GameOptions& options, bool headless);
// The tables the game cannot start without, checked before anything opens: the first broken table and row as
// one line, or nothing.
std::optional<std::string> CheckGameTables(const engine::AppConfig& config);
// Registers scenes and hooks; returns the name of the first scene to open.
std::string InstallGame(engine::Application& app, const GameOptions& options);

}  // namespace larder

// Puts the game together: checks the tables, registers every scene, the persistent managers and the start hook
// with a World, and finds the assets.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/options.h"
#include "engine/app/application.h"

namespace larder {

// <folder of the executable>/assets, or the installed share folder.
std::string FindAssetsDir();
engine::AppConfig MakeAppConfig(const GameOptions& options, bool headless);
// The tables the game cannot start without, checked before anything opens: the first broken table and row as
// one line, or nothing.
std::optional<std::string> CheckGameTables(const engine::AppConfig& config);
// Every scene InstallGame registers (the bot's own aside): what --scene may name, known before a window opens.
const std::vector<std::string>& GameSceneNames();
// The line that refuses a --scene naming no scene of the game; "" when it names one (or none is asked for).
std::string CheckSceneOption(const GameOptions& options);
// Registers scenes and hooks; returns the name of the first scene to open.
std::string InstallGame(engine::Application& app, const GameOptions& options);

}  // namespace larder

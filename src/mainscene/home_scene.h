// The home scene ("MainScene") put together: the decoration stage behind the home UI, the start-up logics, the
// pop-up queue, the decoration tutorial and the scene's dialogs; and what the drive reads of it.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/node.h"
#include "ui/dialogs/ui_dialog_mgr.h"

namespace larder {

// The dialogs this folder makes, for the home scene's list.
std::vector<DialogTemplate> HomeDialogTemplates();

// Call from the scene's template, with every dialog the scene offers.
void BuildMainScene(engine::Node& root, std::vector<DialogTemplate> dialogs);

// The drive's view: the home's state ("home": level, lives, coins, stars, theme, tutorial step) and the
// tutorial's hole as a tappable spot ("guide_hole").
void AddHomeDriveState(engine::World& world, nlohmann::ordered_json& reply);
void AddHomeTappables(engine::World& world, std::vector<std::tuple<std::string, float, float>>& out);

// What a newcomer presses next on the home screen, best first: the tutorial's speech box or hole while it runs;
// else every upgrade button the stars pay for (once no pop-up waits), then the level button; nothing while an
// upgrade plays.
std::vector<std::string> HomeNextTaps();

}  // namespace larder

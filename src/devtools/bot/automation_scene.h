// The automation scene, where the auto-play bot plays levels one after another: the managers with the bot's own
// save folder (so the player's progress is never touched), the level, the bot and, with a window, a panel that
// shows how far it has come. When every level is done it writes "output.json", prints one line per level and
// asks the program to close.
#pragma once

#include <string>
#include <vector>

#include "engine/node.h"
#include "framework/core/named_template.h"

namespace larder {

class GameAutomations;

struct AutomationSettings {
  int firstLevel = 1;
  int lastLevel = 1;
  int runs = 3;
  // Where "output.json" goes.
  std::string outputFolder;
  // No panel, and the moves as fast as the frames come.
  bool headless = false;
  // The persistent managers, made with the bot's own save folder.
  std::vector<NamedTemplate> managers;
};

void BuildAutomationScene(engine::Node& root, const AutomationSettings& settings);

// One line a level: runs counted, the average, least and most moves, refreshes and the runs given up.
std::string AutomationSummary(const GameAutomations& bot);

}  // namespace larder

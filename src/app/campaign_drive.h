// The drive's "campaign": plays as a newcomer would, by real taps through the real screens, until the level
// asked for is next. What it does on each screen is a table of rules, so that a screen added later (the home
// scene, a tutorial) brings its own rule.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace larder {

struct DriveActions;

// When `scene` is active and `dialog` is the newest open dialog ("" for none open), tap the first of `taps` a
// press would reach; an empty list waits. A screen whose choice depends on what it shows names its taps through
// `choose` instead.
struct CampaignRule {
  std::string scene;
  std::string dialog;
  std::vector<std::string> taps;
  std::function<std::vector<std::string>()> choose;
};

std::vector<CampaignRule>& CampaignRules();
std::string PlayCampaign(const DriveActions& act, int level);
void InstallCampaignDriveHook();

}  // namespace larder

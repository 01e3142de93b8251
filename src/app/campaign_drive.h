// The drive's "campaign": plays as a newcomer would, by real taps through the real screens, until the level
// asked for is next. What it does on each screen is a table of rules, so that a screen added later (the home
// scene, a tutorial) brings its own rule.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace larder {

struct DriveActions;
struct CampaignRequest;

// When `scene` is active and `dialog` is the newest open dialog ("" for none open), tap the first of `taps` a
// press would reach; an empty list waits. A screen whose choice depends on what it shows names its taps through
// `choose` instead.
struct CampaignRule {
  std::string scene;
  std::string dialog;
  std::vector<std::string> taps;
  std::function<std::vector<std::string>()> choose;
};

// A race or an offer, and what shows that a campaign met it: one of its dialogs (by class name prefix) came up,
// or one of its controls (a home icon, a strip's button) stood on a screen.
struct CampaignActivity {
  std::string name;
  std::vector<std::string> dialogClasses;
  std::vector<std::string> homeControls;
};

// How long the player is away after the `won`-th of `levels` levels won (counting from 1), so that the run
// takes `days` days: play comes in days of two sittings (12 levels, then 4 hours later 4 more, the levels of a
// sitting a short pause apart), with the same long absence after each such day; the last level won ends a
// sitting. With too few days for that the pauses are even.
double CampaignPause(int won, int levels, double days);

std::vector<CampaignRule>& CampaignRules();
const std::vector<CampaignActivity>& CampaignActivities();
// Plays until the level asked for is next; fills `report` with the levels won, the days the clock moved on,
// the activities met and missed, the dialogs seen, any raw text id shown and the errors logged on the way.
std::string PlayCampaign(const DriveActions& act, const CampaignRequest& request, nlohmann::ordered_json& report);
void InstallCampaignDriveHook();

}  // namespace larder

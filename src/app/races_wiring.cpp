#include "app/races_wiring.h"

#include "data/records/liveops/island_activity_record.h"
#include "level_ui/dialogs/ports.h"
#include "liveops/island/island_activity.h"
#include "liveops/star/star_rich_list.h"
#include "liveops/treasure/treasure_hunter.h"

namespace larder {

void ConnectRaceScreens(engine::World& world) {
  LevelFlowLinks& links = LevelFlowLinks::Of(world);
  links.bottomStrips.push_back(BuildTreasureHunterStrip);
  links.bottomStrips.push_back(BuildStarRichListStrip);
  links.islandActive = [] {
    IslandActivityRecord* record = IslandRecord();
    return record && record->IsActive();
  };
  links.islandWin = [] {
    if (IslandActivityRecord* record = IslandRecord()) record->OnWin();
  };
  links.openIslandExit = [](const std::string& toolId) { IslandActivityExitDialog::Open(toolId); };
  links.openIslandProgress = [](std::function<void()> onClose) { IslandActivityLevelDialog::Open(std::move(onClose)); };
}

void AddRaceScreensToHome(engine::Node& homeRoot) {
  AddIslandToHome(homeRoot);
  AddTreasureHunterToHome(homeRoot);
  AddStarRichListToHome(homeRoot);
}

std::vector<DialogTemplate> RaceHomeDialogs() {
  std::vector<DialogTemplate> list = TreasureHunterDialogs();
  for (DialogTemplate& t : StarRichListDialogs()) list.push_back(std::move(t));
  for (DialogTemplate& t : IslandHomeDialogs()) list.push_back(std::move(t));
  return list;
}

std::vector<DialogTemplate> RaceLevelDialogs() { return IslandLevelDialogs(); }

}  // namespace larder

/*
 * Stores callbacks in the world's LevelFlowLinks, through which the level dialogs and the level
 * flow reach the races, and builds the node and dialog sets for the home and level scenes. The
 * callbacks look their record up when they run, so connecting needs no record yet, and a missing
 * one gives a default answer or no action. ConnectRaces should run once per world: the strips are
 * appended, so a second call would list each of them twice, while the other links would simply be
 * overwritten.
 */
#include "app/races_wiring.h"

#include "data/records/liveops/init_user_name_logic.h"
#include "data/records/liveops/island_activity_record.h"
#include "data/records/liveops/week_rank_records.h"
#include "data/records/record_mgr.h"
#include "level_ui/dialogs/ports.h"
#include "liveops/island/island_activity.h"
#include "liveops/lightning/lightning_challenge.h"
#include "liveops/speed/speed_racing.h"
#include "liveops/speed/speed_racing_events.h"
#include "liveops/star/star_rich_list.h"
#include "liveops/treasure/treasure_hunter.h"
#include "liveops/weekly/weekly_rank.h"

namespace larder {
namespace {

void ConnectWeeklyRank(engine::World& world) {
  WeeklyRankLinks& rank = LevelFlowLinks::Of(world).weeklyRank;
  engine::World* w = &world;
  auto record = [] {
    RecordMgr* records = RecordMgr::Ins();
    return records ? records->weekRank : nullptr;
  };
  // 0 stands for no record. Otherwise the score cache is cleared before the rank is read, so a
  // call changes the record's state and is not a plain query.
  rank.rank = [w, record] {
    auto r = record();
    if (!r) return 0;
    r->ClearUserScoreCache();
    return r->GetRank(w->Rng());
  };
  rank.climb = [w, record] {
    if (auto r = record()) r->AddRank(w->Rng());
  };
  rank.playerAt = [w, record](int place) {
    WeeklyRankEntry entry;
    auto r = record();
    if (!r) return entry;
    const InitUserNameLogic* names = InitUserNameLogic::Ins();
    // A named empty list, so both sides of the conditional are lvalues and the avatar list is not
    // copied just to choose between them.
    std::vector<std::string> none;
    const PlayerScore& score = r->GetUserScore(place, w->Rng(), names ? names->avatars : none);
    entry.name = score.name;
    RecordMgr* records = RecordMgr::Ins();
    entry.avatar = records ? records->GetAvatarSprite(score.icon) : score.icon;
    return entry;
  };
  // The week's own end, so the win screen counts to the same midnight the record does.
  rank.weekEnd = [w, record] {
    auto r = record();
    return r ? r->GetEndTime(w->Rng()) : engine::LocalTime{};
  };
}

// Takes the second list by value, so its entries can be moved out without touching a list the
// caller still holds.
void Append(std::vector<DialogTemplate>& list, std::vector<DialogTemplate> more) {
  for (DialogTemplate& t : more) list.push_back(std::move(t));
}

}  // namespace

void ConnectRaces(engine::World& world) {
  LevelFlowLinks& links = LevelFlowLinks::Of(world);
  links.bottomStrips.emplace_back(BuildTreasureHunterStrip);
  links.bottomStrips.emplace_back(BuildStarRichListStrip);
  links.bottomStrips.emplace_back(BuildLightningStrip);
  links.bottomStrips.emplace_back(BuildSpeedRacingStrip);
  links.islandActive = [] {
    IslandActivityRecord* record = IslandRecord();
    return record && record->IsActive();
  };
  links.islandWin = [] {
    if (IslandActivityRecord* record = IslandRecord()) record->OnWin();
  };
  links.openIslandExit = [](const std::string& toolId) { IslandActivityExitDialog::Open(toolId); };
  links.openIslandProgress = [](std::function<void()> onClose) { IslandActivityLevelDialog::Open(std::move(onClose)); };
  ConnectWeeklyRank(world);
}

void AddRacesToHome(engine::Node& homeRoot) {
  AddIslandToHome(homeRoot);
  AddTreasureHunterToHome(homeRoot);
  AddStarRichListToHome(homeRoot);
  AddWeeklyRankToHome(homeRoot);
  AddLightningToHome(homeRoot);
  AddSpeedRacingToHome(homeRoot);
}

std::vector<DialogTemplate> RaceHomeDialogs() {
  std::vector<DialogTemplate> list = TreasureHunterDialogs();
  Append(list, StarRichListDialogs());
  Append(list, IslandHomeDialogs());
  Append(list, WeeklyDialogTemplates());
  Append(list, LightningDialogTemplates());
  Append(list, SpeedRacingDialogTemplates());
  return list;
}

// The island race alone has dialogs here; those it needs at home come from IslandHomeDialogs.
std::vector<DialogTemplate> RaceLevelDialogs() { return IslandLevelDialogs(); }

void AddRaceLevelEvents(engine::Node& hub) { hub.AddChild("SpeedRacingEventAdapter").Add<SpeedRacingEventAdapter>(); }

}  // namespace larder

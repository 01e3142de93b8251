#include "app/races_wiring.h"

#include "data/config/tables/table_manager.h"
#include "data/records/liveops/activity_json.h"
#include "data/records/liveops/init_user_name_logic.h"
#include "data/records/liveops/island_activity_record.h"
#include "data/records/liveops/lightning_challenge_records.h"
#include "data/records/liveops/treasure_hunter_record.h"
#include "data/records/liveops/week_rank_records.h"
#include "data/records/record_mgr.h"
#include "devtools/logview/game_debug_canvas.h"
#include "engine/log.h"
#include "gameplay/level/game_logic.h"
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
    WeeklyRankEntry entry{.score = place};
    auto r = record();
    if (!r) return entry;
    const InitUserNameLogic* names = InitUserNameLogic::Ins();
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

// Tells the log and the developer overlay why the win screen sends the player home.
bool Home(const std::string& why) {
  engine::Log::Warning(why);
  GameDebugCanvas::SetResolution(why);
  return true;
}

// The races' reasons to go home after a win, and the activity table's: an activity that opens at the level now due
// and wants the home screen to show it, a treasure hunt ended with its prize waiting, a lightning race that has
// run out with its result waiting.
bool RacesCallHome() {
  const GameDataConfig* config = GameDataConfig::Ins();
  const int level = config ? config->GetLevelInt() : 0;
  if (const auto* rows = level >= 2 ? MainRows<ActivityJson>() : nullptr) {
    for (const auto& row : *rows) {
      if (row && row->stlv == level && row->IsBackToMain() && row->IsOpen()) {
        return Home("SuccessDialog -> activityJsons open : " + row->id);
      }
    }
  }
  RecordMgr* records = RecordMgr::Ins();
  if (!records) return false;
  const TreasureHunterRecord& treasure = *records->treasureHunterRecord;
  if (treasure.IsOpen() && treasure.isEnd && treasure.hasRewards) {
    return Home("SuccessDialog -> RecordMgr.Ins.treasureHunterRecord.hasRewards ");
  }
  LightningChallengeRecords& lightning = *records->lightningChallenge;
  lightning.CheckEnd(records->GetWorld().Rng());
  return lightning.ShouldShowSettlement();
}

void Append(std::vector<DialogTemplate>& list, std::vector<DialogTemplate> more) {
  for (DialogTemplate& t : more) list.push_back(std::move(t));
}

}  // namespace

void ConnectRaces(engine::World& world) {
  LevelFlowLinks& links = LevelFlowLinks::Of(world);
  links.bottomStrips.push_back(BuildTreasureHunterStrip);
  links.bottomStrips.push_back(BuildStarRichListStrip);
  links.bottomStrips.push_back(BuildLightningStrip);
  links.bottomStrips.push_back(BuildSpeedRacingStrip);
  links.islandActive = [] {
    IslandActivityRecord* record = IslandRecord();
    return record && record->IsActive();
  };
  links.islandWin = [] {
    if (IslandActivityRecord* record = IslandRecord()) record->OnWin();
  };
  links.openIslandExit = [](const std::string& toolId) { IslandActivityExitDialog::Open(toolId); };
  links.openIslandProgress = [](std::function<void()> onClose) { IslandActivityLevelDialog::Open(std::move(onClose)); };
  links.homeCalls = [before = links.homeCalls] {
    const bool earlier = before && before();
    return RacesCallHome() || earlier;
  };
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

std::vector<DialogTemplate> RaceLevelDialogs() { return IslandLevelDialogs(); }

void AddRaceLevelEvents(engine::Node& hub) { hub.AddChild("SpeedRacingEventAdapter").Add<SpeedRacingEventAdapter>(); }

}  // namespace larder

/*
 * Collects the dialogs, home objects and level events of three races, and fills the world's
 * LevelFlowLinks so that the level dialogs can call into them. The weekly callbacks fetch the
 * record anew at each call, so they can be connected before it exists, and the rank reads as 0
 * until then. They keep a raw pointer to the world, which must outlive them.
 */
#include "app/races_a_wiring.h"

#include "data/records/liveops/init_user_name_logic.h"
#include "data/records/liveops/week_rank_records.h"
#include "data/records/record_mgr.h"
#include "engine/world.h"
#include "level_ui/dialogs/ports.h"
#include "liveops/lightning/lightning_challenge.h"
#include "liveops/speed/speed_racing.h"
#include "liveops/speed/speed_racing_events.h"
#include "liveops/weekly/weekly_rank.h"

namespace larder {

std::vector<DialogTemplate> RaceDialogsA() {
  std::vector<DialogTemplate> list = WeeklyDialogTemplates();
  // The templates are moved out of the returned list, so the function must build a fresh one on
  // each call; a stored list would be left with emptied entries.
  for (DialogTemplate& t : LightningDialogTemplates()) list.push_back(std::move(t));
  for (DialogTemplate& t : SpeedRacingDialogTemplates()) list.push_back(std::move(t));
  return list;
}

void AddRacesAToHome(engine::Node& root) {
  AddWeeklyRankToHome(root);
  AddLightningToHome(root);
  AddSpeedRacingToHome(root);
}

void AddRacesALevelEvents(engine::Node& hub) { hub.AddChild("SpeedRacingEventAdapter").Add<SpeedRacingEventAdapter>(); }

void ConnectRacesA(engine::World& world) {
  LevelFlowLinks::Of(world).bottomStrips.emplace_back(BuildLightningStrip);
  LevelFlowLinks::Of(world).bottomStrips.emplace_back(BuildSpeedRacingStrip);
  WeeklyRankLinks& rank = LevelFlowLinks::Of(world).weeklyRank;
  engine::World* w = &world;
  auto record = [] {
    RecordMgr* records = RecordMgr::Ins();
    return records ? records->weekRank : nullptr;
  };
  rank.rank = [w, record] {
    auto r = record();
    if (!r) return 0;
    // Reading the rank also clears the record's score cache, so rows asked for afterwards start
    // from a cleared cache.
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

}  // namespace larder

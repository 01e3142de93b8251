/*
 * Holds the stateless steps that race records call with their own fields and rivals. Scores are
 * changed in place through the shared entries, and saving them is left to the calling record.
 * Unlocks and grants go through the record manager and do nothing while there is none.
 */
#include "data/records/liveops/race_rules.h"

#include <cmath>

#include "data/config/rows/tol_pack_json.h"
#include "data/ports.h"
#include "data/records/record_env.h"
#include "data/records/record_mgr.h"
#include "engine/random.h"

namespace larder {

bool RaceRules::IsUnlock(std::string_view key) {
  const RecordMgr* mgr = RecordMgr::Ins();
  return mgr && mgr->unlockRecords->HasUnlock(key);
}

void RaceRules::CheckUnlock(std::string_view key, const ActivityJson* row, int level) {
  RecordMgr* mgr = RecordMgr::Ins();
  if (!mgr || !row || IsUnlock(key) || level < row->stlv) return;
  mgr->unlockRecords->AddUnlock(key);
}

// An empty stamp sorts before any date, so a fresh record counts as a new day; a clock set back to
// an earlier day does not.
bool RaceRules::IsNewDay(std::string& stored) {
  const std::string today = Today();
  // "yyyy-MM-dd" orders as the calendar does.
  if (today <= stored) return false;
  stored = today;
  return true;
}

std::string RaceRules::Today() { return RecordEnv::Now().FormatDate(); }
std::string RaceRules::Now() { return RecordEnv::Now().Format(); }

bool RaceRules::ShouldAutoPop(bool isStart, bool isEnd, bool isAutoPop, const std::string& iconToday) {
  if (isStart || isEnd) return false;
  if (!isAutoPop || iconToday.empty()) return true;
  return iconToday != Today();
}

engine::LocalTime RaceRules::ReadTime(const std::string& text) {
  engine::LocalTime t;
  // Unreadable or empty text reads as the present moment, so callers get a usable time in either
  // case.
  if (!engine::LocalTime::Parse(text, t)) return RecordEnv::Now();
  return t;
}

void RaceRules::ShareGain(NpcList& rivals, const ActivityJson& row, int stars, engine::Random& rng) {
  // The pool is a local list, drawn without replacement, so each weight serves one rival per gain.
  // A weight of 0.5 on 7 stars adds 3.
  RandomList<float> weights = row.GetData1();
  for (auto& rival : rivals) {
    const float w = weights.RandomAndRemove(rng);
    rival->AddUserStar(static_cast<int>(std::trunc(w * static_cast<float>(stars))));
  }
}

bool RaceRules::GrowWithTime(NpcList& rivals, const ActivityJson& row, engine::Random& rng) {
  RandomList<int> speeds = row.GetData2(rng);
  bool changed = false;
  // AddTimeStar stands left of the || so that it runs for every rival; the other way round, the
  // first change would stop the rest from growing.
  for (auto& rival : rivals) changed = rival->AddTimeStar(speeds.RandomAndRemove(rng)) || changed;
  return changed;
}

NpcList RaceRules::RankWithUser(const NpcList& rivals, int userStars) {
  // Adding the player to a copy keeps the saved rivals free of a player entry, though ranking
  // still writes each rival's rank.
  NpcList entries = rivals;
  entries.push_back(Npc::CreateUser(userStars));
  return RankBySort(entries);
}

int RaceRules::UserPlace(const NpcList& ranked) {
  for (const auto& e : ranked) {
    if (e->isUser) return e->rank;
  }
  return 0;
}

void RaceRules::Grant(const std::vector<Tol>& rewards, std::string_view source) {
  RecordMgr* mgr = RecordMgr::Ins();
  if (!mgr || rewards.empty()) return;
  // The sources are set before AddRes so that the grant is made under this race's name.
  AnalyticsSources::coinGet = std::string(source);
  AnalyticsSources::propGet = std::string(source);
  mgr->resRecords->AddRes(rewards);
}

std::vector<Tol> RaceRules::PackRewards(const TolPackJson* pack) { return pack ? pack->tol : std::vector<Tol>{}; }

void RaceRules::SendBehavior(std::string_view bhType, std::string_view behavior, int rank) {
  WithPort(DataPorts().liveopsEvents, [&](LiveopsEventsPort& p) { p.Behavior(bhType, behavior, rank); });
}

}  // namespace larder

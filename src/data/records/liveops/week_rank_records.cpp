#include "data/records/liveops/week_rank_records.h"

#include "data/ports.h"
#include "data/records/names/player_names.h"
#include "data/records/record_mgr.h"
#include "engine/log.h"
#include "engine/random.h"

namespace larder {

LARDER_RECORD_IO(WeekRankRecords)

void WeekRankRecords::InitState(engine::Random& rng) {
  bool changed = false;
  if (endTime.empty()) {
    const engine::LocalTime now = RecordEnv::Now();
    const engine::LocalTime end = now.Date().AddDays(7 - now.Weekday() + 1);
    endTime = end.Format();
    engine::Log::Warning("WeekRankRecords.InitState : {}    {}", end.Format(), endTime);
    changed = true;
  }
  if (rank == 0) {
    rank = rng.Range(kFirstPlace, kLastPlace + 1);
    changed = true;
  }
  if (changed) Save();
}

bool WeekRankRecords::CheckEndTime(engine::Random& rng) {
  if (endTime.empty()) {
    InitState(rng);
    return false;
  }
  engine::LocalTime end;
  // A stored end that does not read counts as over: the week is started afresh rather than never.
  if (engine::LocalTime::Parse(endTime, end) && !(RecordEnv::Now() > end)) return false;
  lastRank = rank;
  rank = 0;
  endTime.clear();
  InitState(rng);
  return true;
}

int WeekRankRecords::GetRank(engine::Random& rng) {
  InitState(rng);
  return rank;
}

engine::LocalTime WeekRankRecords::GetEndTime(engine::Random& rng) {
  InitState(rng);
  engine::LocalTime end;
  if (!engine::LocalTime::Parse(endTime, end)) return RecordEnv::Now();
  return end;
}

void WeekRankRecords::AddRank(engine::Random& rng) {
  InitState(rng);
  rank = std::max(1, rank - rng.Range(4, 15));
  Save();
}

const PlayerScore& WeekRankRecords::GetUserScore(int place, engine::Random& rng, std::span<const std::string> avatars) {
  auto it = userScoreCaches.find(place);
  if (it != userScoreCaches.end()) return it->second;
  PlayerScore score;
  score.score = place;
  score.name = RecordMgr::GiveAName(rng);
  if (!avatars.empty()) score.icon = avatars[static_cast<size_t>(rng.Range(0, static_cast<int>(avatars.size())))];
  return userScoreCaches.emplace(place, std::move(score)).first->second;
}

void WeekRankRecords::Clear() {
  rank = 0;
  lastRank = 0;
  endTime.clear();
  Save();
}

HomeOffer WeekRankRecords::OnHomeStart(engine::Random& rng) {
  CheckEndTime(rng);
  HomeOffer offer;
  offer.resultPopUp = HasResult();
  return offer;
}

std::optional<Tol> WeekRankRecords::RewardOf(int place) {
  auto row = ActivityJson::Find(kActivityId);
  if (!row) return std::nullopt;
  const size_t tier = place >= 1 && place <= 3 ? static_cast<size_t>(place - 1) : 3;
  if (tier >= row->tol.size()) return std::nullopt;
  return row->tol[tier];
}

std::optional<Tol> WeekRankRecords::TakeResult() {
  if (!HasResult()) return std::nullopt;
  auto reward = RewardOf(lastRank);
  if (!reward) engine::Log::Error("WeekRankRecords: no reward for place {}", lastRank);
  // The result is forgotten and the reward granted together, so neither a restart nor a closed dialog can
  // separate them.
  MarkTakeReword();
  if (reward) {
    AnalyticsSources::coinGet = "rank_week_double";
    if (RecordMgr* mgr = RecordMgr::Ins()) mgr->resRecords->AddRes(*reward);
  }
  return reward;
}

void WeekRankRecords::MarkTakeReword() {
  lastRank = 0;
  Save();
}

void WeekRankRecords::SetRankTEst(int newRank, engine::Random& rng) {
  InitState(rng);
  rank = std::max(1, newRank);
  Save();
}

void WeekRankRecords::PassWeekTEst(engine::Random& rng) {
  // 00:00 of this week's Sunday, which is already behind.
  const engine::LocalTime now = RecordEnv::Now();
  endTime = now.Date().AddDays(-now.Weekday()).Format();
  CheckEndTime(rng);
}

void WeekRankRecords::CheckLoaded(LoadCheck& check) {
  check.Clamp("rank", rank, 0, kLastPlace);
  check.Clamp("lastRank", lastRank, 0, kLastPlace);
}

}  // namespace larder

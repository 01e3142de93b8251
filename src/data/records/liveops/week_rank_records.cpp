#include "data/records/liveops/week_rank_records.h"

#include <algorithm>

#include "data/ports.h"
#include "data/records/names/player_names.h"
#include "data/records/record_mgr.h"
#include "engine/log.h"
#include "engine/random.h"

namespace larder {

LARDER_RECORD_IO(WeekRankRecords)

int WeekListFirstPlace(int place, int rows) {
  if (place <= 2) return 1;
  return std::clamp(place - rows + 2, 0, 1000) + 1;
}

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

bool WeekRankRecords::CheckEndTime(engine::Random& rng, std::span<const std::string> avatars) {
  if (endTime.empty()) {
    InitState(rng);
    return false;
  }
  engine::LocalTime end;
  // A stored end that does not read counts as over: the week is started afresh rather than never.
  if (engine::LocalTime::Parse(endTime, end) && !(RecordEnv::Now() > end)) return false;
  if (HasResult()) {
    // The waiting result has been offered as it stands; it is kept so until it is collected, and the week that
    // ended meanwhile does not replace it.
    engine::Log::Warning("WeekRankRecords: the week to {} ended at place {} while the result of place {} waited",
                         endTime, rank, lastRank);
  } else {
    lastRank = rank;
    // The board is drawn now, with the result, and saved with the new week below: what the results pop-up shows
    // is what is kept, whichever way it is closed.
    SettleBoard(rng, avatars);
  }
  rank = 0;
  endTime.clear();
  InitState(rng);
  return true;
}

void WeekRankRecords::SettleBoard(engine::Random& rng, std::span<const std::string> avatars) {
  lastBoard.clear();
  lastReward.reset();
  if (!HasResult()) return;
  for (int place : BoardPlaces(lastRank)) {
    if (place == lastRank) continue;
    PlayerScore entry;
    entry.score = place;
    entry.name = RecordMgr::GiveAName(rng);
    if (!avatars.empty()) entry.icon = avatars[static_cast<size_t>(rng.Range(0, static_cast<int>(avatars.size())))];
    lastBoard.push_back(std::move(entry));
  }
  lastReward = RewardOf(lastRank);
}

std::vector<int> WeekRankRecords::BoardPlaces(int place) {
  std::vector<int> places{1, 2, 3};
  const int first = WeekListFirstPlace(place, kBoardRows);
  for (int p = first; p < first + kBoardRows; ++p) {
    if (std::find(places.begin(), places.end(), p) == places.end()) places.push_back(p);
  }
  return places;
}

const PlayerScore* WeekRankRecords::BoardEntry(int place) const {
  for (const PlayerScore& entry : lastBoard) {
    if (entry.score == place) return &entry;
  }
  return nullptr;
}

std::optional<Tol> WeekRankRecords::ResultReward() const { return lastReward ? lastReward : RewardOf(lastRank); }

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
  lastBoard.clear();
  lastReward.reset();
  Save();
}

HomeOffer WeekRankRecords::OnHomeStart(engine::Random& rng, std::span<const std::string> avatars) {
  CheckEndTime(rng, avatars);
  if (HasResult() && lastBoard.empty()) {
    // A result saved before boards were kept: its board is drawn once, now, and shown the same from here on.
    engine::Log::Warning("WeekRankRecords: the result of place {} was kept without its board; drawn now", lastRank);
    SettleBoard(rng, avatars);
    Save();
  }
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
  auto reward = ResultReward();
  if (!reward) engine::Log::Error("WeekRankRecords: no reward for place {}", lastRank);
  // The result is forgotten and the reward granted together, so neither a restart nor a closed dialog can
  // separate them.
  SaveGroup saves;
  MarkTakeReword();
  if (reward) {
    AnalyticsSources::coinGet = "rank_week_double";
    if (RecordMgr* mgr = RecordMgr::Ins()) mgr->resRecords->AddRes(*reward);
  }
  return reward;
}

void WeekRankRecords::MarkTakeReword() {
  lastRank = 0;
  lastBoard.clear();
  lastReward.reset();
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
  // A board drawn for a place that had to move is not that place's board: it is drawn afresh at the home start.
  if (check.Clamp("lastRank", lastRank, 0, kLastPlace)) {
    lastBoard.clear();
    lastReward.reset();
  }
}

}  // namespace larder

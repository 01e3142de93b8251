/*
 * Decides when a star race ends and what state it leaves behind. While a run is on, checks either
 * grow the rivals or call MarkEnd, which freezes the place and opens the settlement; MarkReward
 * closes it. The flags isStart, isEnd and hasReward carry this state, and each change of it is
 * saved before the event is raised.
 */
#include "data/records/liveops/race_record.h"

#include "data/records/liveops/race_rules.h"
#include "data/records/record_env.h"

namespace larder {

GameObjectEvent<>& RaceRecord::GetOnStateChangeEvent() {
  if (!stateEvent_) stateEvent_ = std::make_shared<GameObjectEvent<>>();
  return *stateEvent_;
}

engine::LocalTime RaceRecord::EndOf(bool started, const std::string& endTiming) const {
  if (started) return RaceRules::ReadTime(endTiming);
  auto row = GetActivityJson();
  return row ? row->GetEndDateTime() : RecordEnv::Now();
}

void RaceRecord::EndOrGrow(engine::LocalTime end, NpcList& rivals, engine::Random& rng) {
  // The comparison is strict, so at the exact end time the rivals may still take a step.
  if (RecordEnv::Now() > end) {
    MarkEnd();
    return;
  }
  auto row = GetActivityJson();
  if (row && RaceRules::GrowWithTime(rivals, *row, rng)) Save();
}

std::string RaceRecord::RunEndFromNow() const {
  auto row = GetActivityJson();
  return RecordEnv::Now().AddSeconds(row ? static_cast<double>(row->ParserAEndTimeSpan()) : 0).Format();
}

bool StarRaceRecord::IsUnlock() const { return RaceRules::IsUnlock(UnlockKey()); }

void StarRaceRecord::CheckUnlock(int level) { RaceRules::CheckUnlock(UnlockKey(), GetActivityJson().get(), level); }

engine::LocalTime StarRaceRecord::GetEndDateTime() const { return EndOf(isStart, endTiming); }

void StarRaceRecord::CheckEnd(engine::Random& rng) {
  if (!IsStarting()) return;
  EndOrGrow(GetEndDateTime(), npcs, rng);
}

void StarRaceRecord::AddUserStar(int stars, engine::Random& rng) {
  // Stars earned outside a running race are dropped, so a frozen ranking cannot move.
  if (!IsStarting()) return;
  userStar += stars;
  if (auto row = GetActivityJson()) RaceRules::ShareGain(npcs, *row, stars, rng);
  Save();
}

void StarRaceRecord::MarkEnd() {
  isEnd = true;
  hasReward = true;
  // The place is stored because the ranking is built anew on each request; 0 would mean the player
  // was not found.
  lastRank = RaceRules::UserPlace(GetRankList());
  Save();
  RaiseStateChange();
}

NpcList StarRaceRecord::GetRankList() { return RaceRules::RankWithUser(npcs, userStar); }

bool StarRaceRecord::ShouldShowIcon() {
  // This test can change the record: the wipe comes first, so the flags read below already belong
  // to the new day.
  if (RaceRules::IsNewDay(todayTiming)) Clear();
  auto row = GetActivityJson();
  return row && row->ShouldShowIcon() && (!isEnd || hasReward);
}

void StarRaceRecord::MarkReward() {
  hasReward = false;
  Save();
  RaiseStateChange();
}

int64_t StarRaceRecord::StripPriority(bool bannerShowing) {
  auto row = GetActivityJson();
  if (!row || !IsUnlock() || isEnd) return 0;
  // The || binds before the ?:, so the opening time is the result for either case. A running race
  // never reaches ShouldShowIcon here and so is not wiped.
  return IsStarting() || (ShouldShowIcon() && !bannerShowing) ? row->GetOpenStartTime() : 0;
}

void StarRaceRecord::ClearRun() {
  hasReward = false;
  isStart = false;
  isEnd = false;
  endTiming.clear();
  lastRank = 0;
  userStar = 0;
  npcs.clear();
}

void StarRaceRecord::CheckLoaded(LoadCheck& check) {
  check.AtLeastZero("userStar", userStar);
  // The player is not in npcs, hence the extra place: with 4 rivals the last place can be 5.
  check.Clamp("lastRank", lastRank, 0, static_cast<int>(npcs.size()) + 1);
  for (const auto& npc : npcs) {
    if (npc) check.AtLeastZero("the stars of " + npc->userName, npc->userStar);
  }
}

}  // namespace larder

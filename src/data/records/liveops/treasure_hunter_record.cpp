/*
 * Carries a treasure hunter run from its start through wins, losses and time growth to the claim
 * and the cool-down. OnWin and OnLost move racers, settle the time growth and then let
 * CheckActivityEnd decide whether the run is over. That sets isEnd, which opens the claim, and
 * hasRewards, which lets Refresh offer the result. ClaimRewards pays by the ranking and enters the
 * cool-down, which clears the run.
 */
#include "data/records/liveops/treasure_hunter_record.h"

#include "data/records/liveops/race_rules.h"
#include "engine/log.h"
#include "engine/random.h"
#include "framework/extensions/list_extensions.h"

namespace larder {

LARDER_RECORD_IO(TreasureHunterRecord)

bool TreasureHunterRecord::IsOpen() const {
  if (!IsUnlock()) return false;
  auto row = GetActivityJson();
  // The cool-down is compared here directly because IsCD may clear and save an expired one, which
  // a const method cannot do.
  const bool coolingDown = isCD && !cdTime.empty() && RecordEnv::Now() < RaceRules::ReadTime(cdTime);
  return isStart && row && row->IsOpen() && !coolingDown;
}

// cdTime keeps its old text; the cool-down checks look at isCD first, so the stale time has no
// effect.
void TreasureHunterRecord::OnClear() {
  isOvkStart = false;
  isCD = false;
  isShowNpcAdd = false;
  hasRewards = false;
  npcs.clear();
}

bool TreasureHunterRecord::ShouldAutoPopDialog() const {
  return !isStart && !isEnd && ActivityRecord::ShouldAutoPopDialog();
}

HomeOffer TreasureHunterRecord::OnHomeStart(int level) {
  CheckUnlock(level);
  CheckEnd();
  CheckActivityTimePeriod();
  return Refresh();
}

HomeOffer TreasureHunterRecord::Refresh() {
  HomeOffer offer;
  if (!IsUnlock()) {
    offer.showEntry = false;
    return offer;
  }
  if (IsCD()) {
    offer.showEntry = false;
    offer.watchCoolDown = true;
    return offer;
  }
  auto row = GetActivityJson();
  if (!row || !row->IsOpen()) return offer;
  offer.showEntry = true;
  if (ShouldAutoPopDialog()) {
    MarkAutoPopDialog();
    offer.startPopUp = true;
  } else if (isEnd && hasRewards) {
    // Clearing hasRewards makes the result pop up once. The prize is not lost, since CanClaim
    // reads isEnd.
    hasRewards = false;
    Save();
    offer.resultPopUp = true;
  }
  return offer;
}

void TreasureHunterRecord::StartTreasureHunter(NpcList rivals) {
  engine::Log::Warning("StartTreasureHunter ...");
  Clear();
  auto row = GetActivityJson();
  endDateTime = RecordEnv::Now().AddSeconds(row ? static_cast<double>(row->ParserAEndTimeSpan()) : 0).Format();
  todayTiming = RaceRules::Today();
  isStart = true;
  npcs = std::move(rivals);
  // Must follow the assignment of npcs, because it stamps the racers in that list.
  SetTime();
  if (!isOvkStart) {
    isOvkStart = true;
    RaceRules::SendBehavior("star_challenge", "treasure_hunter_start");
  }
  RaceRules::SendBehavior("star_challenge", "treasure_hunter_join");
  Save();
  RaiseStateChange();
}

void TreasureHunterRecord::OnWin(engine::Random& rng) {
  if (!IsActive()) return;
  NpcList ranking = GetRankList(true);
  for (auto& e : ranking) {
    if (e->isUser) e->AddWinCount(1);
  }
  const int n = rng.Range(1, 3);
  // The draw covers the whole ranking, the player included, so the drawn racers are not always
  // rivals.
  NpcList drawn = ranking;
  ListExtensions::Shuffle(drawn, rng, 1);
  for (int i = 0; i < n && i < static_cast<int>(drawn.size()); ++i) drawn[static_cast<size_t>(i)]->AddWinCount(1);
  SettlementTime();
  CheckActivityEnd();
  Save();
}

void TreasureHunterRecord::OnLost(engine::Random& rng, std::string_view attempt) {
  if (!IsActive()) return;
  // An empty attempt is never treated as a repeat, so unnamed reports each count. The last name is
  // held in memory and not saved.
  if (!attempt.empty() && attempt == lastLostAttempt_) return;
  lastLostAttempt_ = std::string(attempt);
  // The copy points to the same racers: shuffling it leaves the stored order alone, while the win
  // still lands on the stored racer.
  NpcList drawn = npcs;
  ListExtensions::Shuffle(drawn, rng, 1);
  if (!drawn.empty()) drawn.front()->AddWinCount(1);
  SettlementTime();
  CheckActivityEnd();
  Save();
}

void TreasureHunterRecord::MarkEnd() {
  if (isStart && !isEnd && HasEndDateTime()) {
    const engine::LocalTime end = RaceRules::ReadTime(endDateTime);
    // Growth is counted up to the end time, not up to now. If the run ended at 12:00 and is
    // checked at 15:00, the three hours between, worth 36 stars at one per 300 seconds, add
    // nothing.
    for (auto& racer : npcs) racer->CheckTimeUntil(end);
    GetRankList(false);  // caps the grown rivals at the finish
  }
  ActivityRecord::MarkEnd();
}

void TreasureHunterRecord::CheckActivityEnd() {
  // A finished run is frozen: its rivals grow no further, so the place shown is the place paid.
  if (!isStart || isEnd) return;
  int finished = 0;
  bool userDone = false;
  bool grew = false;
  for (auto& racer : npcs) {
    // CheckTime stands before the || so that it runs for every racer; with grew first, the racers
    // after the first one to grow would be skipped.
    grew = racer->CheckTime() || grew;
    if (racer->userStar > kFinish - 1) ++finished;
    if (racer->isUser && racer->userStar == kFinish) userDone = true;
  }
  // Three racers at 10 stars or more end the run, and the player counts as one of them.
  if (finished > 2 || userDone) {
    isEnd = true;
    hasRewards = true;
    Save();
    RaiseStateChange();
  } else if (grew) {
    Save();
  }
}

// Adds the player with 0 stars when the list has none, so callers can rely on finding a user
// entry. With sort false the racers come back in stored order, after the same capping.
NpcList TreasureHunterRecord::GetRankList(bool sort) {
  bool changed = false;
  if (std::none_of(npcs.begin(), npcs.end(), [](const auto& n) { return n->isUser; })) {
    npcs.push_back(Npc::CreateUser(0));
    changed = true;
  }
  // Capped before ranking: a rival grown past the finish ranks as what it shows.
  for (auto& racer : npcs) {
    if (racer->userStar > kFinish) {
      // Called for its effect, with the result ignored: a racer at 13 stars is cut to 10.
      racer->GetUserStar(kFinish);
      changed = true;
    }
  }
  if (changed) Save();
  NpcList sorted = RankBySort(npcs);
  return sort ? sorted : NpcList(npcs);
}

void TreasureHunterRecord::SetTime() {
  for (auto& racer : npcs) racer->UpdateTime();
}

// Growth is credited before the time is stamped again; in the reverse order the time since the
// last stamp would be lost.
void TreasureHunterRecord::SettlementTime() {
  for (auto& racer : npcs) {
    racer->CheckTime();
    racer->UpdateTime();
  }
}

void TreasureHunterRecord::EnterCDTimeState() {
  // Clear comes first because clearing resets isCD, which would undo the cool-down set below.
  Clear();
  isCD = true;
  auto row = GetActivityJson();
  // Without an activity row the wait is 60 minutes, that is 3600 seconds.
  const auto span = row ? row->ParserCDTimeSpan(kDefaultCdMinutes) : int64_t{kDefaultCdMinutes} * 60;
  cdTime = RecordEnv::Now().AddSeconds(static_cast<double>(span)).Format();
  Save();
  RaiseStateChange();
}

// Not a plain query: an expired cool-down is switched off and saved here, without the state change
// that CheckCDTime raises.
bool TreasureHunterRecord::IsCD() {
  if (!isCD || cdTime.empty()) return false;
  if (RecordEnv::Now() < GetCDTime()) return true;
  isCD = false;
  Save();
  return false;
}

bool TreasureHunterRecord::CheckCDTime() {
  if (!isCD || !(RecordEnv::Now() > GetCDTime())) return false;
  isCD = false;
  Save();
  RaiseStateChange();
  return true;
}

engine::LocalTime TreasureHunterRecord::GetCDTime() const { return RaceRules::ReadTime(cdTime); }

int64_t TreasureHunterRecord::StripPriority() {
  auto row = GetActivityJson();
  if (!row || !IsUnlock() || isEnd || !row->IsOpen() || IsCD()) return 0;
  // A running race bids without asking ShouldShowIcon; an idle one bids only when its icon is due.
  if (isStart) return row->GetOpenStartTime();
  return ShouldShowIcon() ? row->GetOpenStartTime() : 0;
}

std::vector<Tol> TreasureHunterRecord::ClaimRewards() {
  if (!CanClaim()) return {};
  // The prize, its mark as taken and the wait that follows are saved together.
  SaveGroup saves;
  // The place must be read before EnterCDTimeState, which clears the racers.
  const int place = RaceRules::UserPlace(GetRankList(true));
  std::vector<Tol> rewards;
  if (auto row = GetActivityJson()) {
    const auto packs = row->GetTolPackJsons();
    if (place >= 1 && place <= static_cast<int>(packs.size())) {
      // Packs are taken by position: place 1 uses index 0, and with three packs place 4 gets
      // nothing.
      rewards = RaceRules::PackRewards(packs[static_cast<size_t>(place - 1)]);
    }
  }
  TakeRewards();
  EnterCDTimeState();
  RaceRules::Grant(rewards, "treasure_hunterget");
  return rewards;
}

void TreasureHunterRecord::TakeRewards() {
  hasRewards = true;
  Save();
}

void TreasureHunterRecord::ForceWin() {
  for (auto& racer : npcs) {
    racer->CheckTime();
    if (racer->isUser) {
      racer->userStar = kFinish;
      racer->pba = true;
    }
  }
  isEnd = true;
  // Refresh then offers no result pop-up, while isEnd still allows the claim.
  hasRewards = false;
}

}  // namespace larder

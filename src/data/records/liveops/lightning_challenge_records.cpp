#include "data/records/liveops/lightning_challenge_records.h"

#include "data/records/liveops/race_rules.h"
#include "engine/log.h"

namespace larder {

LARDER_RECORD_IO(LightningChallengeRecords)

bool LightningChallengeRecords::IsUnlock() const { return RaceRules::IsUnlock(KEY); }

void LightningChallengeRecords::CheckUnlock(int level) { RaceRules::CheckUnlock(KEY, GetActivityJson().get(), level); }

HomeOffer LightningChallengeRecords::Refresh(engine::Random& rng) {
  HomeOffer offer;
  offer.showEntry = false;
  if (!IsUnlock()) return offer;
  if (isStart) CheckEnd(rng);
  if (ShouldShowIcon()) offer.showEntry = true;
  if (ShouldShowSettlement()) {
    offer.resultPopUp = true;
    offer.showEntry = false;
  }
  offer.startPopUp = *offer.showEntry && ShouldAutoPop();
  return offer;
}

HomeOffer LightningChallengeRecords::OnHomeStart(int level, engine::Random& rng) {
  CheckUnlock(level);
  return Refresh(rng);
}

void LightningChallengeRecords::StartLightningChallenge(NpcList rivals) {
  engine::Log::Warning("StartLightningChallenge ...");
  Clear();
  endTiming = RecordEnv::Now().AddSeconds(kRunSeconds).Format();
  todayTiming = RaceRules::Today();
  isStart = true;
  npcs = std::move(rivals);
  Save();
  RaiseStateChange();
}

engine::LocalTime LightningChallengeRecords::GetEndDateTime() const { return EndOf(isStart, endTiming); }

void LightningChallengeRecords::CheckEnd(engine::Random& rng) {
  if (!IsStarting()) return;
  EndOrGrow(GetEndDateTime(), npcs, rng);
}

void LightningChallengeRecords::AddUserStar(int stars, engine::Random& rng) {
  if (!IsStarting()) return;
  userStar += stars;
  if (auto row = GetActivityJson()) RaceRules::ShareGain(npcs, *row, stars, rng);
  Save();
}

void LightningChallengeRecords::MarkEnd() {
  isEnd = true;
  hasReward = true;
  lastRank = RaceRules::UserPlace(GetRankList());
  Save();
  RaiseStateChange();
}

NpcList LightningChallengeRecords::GetRankList() { return RaceRules::RankWithUser(npcs, userStar); }

bool LightningChallengeRecords::ShouldShowIcon() {
  if (RaceRules::IsNewDay(todayTiming)) Clear();
  auto row = GetActivityJson();
  const bool settled = isEnd && !hasReward;
  return row && row->ShouldShowIcon() && !settled;
}

bool LightningChallengeRecords::ShouldAutoPop() const {
  if (isStart || isEnd) return false;
  return iconToday.empty() || iconToday != RaceRules::Today();
}

void LightningChallengeRecords::MarkAutoPop() {
  iconToday = RaceRules::Today();
  Save();
}

void LightningChallengeRecords::MarkAddNpc() {
  isAddNpc = true;
  Save();
}

void LightningChallengeRecords::MarkReward() {
  hasReward = false;
  Save();
  RaiseStateChange();
}

std::vector<Tol> LightningChallengeRecords::TakeReward() {
  if (!ShouldShowSettlement()) return {};
  std::vector<Tol> rewards;
  if (lastRank == 1) {
    if (auto row = GetActivityJson()) rewards = row->tol;
  }
  MarkReward();
  RaceRules::Grant(rewards, "lightning_challenge");
  return rewards;
}

int64_t LightningChallengeRecords::StripPriority(bool bannerShowing) {
  auto row = GetActivityJson();
  if (!row || !IsUnlock() || isEnd) return 0;
  if (IsStarting()) return row->GetOpenStartTime();
  return ShouldShowIcon() && !bannerShowing ? row->GetOpenStartTime() : 0;
}

void LightningChallengeRecords::Clear() {
  hasReward = false;
  isStart = false;
  isEnd = false;
  isAddNpc = false;
  endTiming.clear();
  lastRank = 0;
  userStar = 0;
  npcs.clear();
  Save();
}

}  // namespace larder

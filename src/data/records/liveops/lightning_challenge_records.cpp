/*
 * Runs the life of a timed race on top of StarRaceRecord. Starting a run wipes the previous one
 * and stamps its end and its day; Refresh ends it when due and decides what the home screen
 * offers. TakeReward settles it once, by the place that MarkEnd froze.
 */
#include "data/records/liveops/lightning_challenge_records.h"

#include "data/records/liveops/race_rules.h"
#include "engine/log.h"

namespace larder {

LARDER_RECORD_IO(LightningChallengeRecords)

HomeOffer LightningChallengeRecords::Refresh(engine::Random& rng) {
  HomeOffer offer;
  offer.showEntry = false;
  if (!IsUnlock()) return offer;
  // The order matters: CheckEnd can freeze the run and ShouldShowIcon can wipe the record on a new
  // day, so both act before the settlement flags are read.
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
  // With an older stamp here, the next ShouldShowIcon would see a new day and wipe the run just
  // started.
  todayTiming = RaceRules::Today();
  isStart = true;
  npcs = std::move(rivals);
  Save();
  RaiseStateChange();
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

std::vector<Tol> LightningChallengeRecords::TakeReward() {
  if (!ShouldShowSettlement()) return {};
  // The prize and its mark as taken are saved together.
  SaveGroup saves;
  std::vector<Tol> rewards;
  if (lastRank == 1) {
    if (auto row = GetActivityJson()) rewards = row->tol;
  }
  MarkReward();
  RaceRules::Grant(rewards, "lightning_challenge");
  return rewards;
}

void LightningChallengeRecords::Clear() {
  ClearRun();
  isAddNpc = false;
  Save();
}

}  // namespace larder

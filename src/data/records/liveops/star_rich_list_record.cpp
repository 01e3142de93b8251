/*
 * Runs the star challenge's home entry, the start of a run and its payout. Refresh turns the
 * record's state into an offer for the home scene, and OnHomeStart calls it after the unlock and
 * end checks, so the offer reflects a run that has just ended. StartStarRichList wipes the record
 * before it fills in the new run. TakeReward pays by lastRank, the stored place, and does not rank
 * the racers again.
 */
#include "data/records/liveops/star_rich_list_record.h"

#include "data/config/rows/tol_pack_json.h"
#include "data/ports.h"
#include "data/records/liveops/race_rules.h"
#include "engine/log.h"

namespace larder {

LARDER_RECORD_IO(StarRichListRecord)

HomeOffer StarRichListRecord::OnHomeStart(int level, engine::Random& rng) {
  CheckUnlock(level);
  CheckEnd(rng);
  return Refresh();
}

HomeOffer StarRichListRecord::Refresh() {
  HomeOffer offer;
  offer.showEntry = false;
  if (!IsUnlock()) return offer;
  if (ShouldShowIcon()) {
    offer.showEntry = true;
    // The start pop-up goes first: while it is offered, a waiting reward is held back for a later
    // refresh.
    offer.startPopUp = ShouldAutoPop();
    offer.resultPopUp = !offer.startPopUp && hasReward;
  } else if (hasReward) {
    // A reward still due keeps the entry visible after the schedule has stopped showing the icon.
    offer.showEntry = true;
    offer.resultPopUp = true;
  }
  return offer;
}

void StarRichListRecord::StartStarRichList(NpcList rivals) {
  engine::Log::Warning("StartStarRichList ...");
  // Clear must come first, because it resets fields that the lines below set.
  Clear();
  endTiming = RunEndFromNow();
  todayTiming = RaceRules::Today();
  isStart = true;
  npcs = std::move(rivals);
  if (!isOvkStart) {
    isOvkStart = true;
    RaceRules::SendBehavior("star_challenge", "star_challenge_start");
  }
  RaceRules::SendBehavior("star_challenge", "star_challenge_join");
  Save();
  RaiseStateChange();
  WithPort(DataPorts().liveopsEvents, [](LiveopsEventsPort& p) { p.StarChallengeStart(); });
}

bool StarRichListRecord::ShouldAutoPop() const {
  return RaceRules::ShouldAutoPop(isStart, isEnd, isAutoPop, iconToday);
}

void StarRichListRecord::MarkAutoPop() {
  isAutoPop = true;
  iconToday = RaceRules::Today();
  Save();
}

void StarRichListRecord::MarkAddNpc() {
  isShowNpcAdd = true;
  Save();
}

const TolPackJson* StarRichListRecord::RewardPackOf(int place) const {
  if (place < 1 || place > kPaidPlaces) return nullptr;
  auto row = GetActivityJson();
  if (!row) return nullptr;
  // Matched by sm and not by position: place 3 takes the first entry with sm 3, wherever it stands
  // in the list.
  for (const auto& t : row->tol) {
    if (t.sm == place) return TolPackJson::GetTolPackJson(t.id);
  }
  return nullptr;
}

std::vector<Tol> StarRichListRecord::TakeReward() {
  if (!ShouldShowSettlement()) return {};
  // The prize and its mark as taken are saved together.
  SaveGroup saves;
  std::vector<Tol> rewards = RaceRules::PackRewards(RewardPackOf(lastRank));
  // An empty list is logged for places 1 to 10 only, since place 11 is unpaid by rule. Either way
  // the settlement is still marked.
  if (rewards.empty() && lastRank >= 1 && lastRank <= kPaidPlaces) {
    engine::Log::Error("StarRichListRecord: no pack for place {}", lastRank);
  }
  MarkReward();
  RaceRules::Grant(rewards, "star_richlist");
  RaceRules::SendBehavior("star_challenge", "star_challenge_reward", lastRank);
  return rewards;
}

void StarRichListRecord::Clear() {
  ClearRun();
  isAutoPop = false;
  isShowNpcAdd = false;
  isOvkStart = false;
  Save();
}

}  // namespace larder

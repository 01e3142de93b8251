/*
 * Turns the records' port calls into analytics events and conversion triggers. Event methods fill
 * a typed event and pass it to the static Track, with three templates for events that share their
 * fields. User properties and conversion triggers go to a singleton instead and are dropped while
 * it does not exist. The port classes declare no fields of their own, so no call here depends on
 * an earlier one.
 */
#include "platform/record_ports.h"

#include "analytics/bridges/wm_data_agent_sdk.h"
#include "analytics/events/progress_ovk.h"
#include "analytics/events/resource_ovk.h"
#include "platform/conversion/adjust_firebase.h"

namespace larder {
namespace {

// Ovk can be any event with these three fields; one that lacks a field fails to compile. The
// source text is copied into the event, so the caller's view needs to last only for the call.
template <class Ovk>
void SendAmount(std::string_view source, int number, int lastAmount) {
  Ovk event;
  event.res_source = std::string(source);
  event.number = number;
  event.last_amount = lastAmount;
  WmDataAgentSDK::Track(event);
}

// The same as SendAmount with res_type added, which tells one prop from another; the coin events
// do without it.
template <class Ovk>
void SendProp(std::string_view resType, std::string_view source, int number, int lastAmount) {
  Ovk event;
  event.res_type = std::string(resType);
  event.res_source = std::string(source);
  event.number = number;
  event.last_amount = lastAmount;
  WmDataAgentSDK::Track(event);
}

// StarCollect and CollectionChallenge differ only in the event type they pick, so a field added
// here reaches both.
template <class Ovk>
void SendRound(int roundNum, int rewardLv) {
  Ovk event;
  event.round_num = roundNum;
  event.reward_lv = rewardLv;
  WmDataAgentSDK::Track(event);
}

}  // namespace

void RecordAnalytics::CoinGet(std::string_view source, int number, int lastAmount) {
  SendAmount<CoinGetOvk>(source, number, lastAmount);
}

void RecordAnalytics::CoinUse(std::string_view source, int number, int lastAmount) {
  SendAmount<CoinUseOvk>(source, number, lastAmount);
}

void RecordAnalytics::PropGet(std::string_view resType, std::string_view source, int number, int lastAmount) {
  SendProp<PropGetOvk>(resType, source, number, lastAmount);
}

void RecordAnalytics::PropUse(std::string_view resType, std::string_view source, int number, int lastAmount) {
  SendProp<PropUseOvk>(resType, source, number, lastAmount);
}

// There is no last amount to report for stars, so the event is filled here and not through
// SendAmount.
void RecordAnalytics::StarGet(std::string_view source, int number) {
  StarGetOvk event;
  event.res_source = std::string(source);
  event.number = number;
  WmDataAgentSDK::Track(event);
}

void RecordAnalytics::StarCollect(int roundNum, int rewardLv) { SendRound<StarCollectOvk>(roundNum, rewardLv); }

void RecordAnalytics::CollectionChallenge(int roundNum, int rewardLv) {
  SendRound<CollectionChallengeOvk>(roundNum, rewardLv);
}

// Needs the agent's instance, unlike the static Track, hence the null test. A call made before the
// agent exists is lost: nothing here queues or repeats it.
void RecordAnalytics::UserAdd(std::string_view key, int value) {
  if (auto* agent = WmDataAgentSDK::Ins()) agent->TrackUserAdd(JMap().PutInt(key, value));
}

// Also lost without an agent, so a value meant to be set once has to be sent again by the caller.
void RecordAnalytics::UserSetOnce(std::string_view key, int value) {
  if (auto* agent = WmDataAgentSDK::Ins()) agent->TrackUserSetOnce(JMap().PutInt(key, value));
}

// The conversion methods pass each call on and keep no count; any threshold has to live behind the
// tracker.
void ConversionTracker::OnSpendGolds() {
  if (auto* tracker = AdjustFirebase::Ins()) tracker->OnSpendGolds();
}

void ConversionTracker::OnGameFail() {
  if (auto* tracker = AdjustFirebase::Ins()) tracker->OnGameFail();
}

void ConversionTracker::OnUseItem(const std::string& itemId) {
  if (auto* tracker = AdjustFirebase::Ins()) tracker->OnUseItem(itemId);
}

void RaceEvents::Behavior(std::string_view bhType, std::string_view behavior, int rank) {
  WmDataAgentSDK::Track(GameBehaviorOvk::Create(bhType, behavior, rank));
}

// The pass type travels as text beside the round and the level, so SendRound, which fills only
// those two, does not fit.
void OfferEvents::SeasonPassClaim(int roundNum, int rewardLv, std::string_view passType) {
  SeasonpassRewardClaimOvk event;
  event.round_num = roundNum;
  event.reward_lv = rewardLv;
  event.pass_type = std::string(passType);
  WmDataAgentSDK::Track(event);
}

void OfferEvents::SeasonPassReward() {
  if (AdjustFirebase* tracker = AdjustFirebase::Ins()) tracker->OnSeasonPassReward();
}

void OfferEvents::GamePass(int rewardId, bool goldBought, std::string_view behavior) {
  GamePassOvk event;
  event.reward_id = rewardId;
  // The event takes the flag as a number: 1 when the gold pass was bought, 0 when not.
  event.is_unlock_goldreward = goldBought ? 1 : 0;
  event.behavior = std::string(behavior);
  WmDataAgentSDK::Track(event);
}

void OfferEvents::Petalrally(std::string_view flowerId, std::string_view behavior, int number) {
  PetalrallyOvk event;
  event.flower_id = std::string(flowerId);
  event.behavior = std::string(behavior);
  event.number = number;
  WmDataAgentSDK::Track(event);
}

// The two start triggers go to the conversion tracker, while Behavior above sends an analytics
// event; a race that needs both must call both.
void RaceEvents::StarChallengeStart() {
  if (AdjustFirebase* bridge = AdjustFirebase::Ins()) bridge->OnStarChallengeStart();
}

void RaceEvents::IslandActivityStart(int failTimes) {
  if (AdjustFirebase* bridge = AdjustFirebase::Ins()) bridge->OnIslandActivityStart(failTimes);
}

}  // namespace larder

// The platform's side of the calls the records make through their ports: the resource and star events with
// their user properties, and the first-week conversion triggers of coin spends and lost lives. app/ makes one of
// each, hands the records a weak handle and keeps them alive.
#pragma once

#include "data/ports.h"

namespace larder {

class RecordAnalytics final : public AnalyticsPort {
 public:
  void CoinGet(std::string_view source, int number, int lastAmount) override;
  void PropGet(std::string_view resType, std::string_view source, int number, int lastAmount) override;
  void CoinUse(std::string_view source, int number, int lastAmount) override;
  void PropUse(std::string_view resType, std::string_view source, int number, int lastAmount) override;
  void StarGet(std::string_view source, int number) override;
  void StarCollect(int roundNum, int rewardLv) override;
  void CollectionChallenge(int roundNum, int rewardLv) override;
  void UserAdd(std::string_view key, int value) override;
  void UserSetOnce(std::string_view key, int value) override;
};

// The races' "game_behavior" events and their attribution triggers.
class RaceEvents final : public LiveopsEventsPort {
 public:
  void Behavior(std::string_view bhType, std::string_view behavior, int rank) override;
  void StarChallengeStart() override;
  void IslandActivityStart(int failTimes) override;
};

// The offers' events.
class OfferEvents final : public OfferEventsPort {
 public:
  void SeasonPassClaim(int roundNum, int rewardLv, std::string_view passType) override;
  void SeasonPassReward() override;
  void GamePass(int rewardId, bool goldBought, std::string_view behavior) override;
  void Petalrally(std::string_view flowerId, std::string_view behavior, int number) override;
};

class ConversionTracker final : public ConversionPort {
 public:
  void OnSpendGolds() override;
  void OnGameFail() override;
  void OnUseItem(const std::string& itemId) override;
};

}  // namespace larder

// The calls that tables and records make into later folders: analytics, the level event hub, sounds, the
// ranking client, the first-week conversion tracker, the premium pass, the avatar set, the races' and the offers'
// events, the collect tasks and the activities fed by star gains. Each is a small interface that its own folder
// implements and app/ connects; a port left unconnected (or whose implementation has gone) behaves as an absent
// manager: the call is skipped.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace larder {

// Event payloads as the records fill them; the bridge adds the base fields and the payloads' own checks.
class AnalyticsPort {
 public:
  virtual ~AnalyticsPort() = default;
  virtual void CoinGet(std::string_view source, int number, int lastAmount) = 0;  // "coin_get"
  virtual void PropGet(std::string_view resType, std::string_view source, int number,
                       int lastAmount) = 0;                                       // "prop_get"
  virtual void CoinUse(std::string_view source, int number, int lastAmount) = 0;  // "coin_use"
  virtual void PropUse(std::string_view resType, std::string_view source, int number,
                       int lastAmount) = 0;                          // "prop_use"
  virtual void StarGet(std::string_view source, int number) = 0;     // "star_get"
  virtual void StarCollect(int roundNum, int rewardLv) = 0;          // "star_collect"
  virtual void CollectionChallenge(int roundNum, int rewardLv) = 0;  // "collection_challenge"
  virtual void UserAdd(std::string_view key, int value) = 0;
  virtual void UserSetOnce(std::string_view key, int value) = 0;
};

// The sticky sources of gain and spend events: the code that knows the reason sets them before it grants or
// spends, and they stay until set again.
struct AnalyticsSources {
  static inline std::string coinGet;
  static inline std::string propGet;
  static inline std::string coinUse;
  static constexpr std::string_view kStarCollect = "star_collect";
};

// The level scene's event hub and controller; unconnected outside a level.
class LevelEventsPort {
 public:
  virtual ~LevelEventsPort() = default;
  virtual void RaiseLostLife() = 0;
  virtual void ResetRevive() = 0;
};

class SoundPort {
 public:
  virtual ~SoundPort() = default;
  // The reward sound of the scene: the level's when in a level, else the main scene's resource-gain sound.
  virtual void PlayRewardSound() = 0;
};

class RankingPort {
 public:
  virtual ~RankingPort() = default;
  virtual void AddTotalStar(int totalStar) = 0;
};

class ConversionPort {
 public:
  virtual ~ConversionPort() = default;
  virtual void OnSpendGolds() = 0;
  virtual void OnGameFail() = 0;
  // A booster has started its work in a level (pre-level boosters too).
  virtual void OnUseItem(const std::string& itemId) = 0;
};

class PassPort {
 public:
  virtual ~PassPort() = default;
  // The premium track of the running pass period is bought.
  virtual bool IsPurchased() = 0;
};

class AvatarPort {
 public:
  virtual ~AvatarPort() = default;
  virtual bool HasSprite(std::string_view spriteName) = 0;
};

// The races' own events: "game_behavior" payloads (a rank of 0 leaves it out) and the attribution triggers of
// the star challenge and the island race.
class LiveopsEventsPort {
 public:
  virtual ~LiveopsEventsPort() = default;
  virtual void Behavior(std::string_view bhType, std::string_view behavior, int rank) = 0;
  virtual void StarChallengeStart() = 0;
  virtual void IslandActivityStart(int failTimes) = 0;
};

// The level's registry of collect tasks (the speed race registers its step's task from the home scene).
class CollectTaskPort {
 public:
  virtual ~CollectTaskPort() = default;
  virtual bool HasTask(std::string_view taskId) = 0;
  virtual void AddCollectTask(std::string_view taskId) = 0;
  virtual void RemoveTask(std::string_view taskId) = 0;
};

// An activity of a later folder that receives every star gain (the star exchange).
class StarFeedPort {
 public:
  virtual ~StarFeedPort() = default;
  virtual void OnStarsGained(int count) = 0;
};

// The offers' own events: a royal-pass reward claimed ("seasonpass_reward_claim", and the conversion tracker
// once per claim tap), the flower pass ("game_pass") and the flower house ("petalrally").
class OfferEventsPort {
 public:
  virtual ~OfferEventsPort() = default;
  virtual void SeasonPassClaim(int roundNum, int rewardLv, std::string_view passType) = 0;
  virtual void SeasonPassReward() = 0;
  virtual void GamePass(int rewardId, bool goldBought, std::string_view behavior) = 0;
  virtual void Petalrally(std::string_view flowerId, std::string_view behavior, int number) = 0;
};

struct Ports {
  std::weak_ptr<AnalyticsPort> analytics;
  std::weak_ptr<LevelEventsPort> levelEvents;
  std::weak_ptr<SoundPort> sound;
  std::weak_ptr<RankingPort> ranking;
  std::weak_ptr<ConversionPort> conversion;
  std::weak_ptr<PassPort> pass;
  std::weak_ptr<AvatarPort> avatars;
  std::weak_ptr<LiveopsEventsPort> liveopsEvents;
  std::weak_ptr<CollectTaskPort> collectTasks;
  std::weak_ptr<OfferEventsPort> offerEvents;
  // In the order they are fed.
  std::vector<std::weak_ptr<StarFeedPort>> starFeeds;
};

// The process's connections, made by app/ (and by tests).
Ports& DataPorts();

// Calls `f` with the connected port, if any.
template <class P, class F>
void WithPort(const std::weak_ptr<P>& port, F&& f) {
  if (auto p = port.lock()) f(*p);
}

}  // namespace larder

// WeekRankRecords is the simulated weekly leaderboard: each week the player enters at a random place from 600 to
// 799 and climbs a few places with every won level; when the week is over its final place waits as lastRank until
// the player takes the reward of that place. Every other name on the board is generated on the fly and kept per
// place until the cache is cleared. Held by the record manager as weekRank.
#pragma once

#include <map>
#include <span>
#include <string>

#include "data/config/rows/tol.h"
#include "data/records/liveops/activity_json.h"
#include "data/records/liveops/race_rules.h"
#include "data/records/record_base.h"

namespace engine {
class Random;
}

namespace larder {

struct PlayerScore {
  std::string name;
  std::string icon;
  int score = 0;
};

class WeekRankRecords : public RecordBase {
  LARDER_RECORD(WeekRankRecords)

 public:
  static constexpr std::string_view kActivityId = "6";
  static constexpr int kFirstPlace = 600;
  static constexpr int kLastPlace = 799;

  int rank = 0;
  std::string endTime;
  int lastRank = 0;

  // Places from 0 (none yet) to the last of the board.
  void CheckLoaded(LoadCheck& check) override;

  void InitState(engine::Random& rng);
  // True once, when the stored week is over: its place becomes lastRank and a new week starts.
  bool CheckEndTime(engine::Random& rng);
  int GetRank(engine::Random& rng);
  engine::LocalTime GetEndTime(engine::Random& rng);
  // Up 4 to 14 places, never above place 1.
  void AddRank(engine::Random& rng);
  void ClearUserScoreCache() { userScoreCaches.clear(); }
  const PlayerScore& GetUserScore(int place, engine::Random& rng, std::span<const std::string> avatars);
  void Clear() override;

  // The home start: a week that is over makes its result, which is offered as long as it waits.
  HomeOffer OnHomeStart(engine::Random& rng);
  // A finished week's reward is waiting (the results dialog is offered until it is taken).
  bool HasResult() const { return lastRank != 0; }
  // The place the results board shows: lastRank, or 1 when there is none.
  int ResultPlace() const { return lastRank != 0 ? lastRank : 1; }
  // The reward of a place: tol[0] to tol[2] for places 1 to 3, tol[3] for the rest; empty without that entry.
  static std::optional<Tol> RewardOf(int place);
  // Grants the waiting week's reward and forgets the result, in one step; empty when nothing waits.
  std::optional<Tol> TakeResult();
  void MarkTakeReword();
  // Developer operations: put the player at a place (at least 1); end the week now.
  void SetRankTEst(int newRank, engine::Random& rng);
  void PassWeekTEst(engine::Random& rng);

  std::shared_ptr<ActivityJson> GetActivityJson() const { return ActivityJson::Find(kActivityId); }

 private:
  std::map<int, PlayerScore> userScoreCaches;
};

BOOST_DESCRIBE_STRUCT(WeekRankRecords, (RecordBase), (rank, endTime, lastRank))

}  // namespace larder

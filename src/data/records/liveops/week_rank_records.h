// WeekRankRecords is the simulated weekly leaderboard: each week the player enters at a random place from 600 to
// 799 and climbs a few places with every won level; when the week is over its final place waits as lastRank until
// the player takes the reward of that place. The running week's other names are generated on the fly and kept per
// place until the cache is cleared; a finished week's board (the players around the final place and its prize) is
// drawn once, when the week is settled, and kept with the result, so that it reads the same at every start until
// it is collected. Held by the record manager as weekRank.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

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
BOOST_DESCRIBE_STRUCT(PlayerScore, (), (name, icon, score))

// The first place of the results list for the player's place p and n rows: the player's place is the third row
// from the bottom, kept inside places 1 to 1001.
int WeekListFirstPlace(int place, int rows);

class WeekRankRecords : public RecordBase {
  LARDER_RECORD(WeekRankRecords)

 public:
  static constexpr std::string_view kActivityId = "6";
  static constexpr int kFirstPlace = 600;
  static constexpr int kLastPlace = 799;
  // The rows of the results list around the player's place, under the podium of places 1 to 3.
  static constexpr int kBoardRows = 5;

  int rank = 0;
  std::string endTime;
  int lastRank = 0;
  // The finished week's board as it was drawn at its settlement: every generated player it shows (score = place),
  // and the prize of lastRank. Empty while no result waits.
  std::vector<PlayerScore> lastBoard;
  std::optional<Tol> lastReward;

  // Places from 0 (none yet) to the last of the board.
  void CheckLoaded(LoadCheck& check) override;

  void InitState(engine::Random& rng);
  // True once, when the stored week is over: its place becomes lastRank, its board is drawn (avatars from
  // `avatars`) and a new week starts. A result still waiting is kept as it is instead.
  bool CheckEndTime(engine::Random& rng, std::span<const std::string> avatars = {});
  int GetRank(engine::Random& rng);
  engine::LocalTime GetEndTime(engine::Random& rng);
  // Up 4 to 14 places, never above place 1.
  void AddRank(engine::Random& rng);
  void ClearUserScoreCache() { userScoreCaches.clear(); }
  const PlayerScore& GetUserScore(int place, engine::Random& rng, std::span<const std::string> avatars);
  void Clear() override;

  // The home start: a week that is over makes its result, which is offered as long as it waits. A result that
  // waits without a board (left by an earlier version of the game) has its board drawn and kept here, once.
  HomeOffer OnHomeStart(engine::Random& rng, std::span<const std::string> avatars);
  // A finished week's reward is waiting (the results dialog is offered until it is taken).
  bool HasResult() const { return lastRank != 0; }
  // The place the results board shows: lastRank, or 1 when there is none.
  int ResultPlace() const { return lastRank != 0 ? lastRank : 1; }
  // The places the results board shows for the player's place: the podium's, then the list's.
  static std::vector<int> BoardPlaces(int place);
  // The kept player of the finished week's board at `place`; null for the player's own place or one not kept.
  const PlayerScore* BoardEntry(int place) const;
  // The prize of the waiting result: the one kept at its settlement, else (a result kept without one) the table's.
  std::optional<Tol> ResultReward() const;
  // The reward of a place: tol[0] to tol[2] for places 1 to 3, tol[3] for the rest; empty without that entry.
  static std::optional<Tol> RewardOf(int place);
  // Grants the waiting week's prize and forgets the result with its board, in one step; empty when nothing waits.
  std::optional<Tol> TakeResult();
  void MarkTakeReword();
  // Developer operations: put the player at a place (at least 1); end the week now.
  void SetRankTEst(int newRank, engine::Random& rng);
  void PassWeekTEst(engine::Random& rng);

  std::shared_ptr<ActivityJson> GetActivityJson() const { return ActivityJson::Find(kActivityId); }

 private:
  // Draws the board of the result in lastRank and keeps its prize; saved by the caller.
  void SettleBoard(engine::Random& rng, std::span<const std::string> avatars);

  std::map<int, PlayerScore> userScoreCaches;
};

BOOST_DESCRIBE_STRUCT(WeekRankRecords, (RecordBase), (rank, endTime, lastRank, lastBoard, lastReward))

}  // namespace larder

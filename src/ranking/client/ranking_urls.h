// The service's actions with their paths, and the base addresses they hang from: one for the leaderboards, one
// for the activity rooms (the same service so far). No address is built in: the game's --ranking-url sets both,
// and without one nothing is ever sent. Owned by the ranking client.
#pragma once

#include <string>
#include <string_view>

namespace larder::ranking {

enum class RankingAction {
  CommitActivityScore = 0,
  FetchActivityRoom = 1,
  FetchTopHistory = 2,
  JoinActivity = 3,
  FetchActivity = 4,
  FetchRanking = 5,
  CommitRankingScore = 6,
};

// The action's path below a base address, such as "v1/r/fetch".
std::string_view ActionPath(RankingAction action);

struct RankingUrls {
  std::string ranking;
  std::string activity;
  // A test deployment; nothing reads these unless isTest is set by whoever configures the client.
  std::string testRanking;
  std::string testActivity;
  bool isTest = false;

  // Both families on one service; a missing final "/" is added so that the paths join.
  static RankingUrls ForService(std::string_view base);

  std::string RankingUrlAction(RankingAction action) const { return ranking + std::string(ActionPath(action)); }
  std::string ActivityUrlAction(RankingAction action) const { return activity + std::string(ActionPath(action)); }
  static std::string_view SignVersion() { return "2.0"; }
};

}  // namespace larder::ranking

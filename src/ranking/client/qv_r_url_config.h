// The service's actions with their paths, and the base addresses they hang from: one for the leaderboards, one
// for the activity rooms (the same service so far). No address is built in: the game's --ranking-url sets both,
// and without one nothing is ever sent. Owned by the ranking client.
#pragma once

#include <string>
#include <string_view>

namespace larder::ranking {

enum class TAction {
  COMMIT_ACTIVITY_SCORE = 0,
  FETCH_ACTIVITY_ROOM = 1,
  FETCH_TOP_HISTORY = 2,
  JOIN_ACTIVITY = 3,
  FETCH_ACTIVITY = 4,
  FETCH_RANKING = 5,
  COMMIT_RANKING_SCORE = 6,
};

// The action's path below a base address, such as "v1/r/fetch".
std::string_view ActionPath(TAction action);

struct QvRURLConfig {
  std::string ranking;
  std::string activity;
  // A test deployment; nothing reads these unless isTest is set by whoever configures the client.
  std::string testRanking;
  std::string testActivity;
  bool isTest = false;

  // Both families on one service; a missing final "/" is added so that the paths join.
  static QvRURLConfig ForService(std::string_view base);

  std::string GetRankingUrlAction(TAction action) const { return ranking + std::string(ActionPath(action)); }
  std::string GetActivityUrlAction(TAction action) const { return activity + std::string(ActionPath(action)); }
  static std::string_view GetSignVersion() { return "2.0"; }
};

}  // namespace larder::ranking

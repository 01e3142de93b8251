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

// The text an enumerator carries beside its name: for an action, its path below a base address.
struct MemberStrAttribute {
  std::string_view MemberStr;
};

struct EnumExtend {
  // The enumerator's attribute text, such as "v1/r/fetch"; its own name when it carries none.
  static std::string_view MemberStr(TAction value);
};

struct QvRURLConfig {
  std::string RANKING;
  std::string ACTIVITY;
  // A test deployment; nothing reads these unless IsTest is set by whoever configures the client.
  std::string TEST_RANKING;
  std::string TEST_ACTIVITY;
  bool IsTest = false;

  // Both families on one service; a missing final "/" is added so that the paths join.
  static QvRURLConfig ForService(std::string_view base);

  std::string GetRankingUrlAction(TAction action) const { return RANKING + std::string(EnumExtend::MemberStr(action)); }
  std::string GetActivityUrlAction(TAction action) const {
    return ACTIVITY + std::string(EnumExtend::MemberStr(action));
  }
  static std::string_view GetSignVersion() { return "2.0"; }
};

}  // namespace larder::ranking

// What the ranking client hands to its callers: plain result objects, owned by the caller once handed over, and
// the callback types that carry them with a success flag, a result code and a message. A callback that was left
// empty is simply not called.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace larder::ranking {

// The codes a callback can see. Any other number is an HTTP status other than 200, passed on as it came.
namespace codes {
constexpr int kOk = 200;
constexpr int kNoBundleId = 201;
constexpr int kNoActivityId = 202;
constexpr int kNoUserGeo = 203;
// Also an unreadable answer, and an HTTP 204 passed on: the message tells them apart.
constexpr int kNoRankingId = 204;
constexpr int kUnreadable = 204;
constexpr int kNoUserId = 205;
constexpr int kNoScores = 206;
constexpr int kNoRoomId = 207;
constexpr int kOkWithoutData = 2001;
// No HTTP answer: refused, unreachable, cut off or out of time.
constexpr int kNetwork = 4000;
}  // namespace codes

// One leaderboard entry.
struct QvRankingInfo {
  std::string user_id;
  std::vector<int> scores;
  std::string extends_info;
  std::string toString() const;
  const std::string& getUser_id() const { return user_id; }
  void setUser_id(std::string value) { user_id = std::move(value); }
  const std::vector<int>& getScores() const { return scores; }
  void setScores(std::vector<int> value) { scores = std::move(value); }
  const std::string& getExtends_info() const { return extends_info; }
  void setExtends_info(std::string value) { extends_info = std::move(value); }
};

struct QvFetchActivityResp {
  int room_nums = 0;
  int room_weight = 0;
};

struct QvActivtyRoomInfo {
  std::string user_id;
  std::string extends_info;
  std::string toString() const;
  const std::string& getUser_id() const { return user_id; }
  void setUser_id(std::string value) { user_id = std::move(value); }
  const std::string& getExtends_info() const { return extends_info; }
  void setExtends_info(std::string value) { extends_info = std::move(value); }
};

// One past run of an activity: when it ended and the players listed for it.
namespace QvRanking::Infos {
struct QvHistoryRankingInfo {
  int64_t end_time = 0;
  std::vector<std::string> player_list;
  std::string toString() const;
  int64_t getEnd_time() const { return end_time; }
  void setEnd_time(int64_t value) { end_time = value; }
  const std::vector<std::string>& getPlayer_list() const { return player_list; }
  void setPlayer_list(std::vector<std::string> value) { player_list = std::move(value); }
};
}  // namespace QvRanking::Infos

using onBoolCallback = std::function<void(bool ok, int code, const std::string& message)>;
// `result` is empty wherever none was produced: every failure, and a 200 answer without data.
template <class T>
using ResultCallback =
    std::function<void(bool ok, int code, const std::string& message, const std::optional<T>& result)>;
using onFetchRankingCallback = ResultCallback<std::vector<QvRankingInfo>>;
using onFetchActivityCallback = ResultCallback<QvFetchActivityResp>;
using onJoinActivityCallback = ResultCallback<std::string>;
using onFetchActivityRoomCallback = ResultCallback<std::vector<QvActivtyRoomInfo>>;
using onFetchActivityHistoryTopCallback = ResultCallback<std::vector<QvRanking::Infos::QvHistoryRankingInfo>>;

// Text from a peer, fit for one log line: control characters and line breaks become '?'.
std::string LogSafe(std::string_view text);

}  // namespace larder::ranking

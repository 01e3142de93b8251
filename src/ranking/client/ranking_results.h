// What the ranking client hands to its callers: plain result objects, owned by the caller once handed over, and
// the callback types that carry them with a success flag, a result code and a message. A callback that was left
// empty is simply not called.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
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
struct RankingInfo {
  std::string userId;
  std::vector<int> scores;
  std::string extendsInfo;
  std::string ToString() const;
};

struct FetchActivityResult {
  int roomNums = 0;
  int roomWeight = 0;
};

struct ActivityRoomInfo {
  std::string userId;
  std::string extendsInfo;
  std::string ToString() const;
};

struct HistoryRankingInfo {
  int64_t endTime = 0;
  std::vector<std::string> playerList;
  std::string ToString() const;
};

using BoolCallback = std::function<void(bool ok, int code, const std::string& message)>;
// `result` is empty wherever none was produced: every failure, and a 200 answer without data.
template <class T>
using ResultCallback =
    std::function<void(bool ok, int code, const std::string& message, const std::optional<T>& result)>;
using FetchRankingCallback = ResultCallback<std::vector<RankingInfo>>;
using FetchActivityCallback = ResultCallback<FetchActivityResult>;
using JoinActivityCallback = ResultCallback<std::string>;
using FetchActivityRoomCallback = ResultCallback<std::vector<ActivityRoomInfo>>;
using FetchActivityHistoryTopCallback = ResultCallback<std::vector<HistoryRankingInfo>>;

// Text from a peer, fit for one log line: control characters and line breaks become '?'.
std::string LogSafe(std::string_view text);

}  // namespace larder::ranking

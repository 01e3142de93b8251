// The face of the ranking service to the game: set the task host and the identity once, then read and submit
// leaderboard scores and, for activity rooms, join a room and read room counts, members and past results. Each
// call checks its arguments in a fixed order, builds one wire message, sends it through the transport and hands
// the parsed answer to the caller's callback on a later frame. Nothing is thrown to the caller, retried or cached.
// One client per World (Of), owned by it; the leaderboards and the sample scene share it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/world.h"
#include "ranking/client/ranking_results.h"
#include "ranking/client/ranking_transport.h"
#include "ranking/client/ranking_urls.h"

namespace larder::ranking {

class RankingClient {
 public:
  static RankingClient& Of(engine::World& world);

  void Init(std::string bundleId, std::string userId, std::string userGeo);
  void SetBundleId(std::string bundleId) { transport_.SetBundleId(std::move(bundleId)); }
  void SetUserId(std::string userId) { transport_.SetUserId(std::move(userId)); }
  void SetUserGeo(std::string userGeo) { transport_.SetUserGeo(std::move(userGeo)); }
  void SetTaskHost(engine::Component* host) { transport_.SetTaskHost(host); }
  void SetUrls(RankingUrls urls) { urls_ = std::move(urls); }
  const RankingUrls& Urls() const { return urls_; }
  RankingTransport& Transport() { return transport_; }

  // Places `start` (a negative one reads as 0) to `end`, of one leaderboard in the stored region.
  void FetchRanking(const std::string& rankingId, int start, int end, FetchRankingCallback callback);
  // With the stored default user id.
  void CommitRankingScore(const std::string& rankingId, const std::vector<int>& scores, const std::string& extendsInfo,
                          BoolCallback callback);
  // An empty `userId` falls back to the stored default.
  void CommitRankingScore(const std::string& userId, const std::string& rankingId, const std::vector<int>& scores,
                          const std::string& extendsInfo, BoolCallback callback);

  void FetchActivity(const std::string& activityId, FetchActivityCallback callback);
  // The full form; the shorter ones below fill in the rest (no user id: the stored one; active 0; weight 1;
  // score = progress; no tag).
  void JoinActivity(const std::string& userId, int active, const std::string& activityId, int weight, int64_t endTime,
                    const std::string& extendsInfo, int progress, const std::string& roomId, int64_t score,
                    const std::string& tag, JoinActivityCallback callback);
  void JoinActivity(const std::string& activityId, int64_t endTime, const std::string& extendsInfo, int progress,
                    const std::string& roomId, JoinActivityCallback callback);
  void JoinActivity(const std::string& activityId, int weight, int64_t endTime, const std::string& extendsInfo,
                    int progress, const std::string& roomId, JoinActivityCallback callback);
  void JoinActivity(int active, const std::string& activityId, int weight, int64_t endTime,
                    const std::string& extendsInfo, int progress, const std::string& roomId,
                    JoinActivityCallback callback);
  void JoinActivity(const std::string& userId, const std::string& activityId, int64_t endTime,
                    const std::string& extendsInfo, int progress, const std::string& roomId,
                    JoinActivityCallback callback);
  void FetchActivityRoom(const std::string& activityId, const std::string& roomId, FetchActivityRoomCallback callback);
  void FetchActivityHistoryTop(const std::string& activityId, FetchActivityHistoryTopCallback callback);

 private:
  RankingTransport transport_;
  RankingUrls urls_;
};

}  // namespace larder::ranking

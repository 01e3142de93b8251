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
#include "ranking/client/qv_r_url_config.h"
#include "ranking/client/qv_r_web_request_mgr.h"
#include "ranking/client/ranking_results.h"

namespace larder::ranking {

class QvRaninSDK {
 public:
  static QvRaninSDK& Of(engine::World& world);

  void Init(std::string bundleId, std::string userId, std::string userGeo);
  void setBundleId(std::string bundleId) { transport_.setBundleId(std::move(bundleId)); }
  void setUserId(std::string userId) { transport_.setUserId(std::move(userId)); }
  void setUserGeo(std::string userGeo) { transport_.setUserGeo(std::move(userGeo)); }
  void setTaskHost(engine::Component* host) { transport_.setTaskHost(host); }
  void SetUrls(QvRURLConfig urls) { urls_ = std::move(urls); }
  const QvRURLConfig& Urls() const { return urls_; }
  QvRWebRequestMgr& Transport() { return transport_; }

  // Places `start` (a negative one reads as 0) to `end`, of one leaderboard in the stored region.
  void FetchRanking(const std::string& rankingId, int start, int end, onFetchRankingCallback callback);
  // With the stored default user id.
  void CommitRankingScore(const std::string& rankingId, const std::vector<int>& scores, const std::string& extendsInfo,
                          onBoolCallback callback);
  // An empty `userId` falls back to the stored default.
  void CommitRankingScore(const std::string& userId, const std::string& rankingId, const std::vector<int>& scores,
                          const std::string& extendsInfo, onBoolCallback callback);

  void FetchActivity(const std::string& activityId, onFetchActivityCallback callback);
  // The full form; the shorter ones below fill in the rest (no user id: the stored one; active 0; weight 1;
  // score = progress; no tag).
  void JoinActivity(const std::string& userId, int active, const std::string& activityId, int weight, int64_t endTime,
                    const std::string& extendsInfo, int progress, const std::string& roomId, int64_t score,
                    const std::string& tag, onJoinActivityCallback callback);
  void JoinActivity(const std::string& activityId, int64_t endTime, const std::string& extendsInfo, int progress,
                    const std::string& roomId, onJoinActivityCallback callback);
  void JoinActivity(const std::string& activityId, int weight, int64_t endTime, const std::string& extendsInfo,
                    int progress, const std::string& roomId, onJoinActivityCallback callback);
  void JoinActivity(int active, const std::string& activityId, int weight, int64_t endTime,
                    const std::string& extendsInfo, int progress, const std::string& roomId,
                    onJoinActivityCallback callback);
  void JoinActivity(const std::string& userId, const std::string& activityId, int64_t endTime,
                    const std::string& extendsInfo, int progress, const std::string& roomId,
                    onJoinActivityCallback callback);
  void FetchActivityRoom(const std::string& activityId, const std::string& roomId,
                         onFetchActivityRoomCallback callback);
  void FetchActivityHistoryTop(const std::string& activityId, onFetchActivityHistoryTopCallback callback);

 private:
  QvRWebRequestMgr transport_;
  QvRURLConfig urls_;
};

}  // namespace larder::ranking

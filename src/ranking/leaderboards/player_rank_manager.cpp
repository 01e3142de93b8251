/*
 * Connects the game to the ranking client. InstallLeaderboards writes the settings into the
 * manager's fields, and OnStart later hands them to the client, so they must be in place before
 * the manager starts. Score submissions are static and find the manager through Ins, while list
 * fetches are called on the manager itself.
 */
#include "ranking/leaderboards/player_rank_manager.h"

#include "engine/log.h"
#include "engine/node.h"
#include "engine/world.h"
#include "ranking/client/qv_ranin_sdk.h"
#include "ranking/leaderboards/leaderboard_links.h"
#include "ranking/leaderboards/user_info.h"

namespace larder::ranking {

using engine::Log;

void PlayerRankManager::OnStart() {
  // Claimed before the isRun test, so Ins can be found, and its deviceId read, with the service
  // off as well.
  ClaimIns(*this, SingletonRule::FirstWins);
  if (!isRun) return;
  QvRaninSDK& client = QvRaninSDK::Of(GetWorld());
  client.setTaskHost(this);
  client.SetUrls(urls);
  client.Init(packgameName, deviceId, std::string(KEY_WORLDWIDE));
}

void PlayerRankManager::AddLevelScore(int lv) { CommitRanking(KEY_LEVEL_LIST, lv); }

void PlayerRankManager::AddTotalStar(int totalStar) { CommitRanking(KEY_STAR_LIST, totalStar); }

void PlayerRankManager::CommitRanking(std::string_view rankListId, int rankValue) {
  PlayerRankManager* self = Ins();
  if (!self) return;
  const LeaderboardLinks& links = LeaderboardLinks::Of(self->GetWorld());
  // Name and icon are read from the links at each submission, so a changed profile goes out with
  // the next score.
  const UserInfo profile{.name = links.UserName(), .icon = links.UserAvatarName(), .val = rankValue};
  QvRaninSDK::Of(self->GetWorld())
      .CommitRankingScore(self->deviceId, std::string(rankListId), {rankValue}, profile.ToJson(),
                          [](bool ok, int code, const std::string& message) {
                            if (ok) {
                              Log::Info("提交固定榜分值信息成功{} code:{}", message, code);
                            } else {
                              Log::Warning("提交固定榜分值信息失败 : {} code:{}", message, code);
                            }
                          });
}

void PlayerRankManager::UpdateList(std::string_view rankListId, ListAction onComplete) {
  if (!onComplete) return;
  if (!isRun) {
    // Answers before UpdateList returns, so a caller must have its own state ready before calling.
    onComplete({});
    return;
  }
  QvRaninSDK::Of(GetWorld())
      .FetchRanking(std::string(rankListId), kFirstPlace, kLastPlace,
                    [onComplete = std::move(onComplete)](bool ok, int /*code*/, const std::string& /*message*/,
                                                         const std::optional<std::vector<QvRankingInfo>>& list) {
                      // A failed call, a missing list and an empty one all end as the same empty
                      // list; the receiver cannot tell them apart.
                      if (ok && list && !list->empty()) {
                        onComplete(*list);
                      } else {
                        onComplete({});
                      }
                    });
}

PlayerRankManager& InstallLeaderboards(engine::World& world, const LeaderboardSettings& settings) {
  engine::Node& node = world.PersistentRoot().AddChild("PlayerRankManager");
  auto& manager = node.Add<PlayerRankManager>();
  manager.packgameName = settings.bundleId;
  manager.deviceId = settings.deviceId;
  // The address alone decides whether the service runs; without one, urls keeps its defaults and
  // OnStart stops before touching the client.
  manager.isRun = !settings.serviceUrl.empty();
  if (manager.isRun) {
    manager.urls = QvRURLConfig::ForService(settings.serviceUrl);
    // The sample scene shares the client and reaches the same service.
    QvRaninSDK::Of(world).SetUrls(manager.urls);
  }
  return manager;
}

}  // namespace larder::ranking

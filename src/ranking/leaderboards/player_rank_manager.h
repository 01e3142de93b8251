// The game's only user of the ranking client: it sets the client up, submits the player's level and star total
// to the two world leaderboards when the level flow and the star record report them, and fetches places 0 to 99
// of a list for the leaderboard dialog. A persistent manager made by InstallLeaderboards; the first one to reach
// its first frame is Ins. With isRun off (no service address) it sets nothing up, so nothing is ever sent.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "framework/core/singleton.h"
#include "ranking/client/qv_r_url_config.h"
#include "ranking/client/ranking_results.h"

namespace larder::ranking {

// Where the leaderboards come from; app/ fills it from the game's options and data folder.
struct LeaderboardSettings {
  // The service's address (--ranking-url); empty leaves the leaderboards off.
  std::string serviceUrl;
  // The per-install id every entry of this player is filed under.
  std::string deviceId;
  // The game's bundle id: the service files the game's boards under it and the scrambling is keyed by it.
  std::string bundleId = "larder.game";
};

class PlayerRankManager : public engine::Component, public Singleton<PlayerRankManager> {
 public:
  static constexpr std::string_view KEY_LEVEL_LIST = "levellist";
  static constexpr std::string_view KEY_STAR_LIST = "starlist";
  static constexpr std::string_view KEY_WORLDWIDE = "global";
  static constexpr int kFirstPlace = 0;
  static constexpr int kLastPlace = 99;

  using ListAction = std::function<void(const std::vector<QvRankingInfo>& list)>;

  std::string packgameName = LeaderboardSettings().bundleId;
  bool isRun = false;
  std::string deviceId;
  QvRURLConfig urls;

  // The level number held after a win (one more than the won level after an ordinary level).
  static void AddLevelScore(int lv);
  // The new star total after every gain.
  static void AddTotalStar(int totalStar);
  // Both submissions: one score with the player's profile; the outcome is only logged.
  static void CommitRanking(std::string_view rankListId, int rankValue);

  // `onComplete` always receives a list, empty when the service is off, failed or has no entry.
  void UpdateLevelRank(ListAction onComplete) { UpdateList(KEY_LEVEL_LIST, std::move(onComplete)); }
  void UpdateStarRank(ListAction onComplete) { UpdateList(KEY_STAR_LIST, std::move(onComplete)); }
  void UpdateList(std::string_view rankListId, ListAction onComplete);

 protected:
  void OnStart() override;
  void OnDestroy() override { ReleaseIns(*this); }
};

// Makes the persistent manager; the caller does this once, before the first scene.
PlayerRankManager& InstallLeaderboards(engine::World& world, const LeaderboardSettings& settings);

}  // namespace larder::ranking

/*
 * Connects the leaderboards to the player's records in two directions. The leaderboard side pulls
 * names, avatars, level and stars through callbacks that look up RecordMgr at each call, while
 * star totals and won levels are pushed out through a port and a listener node.
 * ConnectLeaderboards fills the world's links, and AddRankingLevelEvents adds the listener
 * separately.
 */
#include "app/ranking_wiring.h"

#include <memory>

#include "data/config/level/lv_config.h"
#include "data/ports.h"
#include "data/records/record_mgr.h"
#include "framework/core/world_slot.h"
#include "framework/extensions/common_extensions.h"
#include "gameplay/level/game_running_data.h"
#include "gameplay/level/global_events.h"
#include "ranking/leaderboards/leaderboard_links.h"
#include "ranking/leaderboards/player_rank_manager.h"
#include "ranking/leaderboards/score_ports.h"
#include "ui/settings/avatar_set.h"

namespace larder {
namespace {

// A won level submits the level the player now stands at, when its row is one of the numbered levels (a
// challenge level's row carries a number in lvNum and is not submitted).
class RankingLevelEvents final : public GlobalEventAdapter {
 public:
  // The level name is read when the event arrives, so the records must have moved on by then;
  // otherwise the level just won would be submitted.
  void OnGameWinEvent() override {
    GameRunningData* running = GameRunningData::Ins();
    RecordMgr* records = RecordMgr::Ins();
    if (!running || !running->lvConfig || !records) return;
    if (CommonExtensions::GetIntNumber(running->lvConfig->lvNum) != 0) return;
    ranking::PlayerRankManager::AddLevelScore(records->levelRecords->GetCurrentLevelName());
  }
};

struct RankingConnections {
  std::shared_ptr<RankingPort> stars;
};

}  // namespace

void ConnectLeaderboards(engine::World& world) {
  auto& keep = WorldSlot<RankingConnections>::Of(world);
  // The world's slot keeps a share of the port, which a local would give up on return.
  keep.stars = ranking::ConnectPort<ranking::StarTotalPort<RankingPort>>(DataPorts().ranking);

  auto& links = ranking::LeaderboardLinks::Of(world);
  links.userName = [](const std::string& defName) {
    RecordMgr* records = RecordMgr::Ins();
    return records ? records->GetUserName(defName) : defName;
  };
  links.userAvatarName = [](const std::string& defName) {
    RecordMgr* records = RecordMgr::Ins();
    return records ? records->GetUserAvatarName(defName) : defName;
  };
  links.currentLevelName = [] {
    RecordMgr* records = RecordMgr::Ins();
    return records ? records->levelRecords->GetCurrentLevelName() : 1;
  };
  links.totalStars = [] {
    RecordMgr* records = RecordMgr::Ins();
    return records ? records->starRecords->totalStarCount : 0;
  };
  links.randomUser = [&world] {
    const auto& avatars = AvatarSprites();
    // Indexing relies on Range leaving out its upper bound: 5 avatars give 0 to 4. An empty list
    // skips the draw and yields an empty name.
    std::string avatar =
        avatars.empty() ? std::string() : avatars[world.Rng().Range(0, static_cast<int>(avatars.size()))];
    return std::pair<std::string, std::string>(RecordMgr::GiveAName(world.Rng()), std::move(avatar));
  };
  links.onProfileChanged = [](const engine::Component& owner, std::function<void()> action) {
    // Without a RecordMgr the action is dropped, and nothing here subscribes it later.
    if (RecordMgr* records = RecordMgr::Ins())
      records->GetOnUserDataUpdateEvent().AddListener(owner, std::move(action));
  };
}

void AddRankingLevelEvents(engine::Node& globalEvents) {
  globalEvents.AddChild("RankingLevelEvents").Add<RankingLevelEvents>();
}

}  // namespace larder

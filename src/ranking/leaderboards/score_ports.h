// The leaderboards' side of the calls that earlier folders make through their own ports: the star record's
// "new star total" and the level flow's "level reached after a win". Each adapter derives from the port as the
// earlier folder declares it (any interface with that one virtual method), so this folder needs none of their
// headers; app/ makes one, hands the folder a weak handle and keeps the adapter alive:
//
//   keep.push_back(ranking::ConnectPort<ranking::StarTotalPort<data::RankingPort>>(data::DataPorts().ranking));
#pragma once

#include <memory>

#include "ranking/leaderboards/player_rank_manager.h"

namespace larder::ranking {

template <class Port>
class StarTotalPort final : public Port {
 public:
  void AddTotalStar(int totalStar) override { PlayerRankManager::AddTotalStar(totalStar); }
};

template <class Port>
class LevelScorePort final : public Port {
 public:
  void AddLevelScore(int lv) override { PlayerRankManager::AddLevelScore(lv); }
};

// Makes the adapter, points the earlier folder's handle at it and returns it for the caller to keep.
template <class Adapter, class Port>
std::shared_ptr<Adapter> ConnectPort(std::weak_ptr<Port>& handle) {
  auto adapter = std::make_shared<Adapter>();
  handle = adapter;
  return adapter;
}

}  // namespace larder::ranking

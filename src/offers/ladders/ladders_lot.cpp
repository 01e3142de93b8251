// The king's treasure, the star exchange and the daily challenge: their home logics and icons, their dialogs,
// the daily challenge's level events, and what the win screen asks of them before it sends the player on.
#include "level_ui/dialogs/ports.h"
#include "offers/ladders/daily_task_events.h"
#include "offers/ladders/daily_tasks.h"
#include "offers/ladders/king_treasure.h"
#include "offers/ladders/star_exchange.h"
#include "offers/offer_lot.h"

namespace larder {

OfferLot LaddersLot() {
  OfferLot lot;
  lot.connect = [](engine::World& world) {
    auto& calls = LevelFlowLinks::Of(world).homeCalls;
    // Other activities may call the player home too; every one is asked, so each can start its run.
    calls = [before = calls] {
      const bool earlier = before && before();
      const bool exchange = StarExchangeCallsHome();
      const bool king = KingTreasureCallsHome();
      return earlier || exchange || king;
    };
  };
  lot.addToHome = [](engine::Node& homeRoot) {
    AddDailyTasksToHome(homeRoot);
    AddKingTreasureToHome(homeRoot);
    AddStarExchangeToHome(homeRoot);
  };
  lot.addLevelEvents = [](engine::Node& globalEvents) {
    globalEvents.AddChild("DailyTaskEventAdapter").Add<DailyTaskEventAdapter>();
  };
  lot.homeDialogs = [] {
    std::vector<DialogTemplate> list = KingTreasureDialogs();
    for (DialogTemplate& t : StarExchangeDialogs()) list.push_back(std::move(t));
    for (DialogTemplate& t : DailyTasksDialogs()) list.push_back(std::move(t));
    return list;
  };
  return lot;
}

}  // namespace larder

// The daily challenge's part in the running game: every star gained, item collected or spent and rewarded video
// watched is counted into the day's goals, a challenge level's win claims the goal it was played for and its
// loss ends the day, and a goal waiting to be claimed calls the player home after a win. Sits on its own object
// under the persistent hub of level events.
#pragma once

#include "gameplay/level/global_events.h"

namespace larder {

struct ItemPack;

class DailyTaskEventAdapter : public GlobalEventAdapter {
 public:
  bool debugLog = true;

  void OnNewStarAction(int newStar);
  void OnGetOnCollectEvent(const ItemPack& itemPack);
  void OnGetOnCostEvent(const ItemPack& itemPack);
  void OnShowAD();
  void OnGameWinEvent() override;
  void OnGameLostEvent() override;
  bool NeedBackToMainScene() override;

 protected:
  void OnStart() override;
};

}  // namespace larder

// The flower pass in a level: while the flower house runs, each cleared good may drop one water drop (dealt from
// a bag of the configured rate kept on the level's water-drop task), counted on that task for the HUD. Sits on
// its own object under the persistent hub of level events.
#pragma once

#include "gameplay/level/global_events.h"

namespace larder {

class FlowerPassEventAdapter : public GlobalEventAdapter {
 public:
  bool debugLog = true;
  // Drops gained in the running level.
  int addValue = 0;

  void OnGameStartEvent() override;
  void OnCollectItem();

 protected:
  void OnStart() override;
};

}  // namespace larder

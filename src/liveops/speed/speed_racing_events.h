// The speed race in a level: each cleared group of three may count as a piece of the running step (dealt from
// the step's bag), the rivals move on by time when the level ends, and a complete step asks to go home, where
// its settlement waits. Sits on its own object under the level's event hub.
#pragma once

#include "gameplay/level/global_events.h"

namespace larder {

class SpeedRacingEventAdapter : public GlobalEventAdapter {
 public:
  int addValue = 0;

  void OnGameStartEvent() override;
  void OnGameWinEvent() override { MoveRivals(); }
  void OnGameLostEvent() override { MoveRivals(); }
  bool NeedBackToMainScene() override;
  void OnCollectItem();

 protected:
  void OnStart() override;

 private:
  void MoveRivals();
};

}  // namespace larder

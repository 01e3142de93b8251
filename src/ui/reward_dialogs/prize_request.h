// What one open of a reward dialog asks for: its rewards, its options and the action its caller runs when it is
// claimed. Each request travels with its own open, so a second reward opened while the first still shows waits
// behind it with its own action instead of overwriting the first's. The state is shared with the callbacks that
// outlive the dialog (a video that completes after the dialog has gone), and `done` makes the claim, the video
// and the caller's action happen once.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/config/rows/tol.h"

namespace larder {

struct PrizeRequest {
  std::vector<Tol> tols;
  std::function<void()> onClose;
  bool showAdButton = false;
  bool isPassDialog = false;
  bool hasExtraTol = false;
  std::string eventPage;
  std::string showButtonEvent;
  // The caller has granted the rewards already: the claim adds nothing and a video adds them once more.
  bool granted = false;
  bool done = false;
  bool videoAsked = false;
};

using PrizeRequestPtr = std::shared_ptr<PrizeRequest>;

// Adds the rewards to the player's items; logs when there are no records to add them to.
void GrantRewards(const std::vector<Tol>& tols);

}  // namespace larder

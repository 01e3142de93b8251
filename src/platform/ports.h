// What the ads and the purchase flow need of later folders: the developer tools' simulation dialog, which the
// editor road opens in place of a video or a store purchase, and the level's drag controller, told when the
// consent question is settled. app/ fills these per World; one left unset behaves as an absent manager (the
// editor road then falls back to the device road, so videos and purchases still work).
#pragma once

#include <functional>
#include <string>

#include "engine/world.h"

namespace larder {

// One simulated video or purchase: its own title, placement and actions, kept by the dialog that shows it.
struct SimulationRequest {
  enum class Kind { Video, Purchase };
  Kind kind = Kind::Video;
  std::string title;
  std::string placement;  // videos only
  std::function<void()> OnFinishAction;
  std::function<void()> OnCancelAction;
};

struct PlatformLinks {
  std::function<void(SimulationRequest request)> openSimulation;
  // Calls the level drag controller's consent handler; false when no level is loaded.
  std::function<bool()> consentDialogDismissed;

  static PlatformLinks& Of(engine::World& world);
};

}  // namespace larder

/*
 * Fills the shared fields of a payload from the links just before sending, overwriting earlier
 * values.
 */
#include "analytics/events/base_ovk_pro.h"

namespace larder {

void BaseOvkPro::UpdateBaseParams(const AnalyticsLinks& links, bool isDebug) {
  level_id = links.LevelNumber();
  current_energy = links.Lives();
  current_coin = links.Coins();
  current_star = links.TotalStars();
  isdebug = isDebug ? 1 : 0;
}

}  // namespace larder

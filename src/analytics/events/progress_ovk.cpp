/*
 * Builds behaviour events from their arguments and fills level events from the links.
 */
#include "analytics/events/progress_ovk.h"

namespace larder {

GameBehaviorOvk GameBehaviorOvk::Create(std::string_view type, std::string_view behavior, int rank) {
  GameBehaviorOvk event;
  event.bh_type = std::string(type);
  event.behavior = std::string(behavior);
  // A rank of 0 or -1 leaves expand_01 at 0, which is still written out.
  if (rank > 0) event.expand_01 = rank;
  return event;
}

void LevelEnterOvk::OnBeforeTrack(const AnalyticsLinks& links) {
  level_ls = links.LevelLs();
  enter_cnt = links.EnterCount();
}

void LevelResultOvk::OnBeforeTrack(const AnalyticsLinks& links) {
  level_ls = links.LevelLs();
  enter_cnt = links.EnterCount();
}

}  // namespace larder

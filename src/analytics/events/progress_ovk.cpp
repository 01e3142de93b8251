#include "analytics/events/progress_ovk.h"

namespace larder {

GameBehaviorOvk& GameBehaviorOvk::Make(std::string_view type, std::string_view what) {
  bh_type = std::string(type);
  behavior = std::string(what);
  return *this;
}

GameBehaviorOvk& GameBehaviorOvk::CreateIslandTreasure(std::string_view behavior) {
  return Make("island_treasure", behavior);
}

GameBehaviorOvk& GameBehaviorOvk::CreateStarRich(std::string_view behavior, int rank) {
  if (rank > 0) expand_01 = rank;
  return Make("star_challenge", behavior);
}

GameBehaviorOvk& GameBehaviorOvk::CreateDailyChallenge(std::string_view behavior) {
  return Make("daily_challenge", behavior);
}

GameBehaviorOvk& GameBehaviorOvk::CreaterRacing(std::string_view behavior) { return Make("racing", behavior); }

void LevelEnterOvk::OnBeforeTrack(const AnalyticsLinks& links) {
  level_ls = links.LevelLs();
  enter_cnt = links.EnterCount();
}

void LevelResultOvk::OnBeforeTrack(const AnalyticsLinks& links) {
  level_ls = links.LevelLs();
  enter_cnt = links.EnterCount();
}

}  // namespace larder

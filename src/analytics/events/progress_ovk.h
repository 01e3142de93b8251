// The payloads of play and progress: wheels and passes, activity behaviour, the level events, the world
// ranking and the decoration upgrades.
#pragma once

#include <string>
#include <string_view>

#include "analytics/events/base_ovk_pro.h"

namespace larder {

// "star_collect": a star wheel paid out.
class StarCollectOvk : public BaseOvkPro {
 public:
  int round_num = 0;
  int reward_lv = 0;
  std::string ToString() const override { return "star_collect"; }
};
BOOST_DESCRIBE_STRUCT(StarCollectOvk, (BaseOvkPro), (round_num, reward_lv))

// "collection_challenge": a collection wheel paid out.
class CollectionChallengeOvk : public BaseOvkPro {
 public:
  int round_num = 0;
  int reward_lv = 0;
  std::string ToString() const override { return "collection_challenge"; }
};
BOOST_DESCRIBE_STRUCT(CollectionChallengeOvk, (BaseOvkPro), (round_num, reward_lv))

// "seasonpass_reward_claim": a royal-pass reward taken.
class SeasonpassRewardClaimOvk : public BaseOvkPro {
 public:
  static constexpr std::string_view free = "free";
  static constexpr std::string_view seasonpass = "seasonpass";

  int round_num = 0;
  int reward_lv = 0;
  std::string pass_type;
  std::string ToString() const override { return "seasonpass_reward_claim"; }
};
BOOST_DESCRIBE_STRUCT(SeasonpassRewardClaimOvk, (BaseOvkPro), (round_num, reward_lv, pass_type))

// "game_behavior": a step of an activity ("racing", "star_challenge", "island_treasure", "daily_challenge").
class GameBehaviorOvk : public BaseOvkPro {
 public:
  std::string bh_type;
  std::string behavior;
  int expand_01 = 0;
  std::string ToString() const override { return "game_behavior"; }

  // The rank goes into expand_01 only when it is above 0.
  static GameBehaviorOvk Create(std::string_view type, std::string_view behavior, int rank = 0);
  // The same for each race's type; each fills this event and returns it.
  GameBehaviorOvk& CreateIslandTreasure(std::string_view behavior) {
    return *this = Create("island_treasure", behavior);
  }
  GameBehaviorOvk& CreateStarRich(std::string_view behavior, int rank) {
    return *this = Create("star_challenge", behavior, rank);
  }
  GameBehaviorOvk& CreateDailyChallenge(std::string_view behavior) {
    return *this = Create("daily_challenge", behavior);
  }
  GameBehaviorOvk& CreaterRacing(std::string_view behavior) { return *this = Create("racing", behavior); }
};
BOOST_DESCRIBE_STRUCT(GameBehaviorOvk, (BaseOvkPro), (bh_type, behavior, expand_01))

// "game_pass": the flower pass.
class GamePassOvk : public BaseOvkPro {
 public:
  std::string pass_type = "flower";
  int reward_id = 0;
  int is_unlock_goldreward = 0;
  std::string behavior;
  std::string ToString() const override { return "game_pass"; }
};
BOOST_DESCRIBE_STRUCT(GamePassOvk, (BaseOvkPro), (pass_type, reward_id, is_unlock_goldreward, behavior))

// "petalrally": the flower house.
class PetalrallyOvk : public BaseOvkPro {
 public:
  std::string flower_id;
  std::string behavior;
  int number = 0;
  std::string ToString() const override { return "petalrally"; }
};
BOOST_DESCRIBE_STRUCT(PetalrallyOvk, (BaseOvkPro), (flower_id, behavior, number))

// "level_enter": filled before sending with the difficulty step and the win count of the last level won.
class LevelEnterOvk : public BaseOvkPro {
 public:
  std::string winning_streak_status;
  int level_ls = 0;
  int enter_cnt = 0;
  std::string ToString() const override { return "level_enter"; }
  void OnBeforeTrack(const AnalyticsLinks& links) override;
};
BOOST_DESCRIBE_STRUCT(LevelEnterOvk, (BaseOvkPro), (winning_streak_status, level_ls, enter_cnt))

// "level_result": filled as "level_enter".
class LevelResultOvk : public BaseOvkPro {
 public:
  static constexpr std::string_view success = "success";
  static constexpr std::string_view failed = "failed";
  static constexpr std::string_view revive_success = "revive_success";
  static constexpr std::string_view revive_failed = "revive_failed";

  std::string level_result;
  int level_ls = 0;
  int enter_cnt = 0;
  std::string ToString() const override { return "level_result"; }
  void OnBeforeTrack(const AnalyticsLinks& links) override;
};
BOOST_DESCRIBE_STRUCT(LevelResultOvk, (BaseOvkPro), (level_result, level_ls, enter_cnt))

// "ranking_list": a world list was shown ("leve" for levels, "score" for stars).
class RankingListOvk : public BaseOvkPro {
 public:
  std::string list_type;
  int rank = 0;
  std::string ToString() const override { return "ranking_list"; }
};
BOOST_DESCRIBE_STRUCT(RankingListOvk, (BaseOvkPro), (list_type, rank))

// "scene_upgrade": a theme or sub-element upgrade begins.
class RoleThemeOvk : public BaseOvkPro {
 public:
  std::string role_id;
  std::string scene_id;
  std::string ele_id;
  int ele_level = 0;
  int star_number = 0;
  std::string ToString() const override { return "scene_upgrade"; }
};
BOOST_DESCRIBE_STRUCT(RoleThemeOvk, (BaseOvkPro), (role_id, scene_id, ele_id, ele_level, star_number))

}  // namespace larder

// The payloads of gains and spends of coins, boosters and stars, which the inventory sends itself. The source
// names are the tags that granting and spending code leaves before it grants or spends.
#pragma once

#include <string>
#include <string_view>

#include "analytics/events/base_ovk_pro.h"

namespace larder {

// The sources of coin and booster gains that both gain events name alike.
struct GainSources {
  static constexpr std::string_view star_collect = "star_collect";
  static constexpr std::string_view pass_reward = "pass_reward";
  static constexpr std::string_view collection_challenge = "collection_challenge";
  static constexpr std::string_view victory_chest = "victory_chest";
  static constexpr std::string_view purchase = "purchase";
  static constexpr std::string_view LightningChallenge = "lightning_challenge";
  static constexpr std::string_view blitz_get = "blitz_get";
  static constexpr std::string_view king_treasure = "king_treasure";
  static constexpr std::string_view star_collection = "star_collection";
};

// "coin_get": sent only with a source.
class CoinGetOvk : public BaseOvkPro, public GainSources {
 public:
  static constexpr std::string_view rank_week_double = "rank_week_double";

  std::string res_source;
  int number = 0;
  int last_amount = 0;

  std::string ToString() const override { return "coin_get"; }
  bool CheckTrackParams() const override { return !res_source.empty(); }
};
BOOST_DESCRIBE_STRUCT(CoinGetOvk, (BaseOvkPro), (res_source, number, last_amount))

// "coin_use": an empty source takes the sticky coin-spend source; sent only with one.
class CoinUseOvk : public BaseOvkPro {
 public:
  static constexpr std::string_view prop_get = "prop_get";
  static constexpr std::string_view revive = "revive";
  static constexpr std::string_view energe_get = "energe_get";

  std::string res_source;
  int number = 0;
  int last_amount = 0;

  std::string ToString() const override { return "coin_use"; }
  void OnBeforeTrack(const AnalyticsLinks& links) override;
  bool CheckTrackParams() const override { return !res_source.empty(); }
};
BOOST_DESCRIBE_STRUCT(CoinUseOvk, (BaseOvkPro), (res_source, number, last_amount))

// "prop_get": an empty source takes the sticky prop-gain source; sent only with one.
class PropGetOvk : public BaseOvkPro, public GainSources {
 public:
  static constexpr std::string_view coin_get = "coin_get";
  static constexpr std::string_view ads_get = "ads_get";

  std::string res_type;
  std::string res_source;
  int number = 0;
  int last_amount = 0;

  std::string ToString() const override { return "prop_get"; }
  void OnBeforeTrack(const AnalyticsLinks& links) override;
  bool CheckTrackParams() const override { return !res_source.empty(); }
};
BOOST_DESCRIBE_STRUCT(PropGetOvk, (BaseOvkPro), (res_type, res_source, number, last_amount))

// "prop_use": always sent.
class PropUseOvk : public BaseOvkPro {
 public:
  std::string res_type;
  std::string res_source = "level_use";
  int number = 0;
  int last_amount = 0;

  std::string ToString() const override { return "prop_use"; }
};
BOOST_DESCRIBE_STRUCT(PropUseOvk, (BaseOvkPro), (res_type, res_source, number, last_amount))

// "star_get": always sent.
class StarGetOvk : public BaseOvkPro {
 public:
  std::string res_source = "game_win";
  int number = 0;

  std::string ToString() const override { return "star_get"; }
};
BOOST_DESCRIBE_STRUCT(StarGetOvk, (BaseOvkPro), (res_source, number))

}  // namespace larder

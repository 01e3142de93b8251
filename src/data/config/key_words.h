// The item ids that every folder shares: coins, lives, the boosters, no-ads, the pass item, the extra-life item,
// the no-banner items, the two ids the daily goals count that no inventory holds, and the flower house's tools.
// Ids that begin with "tolP" are item boxes of the "tolPack" table.
#pragma once

#include <string_view>

namespace larder {

struct KeyWords {
  static constexpr std::string_view Tool_Gold = "tol_01";
  static constexpr std::string_view Tool_Life = "tol_02";
  static constexpr std::string_view Item_Destory4 = "tol_03";
  static constexpr std::string_view Item_Time60 = "tol_04";
  static constexpr std::string_view Item_StarX2 = "tol_05";
  static constexpr std::string_view Item_Search = "tol_06";
  static constexpr std::string_view Item_Change = "tol_07";
  static constexpr std::string_view Item_Frozen = "tol_08";
  static constexpr std::string_view Item_Refresh = "tol_09";
  static constexpr std::string_view Tool_NoAD = "tol_10";
  static constexpr std::string_view NoADKey = Tool_NoAD;
  static constexpr std::string_view Tool_Pass = "tol_11";
  static constexpr std::string_view Tool_Life_Max = "tol_12";
  static constexpr std::string_view Tol_No_Banner_Interstitial = "tol_banner";
  static constexpr std::string_view Tol_No_Banner_Interstitial_7D = "tol_banner_7d";
  static constexpr std::string_view ItemBox = "tolP";
  // Not held in the inventory: the stars a level wins and a rewarded video watched, as the daily goals count them.
  static constexpr std::string_view Tool_Star = "tol_star";
  static constexpr std::string_view Tool_AD = "tol_ad";
  // The flower house's watering can and fertilizer, and the flower pass's water drops.
  static constexpr std::string_view ZH_Bottle = "ZH07";
  static constexpr std::string_view ZH_Fertilizer = "ZH08";
  static constexpr std::string_view ZH_WaterDrop = "WaterDrop";
};

}  // namespace larder

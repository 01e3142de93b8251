// ResJson reads one resource string of the tables: a kind prefix and an amount ("C_100" cash, "T2_3" tickets,
// "$0.99" a price, "shop_a*shop_b" shop rows). It answers the kind, the amount as text, integer and float, and
// the shop ids; the amount and shop caches fill on first use.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <boost/describe.hpp>

namespace data {

enum class ResType {
  None = 0,
  Cashs = 1,
  Diamonds = 2,
  Praises = 3,
  Power = 4,
  BoxTicket1 = 5,
  BoxTicket2 = 6,
  BoxTicket3 = 7,
  OnLineCash = 8,
  ShopId = 9,
  Free = 10,
  AD = 11,
  USD = 12
};
BOOST_DESCRIBE_ENUM(ResType, None, Cashs, Diamonds, Praises, Power, BoxTicket1, BoxTicket2, BoxTicket3, OnLineCash,
                    ShopId, Free, AD, USD)

class ResJson {
 public:
  std::string srcJson;
  float intScale = 1;

  static ResJson GenResJson(std::string_view datastr);
  // Stores the string; an empty one is refused and logged.
  void Init(std::string_view datastr);
  // Logs and answers true when there is no string.
  bool CheckNull() const;

  bool IsCash() const { return Starts("C_"); }
  bool IsOnlineCash() const { return Starts("OC_"); }
  bool IsDiamond() const { return Starts("D_"); }
  bool IsPraise() const { return Starts("Praise_"); }
  bool IsPower() const { return Starts("P_"); }
  bool IsTicket1() const { return Starts("T1_"); }
  bool IsTicket2() const { return Starts("T2_"); }
  bool IsTicket3() const { return Starts("T3_"); }
  bool IsTicket() const { return IsTicket1() || IsTicket2() || IsTicket3(); }
  bool IsShopId() const { return Starts("shop"); }
  bool IsFree() const { return Starts("Free_"); }
  bool IsAD() const { return Starts("AD_"); }
  bool IsUsd() const { return Starts("$"); }

  ResType GetResType() const;
  const std::string& GetNumberString() const;
  int GetIntValue() const;
  bool IsInt0() const { return GetIntValue() == 0; }
  // None when the amount text does not read as a number (an entry with two points).
  std::optional<float> GetFloatValue() const;
  // The shop ids of a shop reference; null for any other kind.
  const std::vector<std::string>* GetShopIds() const;

 private:
  bool Starts(std::string_view prefix) const;
  mutable std::optional<std::string> nums_;
  mutable std::vector<std::string> shopids_;
};

BOOST_DESCRIBE_STRUCT(ResJson, (), (srcJson, intScale))

}  // namespace data

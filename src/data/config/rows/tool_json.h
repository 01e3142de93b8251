// ToolJson is one row of the "tool" table: a booster or item with its prices and effect amount. Its operations
// read and change the player's inventory, unlocks, timers and purchase counts through the record manager.
#pragma once

#include "data/config/tables/json_base.h"

namespace larder {

class ToolJson : public JsonBase {
 public:
  static constexpr JsonClassLink kTable{"tool"};
  std::string na;
  std::string lv;  // the level id that introduces the tool
  int gold = 0;    // price of the first purchase
  int max = 0;     // price cap
  int fail = 0;    // price from a failure dialog
  int val = 0;     // effect: seconds, multiplier or extra lives

  int GetNum() const;
  bool IsUnLock() const;
  void Unlock() const;
  bool IsUnlimitUseTime() const;
  std::string GetUnlimitUseTimeStr() const;
  // Spends one, unless unlimited use runs and `checkUnlimit` is set; false when none could be spent.
  bool UseOne(bool checkUnlimit) const;
  void BuyOnce() const;
  int GetPrice() const;
  int GetBuyPrice(int buyCount) const;
  int GetFailPrice() const { return fail; }
  std::string GetOvkEventPage() const;
  std::string Check() const;

  // The first row of the tool table with this id.
  static ToolJson* Find(std::string_view id);
};

BOOST_DESCRIBE_STRUCT(ToolJson, (JsonBase), (na, lv, gold, max, fail, val))

}  // namespace larder

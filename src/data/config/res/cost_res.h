// Two list notations of the resource-string family: CostRes, a cost made of resource strings and id-level pairs
// ("P_2&C_100&box_3"), and CommonAttri, named numeric attributes ("pnum_50%&seat_3").
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/config/res/res_json.h"
#include "data/records/pairs.h"

namespace data {

class CostRes {
 public:
  std::shared_ptr<ResJson> resCost;    // the last "C_", "D_" or "AD_" item
  std::shared_ptr<ResJson> powerCost;  // the last "P_" item
  std::vector<IdLv> idLevels;          // every other item
  std::string srcJson;

  // False at the first item without "_"; the items before it stay applied.
  bool InitData(std::string_view datastr);
  static std::pair<std::string, int> ParseData(std::string_view paramstr);
  void AddIDLevel(std::string_view id, int lv);
};

enum class AttriEnum {
  None = 0,
  OGold = 1,
  PNum = 2,
  GoldCapacity = 3,
  Power = 4,
  Seat = 5,
  PraiseP = 6,
  Efficiency = 7
};

class CommonAttri {
 public:
  float pnum = 0;
  int ogold = 0;
  int mgold = 0;
  int power = 0;
  int seat = 0;
  float praisep = 0;
  int efficiency = 0;
  std::string srcJson;

  void InitData(std::string_view datastr);
  void ParseData(std::string_view paramstr);
  bool CheckData() const;
  std::pair<AttriEnum, float> GetAttTypeAndVal() const;
  bool IsFlowOfPeople() const { return pnum > 0; }
  bool IsOutGold() const { return ogold > 0; }
  bool IsGoldCapacity() const { return mgold > 0; }
  bool IsPower() const { return power > 0; }
  bool IsSeat() const { return seat > 0; }
  bool IsPraisePercent() const { return praisep > 0; }
};

}  // namespace data

// Rewards in memory: a list of item stacks that screens build up and turn into the reward entries that the
// grants and the reward dialogs take. Equal ids are not merged. A plain value.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/config/rows/tol.h"
#include "data/records/economy/res_records.h"

namespace larder {
class TolPackJson;
}  // namespace larder

namespace larder {

class ItemRewards {
 public:
  std::vector<ItemPack> items;

  // Ignored for an empty id or a count of 0 or less.
  void AddItem(std::string_view itemId, int itemCount);
  // Every entry of the pack that has an amount; time-only entries are skipped.
  void AddItem(const TolPackJson& tolPackJson);
  void AddTolPackItem(std::string_view tolPackId);
  // A life stack of n becomes n minutes of unlimited lives; every other stack its count.
  std::vector<Tol> GetTols() const;
  bool HasDatas() const { return !items.empty(); }
};

}  // namespace larder

/*
 * Pack entries go through the same id-and-count gate as single items, and the stored stacks become
 * count or time entries when read.
 */
#include "ui/rewards/item_rewards.h"

#include "data/config/key_words.h"
#include "data/config/rows/tol_pack_json.h"

namespace larder {

void ItemRewards::AddItem(std::string_view itemId, int itemCount) {
  if (itemId.empty() || itemCount <= 0) return;
  items.push_back({std::string(itemId), itemCount});
}

void ItemRewards::AddItem(const TolPackJson& tolPackJson) {
  for (const auto& tol : tolPackJson.tol) AddItem(tol.id, tol.sm);
}

void ItemRewards::AddTolPackItem(std::string_view tolPackId) {
  auto* rows = TolPackJson::GetAllTolPackJsons();
  if (!rows) return;
  for (const auto& row : *rows) {
    // Null rows are skipped, and an id that no row bears adds nothing.
    if (row && row->id == tolPackId) {
      AddItem(*row);
      return;
    }
  }
}

std::vector<Tol> ItemRewards::GetTols() const {
  std::vector<Tol> out;
  for (const auto& pack : items) {
    if (pack.itemId == KeyWords::Tool_Life) {
      // Time is in seconds: a stack of 5 becomes an amount of 1 with a time of 300.
      out.push_back({pack.itemId, 1, pack.itemCount * 60});
    } else {
      out.push_back({pack.itemId, pack.itemCount, 0});
    }
  }
  return out;
}

}  // namespace larder

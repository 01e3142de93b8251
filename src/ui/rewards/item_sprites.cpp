/*
 * Maps item ids to icon names by a linear search over a short list, and holds the game's built-in
 * list. The table check fills a temporary ItemSprites from that list and looks up the ids gathered
 * from the tables, so an item added to the data without a picture is reported by table and row.
 */
#include "ui/rewards/item_sprites.h"

#include <fmt/format.h>

#include "data/config/key_words.h"
#include "data/config/rows/tol_pack_json.h"
#include "data/config/tables/table_manager.h"
#include "data/records/liveops/table_item_ids.h"

namespace larder {

std::string ItemSprites::GetSprite(const std::string& key) const {
  for (const auto& pack : itemSprites) {
    if (pack.itemID == key) return pack.itemSprite;
  }
  return {};
}

// Ids may share a picture, as "star" and "tol_star" do, but a repeated id would be shadowed by its
// first entry.
std::vector<ItemSprites::ItemSpritePack> GameItemSprites() {
  return {
      {"tol_01", "coin"},
      {"tol_02", "heart"},
      {"tol_03", "hammer"},
      {"tol_04", "alarm_clock"},
      {"tol_05", "glowing_star"},
      {"tol_06", "magnifier"},
      {"tol_07", "magic_wand"},
      {"tol_08", "snowflake"},
      {"tol_09", "refresh"},
      {"tol_10", "no_entry"},
      {"tol_11", "ticket"},
      {"tol_12", "sparkling_heart"},
      {"tolP", "gift"},
      {"tol_banner", "shield"},
      {"tol_banner_7d", "shield"},
      {"star", "star"},
      {"tol_star", "star"},
      {"tol_ad", "clapper_board"},
      {"key", "key"},
      {"WaterDrop", "droplet"},
      {"flower", "tulip"},
      {"ZH01", "tulip"},
      {"ZH02", "rose"},
      {"ZH03", "sunflower"},
      {"ZH04", "blossom"},
      {"ZH07", "water_bucket"},
      {"ZH08", "test_tube"},
      {"race_flag", "flag"},
      {"race_cup", "trophy"},
  };
}

std::string CheckTableItemSprites(TableManager& m) {
  ItemSprites sprites;
  sprites.itemSprites = GameItemSprites();
  for (const TableItemId& item : TableItemIds(m)) {
    // A chest shows the one chest picture; an empty id is a row's "nothing".
    if (item.id.empty() || item.id.starts_with(KeyWords::ItemBox)) continue;
    // An absent id and an id with an empty sprite name look the same here, so both are reported.
    if (sprites.GetSprite(item.id).empty()) {
      return fmt::format("table {}, row {}: the item {} has no picture", item.table, item.row, item.id);
    }
  }
  return "";
}

void AddItemSpriteTableChecks() {
  // The flag makes repeated calls harmless: the check is registered once per process.
  static bool added = false;
  if (added) return;
  added = true;
  TableChecks::Add(std::string(TolPackJson::kTable), CheckTableItemSprites);
}

}  // namespace larder

/*
 * Finds packs in the shop table and grants their rewards, whether asked directly or through the
 * grants registered with the store.
 */
#include "offers/flowers/flower_shop_json.h"

#include <cctype>

#include "data/config/tables/table_manager.h"
#include "data/records/offers/offer_rules.h"
#include "engine/log.h"
#include "platform/purchase/pay_logic.h"

namespace larder {

FlowerShopJson* FlowerShopJson::Get(std::string_view id) {
  auto* rows = MainRows<FlowerShopJson>();
  if (!rows) return nullptr;
  for (auto& row : *rows) {
    if (row->id != id) continue;
    for (Tol& t : row->tol) {
      // The row is changed in place, so a second lookup finds no "zh" prefix left and changes
      // nothing.
      if (t.id.starts_with("zh")) {
        for (char& c : t.id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      }
    }
    return row.get();
  }
  return nullptr;
}

bool FlowerShopJson::GrantPack(std::string_view id) {
  FlowerShopJson* row = Get(id);
  if (!row) {
    engine::Log::Error("flowershop has no pack {}; nothing granted", id);
    return false;
  }
  OfferRules::Grant(row->tol, Source);
  return true;
}

void FlowerShopJson::RegisterStoreGrants() {
  PayLogic* pay = PayLogic::Ins();
  auto* rows = MainRows<FlowerShopJson>();
  if (!pay || !rows) return;
  for (const auto& row : *rows) {
    if (row->type != Store || row->skuID.empty()) continue;
    // The callback keeps a copy of the id and looks the row up when it runs.
    pay->RegisterGrant(row->skuID, [id = row->id] { GrantPack(id); });
  }
}

}  // namespace larder

// FlowerShopJson is one pack of the flower shop, a row of the "flowershop" table read as a shop row. A pack is
// bought any number of times and nothing of it is recorded: each completed purchase grants the pack once.
// Rows belong to the table manager and live for the process.
#pragma once

#include <string_view>

#include "data/config/tables/json_base.h"
#include "platform/purchase/shop_json.h"

namespace larder {

class FlowerShopJson : public ShopJson {
 public:
  static constexpr JsonClassLink kTable{"flowershop"};
  static constexpr std::string_view Source = "petalrally";

  // The pack of that id, its flower ids written in capitals ("zh01" reads "ZH01"); null when there is none.
  static FlowerShopJson* Get(std::string_view id);
  // Grants the pack's rewards; false (logged) for an unknown pack.
  static bool GrantPack(std::string_view id);
  // A store completion that arrives without this run's request (a restart during payment) still grants it.
  static void RegisterStoreGrants();
};

BOOST_DESCRIBE_STRUCT(FlowerShopJson, (ShopJson), ())

}  // namespace larder

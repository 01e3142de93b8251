// PurchaseRecords keeps the completed purchases, one entry per key ("ShopJson" and the shop row id, the flower
// pass's product id) with its count and the moment of the last one. The shop limits offers with it.
#pragma once

#include <vector>

#include "data/records/record_base.h"

namespace data {

class PurchaseRecords : public RecordBase {
  LARDER_RECORD(PurchaseRecords)

 public:
  static constexpr std::string_view DF = "yyyy-MM-dd HH:mm:ss";

  struct Purchase {
    Text key;
    Text time;  // null until the first purchase
    int buyCount = 0;
    void AddBuyCount();
    // The moment of the last purchase; none when there was none or it does not read.
    std::optional<engine::LocalTime> GetDateTime() const;
  };

  std::vector<std::shared_ptr<Purchase>> purchases;
  std::shared_ptr<OwnerEvent<>> OnDataUpdateEvent;

  void InitEvents();
  OwnerEvent<>& GetOnDataUpdateEvent();
  std::shared_ptr<Purchase> GetPurchase(std::string_view key, bool autoCreate);
  bool HasKey(std::string_view key);
  bool HasPurchase(std::string_view key);
  std::shared_ptr<Purchase> AddPurchase(std::string_view key);
  void RemovePurchase(std::string_view key);
  void Clear() override;
};

BOOST_DESCRIBE_STRUCT(PurchaseRecords::Purchase, (), (key, time, buyCount))
BOOST_DESCRIBE_STRUCT(PurchaseRecords, (RecordBase), (purchases, OnDataUpdateEvent))

}  // namespace data

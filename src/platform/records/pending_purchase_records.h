// PendingPurchaseRecords remembers, across restarts, the store purchases asked for and not yet settled, and the
// orders already granted. A completion that arrives after the game was closed can then still grant its product,
// and a completion the store repeats grants nothing. The purchase bridge loads and owns it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/records/record_base.h"

namespace larder {

class PendingPurchaseRecords : public RecordBase {
  LARDER_RECORD(PendingPurchaseRecords)

 public:
  // The most recent orders kept; a store repeats a completion soon or not at all.
  static constexpr size_t kMaxOrders = 200;

  std::vector<std::string> pending;
  std::vector<std::string> grantedOrders;

  bool IsPending(std::string_view sku) const;
  void AddPending(std::string_view sku);
  void RemovePending(std::string_view sku);
  bool WasGranted(std::string_view orderId) const;
  void AddGranted(std::string_view orderId);
};

BOOST_DESCRIBE_STRUCT(PendingPurchaseRecords, (RecordBase), (pending, grantedOrders))

}  // namespace larder

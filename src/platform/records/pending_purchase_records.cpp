/*
 * Keeps both lists free of duplicates and saves only when a list has changed.
 */
#include "platform/records/pending_purchase_records.h"

#include <algorithm>

namespace larder {

LARDER_RECORD_IO(PendingPurchaseRecords)

bool PendingPurchaseRecords::IsPending(std::string_view sku) const {
  return std::find(pending.begin(), pending.end(), sku) != pending.end();
}

void PendingPurchaseRecords::AddPending(std::string_view sku) {
  if (IsPending(sku)) return;
  pending.emplace_back(sku);
  Save();
}

void PendingPurchaseRecords::RemovePending(std::string_view sku) {
  if (std::erase(pending, sku) > 0) Save();
}

bool PendingPurchaseRecords::WasGranted(std::string_view orderId) const {
  // An empty order id never counts as granted, so it cannot block a completion.
  return !orderId.empty() && std::find(grantedOrders.begin(), grantedOrders.end(), orderId) != grantedOrders.end();
}

void PendingPurchaseRecords::AddGranted(std::string_view orderId) {
  if (orderId.empty() || WasGranted(orderId)) return;
  grantedOrders.emplace_back(orderId);
  // New orders go to the end, so the front is the oldest: the 201st order pushes out the first.
  if (grantedOrders.size() > kMaxOrders) grantedOrders.erase(grantedOrders.begin());
  Save();
}

}  // namespace larder

/*
 * Looks purchases up by scanning the list for the key and creates entries on demand, so an entry
 * can exist with a count of 0. A purchase runs from AddPurchase into the entry's own AddBuyCount,
 * which stamps the time, raises the count and then saves and raises the event through the
 * RecordMgr's record.
 */
#include "data/records/economy/purchase_records.h"

#include "data/records/record_mgr.h"

namespace data {

LARDER_RECORD_IO(PurchaseRecords)

void PurchaseRecords::InitEvents() {
  if (!OnDataUpdateEvent) OnDataUpdateEvent = std::make_shared<OwnerEvent<>>();
}

OwnerEvent<>& PurchaseRecords::GetOnDataUpdateEvent() {
  InitEvents();
  return *OnDataUpdateEvent;
}

std::shared_ptr<PurchaseRecords::Purchase> PurchaseRecords::GetPurchase(std::string_view key, bool autoCreate) {
  for (auto& p : purchases) {
    if (p && Is(p->key, key)) return p;
  }
  if (!autoCreate) return nullptr;
  auto made = std::make_shared<Purchase>();
  made->key = Text(key);
  purchases.push_back(made);
  return made;
}

bool PurchaseRecords::HasKey(std::string_view key) {
  auto p = GetPurchase(key, false);
  // An entry that GetPurchase only created has a count of 0 and is not yet a key here.
  return p && p->buyCount != 0;
}

bool PurchaseRecords::HasPurchase(std::string_view key) {
  auto p = GetPurchase(key, false);
  return p && p->buyCount > 0;
}

std::shared_ptr<PurchaseRecords::Purchase> PurchaseRecords::AddPurchase(std::string_view key) {
  auto p = GetPurchase(key, true);
  p->AddBuyCount();
  Save();
  return p;
}

void PurchaseRecords::Purchase::AddBuyCount() {
  time = Text(RecordEnv::Now().Format());
  ++buyCount;
  // Without a manager the count still changes in memory and no event is raised; AddPurchase saves
  // its own record afterwards.
  if (auto* mgr = RecordMgr::Ins()) {
    mgr->purchaseRecords->Save();
    Raise(mgr->purchaseRecords->OnDataUpdateEvent);
  }
}

std::optional<engine::LocalTime> PurchaseRecords::Purchase::GetDateTime() const {
  engine::LocalTime moment;
  if (time.IsEmpty() || !engine::LocalTime::Parse(time.Str(), moment)) return std::nullopt;
  return moment;
}

void PurchaseRecords::RemovePurchase(std::string_view key) {
  auto pos = std::find_if(purchases.begin(), purchases.end(), [&](const auto& p) { return p && Is(p->key, key); });
  if (pos == purchases.end()) return;
  purchases.erase(pos);
  Raise(OnDataUpdateEvent);
  Save();
}

void PurchaseRecords::Clear() {
  purchases.clear();
  Save();
}

}  // namespace data

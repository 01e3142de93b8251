/*
 * The list idArr is what the record describes for storage, while the set caches_ answers
 * HasUnlock. Both must change together, and UpdateCaches has to run after the list is loaded.
 */
#include "data/records/economy/unlock_records.h"

namespace larder {

LARDER_RECORD_IO(UnlockRecords)

void UnlockRecords::UpdateCaches() {
  caches_.clear();
  std::vector<Text> kept;
  for (auto& id : idArr) {
    // Insertion succeeds only for the first of equal ids, so a, b, a is kept as a, b.
    if (caches_.insert(id.Str()).second) kept.push_back(std::move(id));
  }
  idArr = std::move(kept);
}

void UnlockRecords::AddUnlock(std::string_view id) {
  if (HasUnlock(id)) return;
  idArr.emplace_back(id);
  caches_.emplace(id);
  // List and set are already updated, so a listener that asks HasUnlock gets true.
  Raise(OnUnLockEvent, std::string(id));
  Save();
}

int UnlockRecords::AddUnlockListener(PlainEvent<std::string>::Action callback) {
  if (!OnUnLockEvent) OnUnLockEvent = std::make_shared<PlainEvent<std::string>>();
  return OnUnLockEvent->AddListener(std::move(callback));
}

void UnlockRecords::RemoveUnlockListener(int listener) {
  if (OnUnLockEvent) OnUnLockEvent->RemoveListener(listener);
}

void UnlockRecords::ClearUnlockEvent() {
  if (OnUnLockEvent) OnUnLockEvent->RemoveAllListeners();
}

void UnlockRecords::Clear() {
  idArr.clear();
  UpdateCaches();
  Save();
}

}  // namespace larder

#include "data/records/economy/unlock_records.h"

namespace data {

LARDER_RECORD_IO(UnlockRecords)

void UnlockRecords::UpdateCaches() {
  caches_.clear();
  std::vector<Text> kept;
  for (auto& id : idArr) {
    if (caches_.insert(id.Str()).second) kept.push_back(std::move(id));
  }
  idArr = std::move(kept);
}

void UnlockRecords::AddUnlock(std::string_view id) {
  if (HasUnlock(id)) return;
  idArr.emplace_back(id);
  caches_.emplace(id);
  Raise(onUnLockEvent_, std::string(id));
  Save();
}

int UnlockRecords::AddUnlockListener(PlainEvent<std::string>::Callback callback) {
  if (!onUnLockEvent_) onUnLockEvent_ = std::make_shared<PlainEvent<std::string>>();
  return onUnLockEvent_->Add(std::move(callback));
}

void UnlockRecords::RemoveUnlockListener(int listener) {
  if (onUnLockEvent_) onUnLockEvent_->Remove(listener);
}

void UnlockRecords::ClearUnlockEvent() {
  if (onUnLockEvent_) onUnLockEvent_->RemoveAll();
}

void UnlockRecords::Clear() {
  idArr.clear();
  UpdateCaches();
  Save();
}

}  // namespace data

// UnlockRecords is the permanent set of unlocked keys: features that open at a level ("conf_06"), boosters
// introduced by a tutorial ("tol_03") and goods kinds that have appeared ("_KGI_12").
#pragma once

#include <unordered_set>
#include <vector>

#include "data/records/record_base.h"

namespace larder {

class UnlockRecords : public RecordBase {
  LARDER_RECORD(UnlockRecords)

 public:
  std::vector<Text> idArr;

  void UpdateCaches();
  bool HasUnlock(std::string_view id) const { return caches_.contains(std::string(id)); }
  // Adds the key, raises the unlock event and saves; a key already there changes nothing.
  void AddUnlock(std::string_view id);
  int AddUnlockListener(PlainEvent<std::string>::Action callback);
  void RemoveUnlockListener(int listener);
  void ClearUnlockEvent();
  void Clear() override;

 private:
  std::unordered_set<std::string> caches_;
  std::shared_ptr<PlainEvent<std::string>> OnUnLockEvent;
};

BOOST_DESCRIBE_STRUCT(UnlockRecords, (RecordBase), (idArr))

}  // namespace larder

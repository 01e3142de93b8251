/*
 * Hands a reward list to the player's resource records in one call, or logs an error and drops it
 * when they are absent.
 */
#include "ui/reward_dialogs/prize_request.h"

#include "data/records/record_mgr.h"
#include "engine/log.h"

namespace larder {

void GrantRewards(const std::vector<Tol>& tols) {
  RecordMgr* records = RecordMgr::Ins();
  if (!records || !records->resRecords) {
    engine::Log::Error("Rewards not granted: no records ({} entries)", tols.size());
    return;
  }
  records->resRecords->AddRes(tols);
}

}  // namespace larder

/*
 * Keeps a streak step from 0 to 3, raised only while the feature is unlocked, and turns the step
 * into bonus seconds read from a config row.
 */
#include "data/records/offers/wins/win_record.h"

#include <algorithm>

#include "data/config/rows/config_json.h"
#include "data/records/offers/offer_rules.h"
#include "data/records/record_mgr.h"
#include "framework/extensions/common_extensions.h"

namespace larder {

LARDER_RECORD_IO(WinRecord)

bool WinRecord::IsUnlock() const { return OfferRules::IsUnlocked(Key); }

void WinRecord::Unlock() { OfferRules::Unlock(Key); }

bool WinRecord::CheckUnlock(std::string_view levelId) { return OfferRules::UnlockAtConfigLevel(Key, levelId); }

void WinRecord::AddOne() {
  if (!IsUnlock()) return;
  // A fourth win in a row stays at step 3 and keeps its bonus.
  winState = std::clamp(winState + 1, 0, 3);
  Save();
}

void WinRecord::Clear() {
  winState = 0;
  Save();
}

int WinRecord::GetWinTime() const {
  static constexpr std::string_view kSteps[] = {"conf_9", "conf_10", "conf_11"};
  // Keeps the index below in range: step 1 reads element 0 and step 3 element 2, while step 0
  // earns nothing.
  if (winState < 1 || winState > 3) return 0;
  const ConfigJson* row = ConfigJson::Get(kSteps[winState - 1]);
  return row ? CommonExtensions::GetIntNumber(row->val) : 0;
}

}  // namespace larder

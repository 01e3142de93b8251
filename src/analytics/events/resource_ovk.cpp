/*
 * Fills an empty source from the links; if that is empty too, CheckTrackParams returns false.
 */
#include "analytics/events/resource_ovk.h"

namespace larder {

void CoinUseOvk::OnBeforeTrack(const AnalyticsLinks& links) {
  if (res_source.empty()) res_source = links.CoinUseSource();
}

void PropGetOvk::OnBeforeTrack(const AnalyticsLinks& links) {
  if (res_source.empty()) res_source = links.PropGetSource();
}

}  // namespace larder

/*
 * Holds what the ad formats share: finding the owner and its network, guarding the caller's
 * actions, retrying loads and passing on revenue. A format's callbacks call RetryAfterFailure or
 * CloseShown, which reach the format's own loading through Reload. Both end in CheckStateEvent,
 * which compares HasAD("") with lastState.
 */
#include "platform/ads/max_api_adapter.h"

#include <algorithm>
#include <typeinfo>

#include "analytics/bridges/adjust_sdk.h"
#include "analytics/bridges/orvo_tools.h"
#include "data/config/key_words.h"
#include "data/records/record_mgr.h"
#include "engine/log.h"
#include "engine/node.h"
#include "framework/core/singleton_temp_mono.h"
#include "platform/ads/max_apis.h"
#include "platform/conversion/adjust_firebase.h"

namespace larder {

// Attempt 3 gives 1 << 3 = 8 seconds; attempt 9 is clamped to 6 and gives 64, which also keeps the
// shift within an int's range.
float MaxApiAdapter::RetryDelay(int attempt) { return static_cast<float>(1 << std::clamp(attempt, 0, 6)); }

bool MaxApiAdapter::NoBannerPeriodRunning() {
  auto* records = RecordMgr::Ins();
  if (!records) return false;
  auto clip = records->timeRecords->GetRecords(KeyWords::Tol_No_Banner_Interstitial_7D);
  return clip && !clip->IsExpired();
}

void MaxApiAdapter::ShowRequest::Complete() {
  if (completed) return;
  // The flag is set before the action runs, so an action that leads back to Complete does not run
  // twice.
  completed = true;
  if (OnComleteAtion) OnComleteAtion();
}

void MaxApiAdapter::ShowRequest::Close() {
  if (closed) return;
  closed = true;
  if (OnFailedAction) OnFailedAction();
}

MaxApis* MaxApiAdapter::GetMaxApis() {
  if (!maxApis) maxApis = Host().GetInParents<MaxApis>();
  return maxApis.Get();
}

void MaxApiAdapter::InitMaxApi(MaxApis& owner) {
  maxApis = &owner;
  OnInitMaxApi();
}

AdNetwork* MaxApiAdapter::Network() {
  MaxApis* owner = GetMaxApis();
  return owner ? owner->Network() : nullptr;
}

void MaxApiAdapter::Log(std::string_view message) const {
  if (logMsg && OrvoTools::IsDebugNow()) engine::Log::Info("{} : {}", ShortTypeName(typeid(*this)), message);
}

void MaxApiAdapter::RetryAfterFailure(int& attempts) {
  // Counting comes before the delay is worked out, so the first failure waits 2 seconds, not 1.
  ++attempts;
  Delay(
      RetryDelay(attempts),
      [self = engine::Ref<MaxApiAdapter>(this)] {
        if (self) self->Reload();
      },
      engine::TimeKind::Real);
  CheckStateEvent();
}

void MaxApiAdapter::CloseShown() {
  // The next ad is requested before the caller's closing action runs.
  Reload();
  if (request_) request_->Close();
  CheckStateEvent();
}

void MaxApiAdapter::CheckStateEvent() {
  const bool state = HasAD("");
  if (state == lastState) return;
  // The new state is stored before the event goes out, so a listener that calls CheckStateEvent
  // again does not raise the same change twice.
  lastState = state;
  videoStateEvent.Invoke(state);
}

void MaxApiAdapter::AdjustTrackAdRevenue(const AdInfo& ad) {
  if (auto* adjust = AdjustSDK::Ins()) {
    JMap map;
    map.PutDouble("Revenue", ad.revenue)
        .PutString("NetworkName", ad.networkName)
        .PutString("AdUnitIdentifier", ad.adUnitIdentifier)
        .PutString("Placement", ad.placement);
    adjust->TrackAdRevenue(map);
  }
  if (firebaseSDK) {
    firebaseSDK->Send({.networkName = ad.networkName,
                       .adFormat = ad.adFormat,
                       .adUnitId = ad.adUnitIdentifier,
                       .revenue = ad.revenue},
                      DisplayName());
  }
  if (auto* tracker = AdjustFirebase::Ins()) tracker->OnAD(ad.revenue);
}

}  // namespace larder

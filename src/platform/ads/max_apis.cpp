/*
 * Starts the ad SDK and, once it reports back, hands this owner to the ad formats on and below its
 * object. The started flag lives in the World, not in this component, so it outlasts any one
 * MaxApis. The formats reach the network and their unit ids through this owner.
 */
#include "platform/ads/max_apis.h"

#include "analytics/bridges/adjust_sdk.h"
#include "engine/log.h"
#include "framework/core/world_slot.h"
#include "platform/ads/max_api_adapter.h"
#include "platform/ports.h"

namespace larder {
namespace {

// The SDK is started once for the life of the World, even if its first root goes.
struct SdkStarted {
  bool IsMaxApiInit = false;
};

}  // namespace

void MaxApis::OnCreate() {
  if (!ClaimIns(*this, SingletonRule::DestroyNewcomer)) {
    engine::Log::Warning("MaxApis : a second copy found; it removes itself");
    return;
  }
  // The network is taken before the started check, so a later root in the same World still answers
  // Network().
  network_ = AdNetwork::Of(GetWorld());
  auto& started = WorldSlot<SdkStarted>::Of(GetWorld());
  if (started.IsMaxApiInit) return;
  started.IsMaxApiInit = true;
  if (!network_) {
    engine::Log::Warning("MaxApis : no ad network; no ad will load");
    return;
  }
  engine::Log::Info("MaxApis : initialising the ad SDK");
  // The answer comes on a later frame, so the callback holds a Ref and tests it before use.
  network_->Initialize([self = engine::Ref<MaxApis>(this)](const SdkConfiguration& configuration) {
    if (self) self->OnSdkInitialized(configuration);
  });
}

void MaxApis::OnSdkInitialized(const SdkConfiguration& configuration) {
  // Each format subscribes and makes its first request here, so the unit ids must be set by now.
  for (MaxApiAdapter* adapter : Host().GetAllInChildren<MaxApiAdapter>()) adapter->InitMaxApi(*this);
  const bool gdpr = configuration.consentFlowUserGeography == ConsentGeography::Gdpr;
  const bool consent = network_->HasUserConsent();
  if (auto* adjust = AdjustSDK::Ins()) adjust->TrackThirdPartySharing(gdpr, consent);
  const auto& links = PlatformLinks::Of(GetWorld());
  if (links.consentDialogDismissed && links.consentDialogDismissed()) {
    engine::Log::Info("MaxApis : consent geography {}, consent answered {}", gdpr ? "GDPR" : "other", consent);
  }
}

}  // namespace larder

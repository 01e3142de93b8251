/*
 * Loads, shows and reports interstitials for the screens. ShowThen stores the page, then hands one
 * shared step to ShowAD as both its completion and its closing. The network's callbacks later run
 * those actions through request_, ask for the next ad and send the events, which read the stored
 * page.
 */
#include "platform/ads/interstitial_ad.h"

#include <fmt/format.h>

#include "analytics/bridges/wm_data_agent_sdk.h"
#include "analytics/events/commerce_ovk.h"
#include "platform/ads/max_apis.h"

namespace larder {

void InterstitialAd::ShowThen(const std::string& page, bool allowed, Action step) {
  // The ad reports its display and its closing; the screen's step (often a scene change) must run once only.
  auto once = [shared = std::make_shared<Action>(std::move(step))] {
    // Both copies of this closure point to the same Action, so the call at display empties it and
    // the call at closing finds nothing to run.
    if (!*shared) return;
    // The step is moved out and the shared one cleared before it runs, so a step that leads back
    // here cannot start itself again.
    Action run = std::move(*shared);
    *shared = nullptr;
    run();
  };
  InterstitialAd* ad = Ins();
  if (allowed && ad && ad->HasAD(page)) {
    // Send reads this in the display and click callbacks, so it must be set before the ad is
    // shown.
    static_event_page = page;
    ad->ShowAD(page, once, once);
  } else {
    once();
  }
}

std::string InterstitialAd::UnitId() {
  MaxApis* owner = GetMaxApis();
  return owner ? owner->InterstitialAdUnitId : std::string();
}

void InterstitialAd::OnInitMaxApi() {
  if (AdNetwork* network = Network()) network->Subscribe(AdFormat::Interstitial, WidgetPort<AdListener>(*this));
  LoadInterstitial();
}

void InterstitialAd::LoadInterstitial() {
  if (AdNetwork* network = Network()) network->LoadInterstitial(UnitId());
}

bool InterstitialAd::HasAD(const std::string& /*keywords*/) {
  // While the period runs, ShowThen therefore goes straight to its step, and CheckStateEvent sees
  // the format as unavailable.
  if (NoBannerPeriodRunning()) return false;
  AdNetwork* network = Network();
  return network && network->IsInterstitialReady(UnitId());
}

void InterstitialAd::ShowAD(const std::string& /*keywords*/, Action OnComleteAtion, Action OnFailedAction) {
  request_ = std::make_shared<ShowRequest>(ShowRequest{std::move(OnComleteAtion), std::move(OnFailedAction)});
  if (NoBannerPeriodRunning()) {
    // The period counts as a completed show, not a failed one: the caller goes on without an ad,
    // and OnFailedAction does not run.
    request_->Complete();
  } else if (HasAD("")) {
    // HasAD has just found a network, so Network() is not null here.
    Network()->ShowInterstitial(UnitId());
  } else {
    request_->Close();
  }
}

void InterstitialAd::Send(const AdInfo& info, std::string_view status) const {
  InterstitialOvk event;
  event.event_page = static_event_page;
  event.ads_platform = info.networkName;
  event.ads_status = std::string(status);
  WmDataAgentSDK::Track(event);
}

void InterstitialAd::OnAdLoaded(const std::string& /*adUnitId*/, const AdInfo& info) {
  Log("OnInterstitialLoadedEvent " + info.networkName);
  // A load ends the run of failures, so the next one waits 2 seconds again.
  interstitialRetryAttempt = 0;
  CheckStateEvent();
}

void InterstitialAd::OnAdLoadFailed(const std::string& /*adUnitId*/, const AdError& error) {
  Log(fmt::format("OnInterstitialFailedEvent {}", error.code));
  RetryAfterFailure(interstitialRetryAttempt);
}

void InterstitialAd::OnAdDisplayed(const std::string& /*adUnitId*/, const AdInfo& info) {
  Log("OnInterstitialDisplayedEvent " + info.networkName);
  if (request_) request_->Complete();
  CheckStateEvent();
  Send(info, InterstitialOvk::show_ad);
}

void InterstitialAd::OnAdDisplayFailed(const std::string& /*adUnitId*/, const AdError& error, const AdInfo& /*info*/) {
  Log(fmt::format("InterstitialFailedToDisplayEvent {}", error.code));
  CloseShown();
}

void InterstitialAd::OnAdHidden(const std::string& /*adUnitId*/, const AdInfo& info) {
  Log("OnInterstitialDismissedEvent " + info.networkName);
  CloseShown();
}

void InterstitialAd::OnAdClicked(const std::string& /*adUnitId*/, const AdInfo& info) {
  Log("OnInterstitialClickEvent " + info.networkName);
  Send(info, InterstitialOvk::click_ad);
}

void InterstitialAd::OnAdRevenuePaid(const std::string& /*adUnitId*/, const AdInfo& info) {
  Log("OnInterstitialRevenuePaidEvent " + info.networkName);
  AdjustTrackAdRevenue(info);
}

}  // namespace larder

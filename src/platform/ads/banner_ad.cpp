/*
 * Passes the banner's requests to the network and turns its load callbacks into availability. The
 * ad unit id is read from the MaxApis owner at each call. Load results set hasBanner while showing
 * and hiding set isBannerShowing, and the strip covers height only when both are true.
 */
#include "platform/ads/banner_ad.h"

#include <fmt/format.h>

#include "engine/log.h"
#include "platform/ads/max_apis.h"

namespace larder {

std::string BannerAd::UnitId() {
  MaxApis* owner = GetMaxApis();
  return owner ? owner->BannerAdUnitId : std::string();
}

void BannerAd::OnInitMaxApi() {
  AdNetwork* network = Network();
  if (!network) return;
  // The listener is subscribed before the banner is created, so the load result finds it in place.
  network->Subscribe(AdFormat::Banner, WidgetPort<AdListener>(*this));
  network->CreateBanner(UnitId());
  network->SetBannerBackgroundColor(UnitId(), engine::Color{0, 0, 0, 1});
}

void BannerAd::ShowBanner() {
  if (NoBannerPeriodRunning()) return;
  AdNetwork* network = Network();
  if (!network) return;
  network->ShowBanner(UnitId());
  isBannerShowing = true;
  Log("BannerAd.ShowBanner");
}

void BannerAd::HideBanner() {
  AdNetwork* network = Network();
  if (!network || !isBannerShowing) return;
  network->HideBanner(UnitId());
  isBannerShowing = false;
  Log("BannerAd.HideBanner");
}

void BannerAd::ShowAD(const std::string& /*keywords*/, Action OnComleteAtion, Action /*OnFailedAction*/) {
  ShowBanner();
  if (OnComleteAtion) OnComleteAtion();
}

void BannerAd::OnAdLoaded(const std::string& /*adUnitId*/, const AdInfo& /*info*/) {
  hasBanner = true;
  CheckStateEvent();
}

void BannerAd::OnAdLoadFailed(const std::string& /*adUnitId*/, const AdError& error) {
  Log(fmt::format("banner load failed {}", error.code));
  // isBannerShowing stays as it was, so CoveredHeight drops to 0 now and a later load brings back
  // 150.
  hasBanner = false;
  CheckStateEvent();
}

void BannerAd::OnAdClicked(const std::string& /*adUnitId*/, const AdInfo& /*info*/) { Log("banner clicked"); }

void BannerAd::OnAdRevenuePaid(const std::string& /*adUnitId*/, const AdInfo& info) { AdjustTrackAdRevenue(info); }

}  // namespace larder

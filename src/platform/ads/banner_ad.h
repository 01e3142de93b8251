// BannerAd is the strip at the bottom centre of the screen. It is made once when the SDK is ready and then only
// shown and hidden: never while the 7-day no-banner period runs. Screens that show it keep their controls above
// kStripHeight. A component of MaxApis's object and the framework's banner port; the first instance is reached.
#pragma once

#include <string>

#include "framework/core/singleton.h"
#include "framework/ports.h"
#include "platform/ads/max_api_adapter.h"

namespace larder {

class BannerAd final : public MaxApiAdapter, public Singleton<BannerAd>, public BannerPort {
 public:
  // The banner's height in design units (a 50-point banner on a phone of the design width).
  static constexpr float kStripHeight = 150;

  bool hasBanner = false;
  bool isBannerShowing = false;

  void ShowBanner();
  void HideBanner() override;
  float CoveredHeight() const override { return hasBanner && isBannerShowing ? kStripHeight : 0.0f; }
  bool HasAD(const std::string& /*keywords*/) override { return hasBanner; }
  void ShowAD(const std::string& keywords, Action OnComleteAtion, Action OnFailedAction) override;

  void OnAdLoaded(const std::string& adUnitId, const AdInfo& info) override;
  void OnAdLoadFailed(const std::string& adUnitId, const AdError& error) override;
  void OnAdClicked(const std::string& adUnitId, const AdInfo& info) override;
  void OnAdRevenuePaid(const std::string& adUnitId, const AdInfo& info) override;

 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::FirstWins); }
  void OnDestroy() override { ReleaseIns(*this); }
  void OnInitMaxApi() override;
  std::string_view DisplayName() const override { return "Banner Ads"; }

 private:
  std::string UnitId();
};

}  // namespace larder

// InterstitialAd is the full-screen ad between screens: none while the 7-day no-banner period runs, else shown
// when the SDK has one. Its completion runs when the ad is displayed and its closing when it goes, each once.
// A component of MaxApis's object; the first instance is the one reached.
#pragma once

#include <memory>
#include <string>

#include "framework/core/singleton.h"
#include "platform/ads/max_api_adapter.h"

namespace larder {

class InterstitialAd final : public MaxApiAdapter, public Singleton<InterstitialAd> {
 public:
  // The placement of the interstitial about to be shown ("screen_pause", "screen_failed", "screen_success").
  static inline std::string static_event_page;

  int interstitialRetryAttempt = 0;

  // The road of the screens that show an interstitial before they go on: when `allowed` (the player may see
  // ads and the level asks for one) and one is ready for `page`, it is shown; `step` runs exactly once either
  // way, as soon as the ad is displayed or at once when none is shown.
  static void ShowThen(const std::string& page, bool allowed, Action step);

  bool HasAD(const std::string& keywords) override;
  void ShowAD(const std::string& keywords, Action OnComleteAtion, Action OnFailedAction) override;
  void LoadInterstitial();

  void OnAdLoaded(const std::string& adUnitId, const AdInfo& info) override;
  void OnAdLoadFailed(const std::string& adUnitId, const AdError& error) override;
  void OnAdDisplayed(const std::string& adUnitId, const AdInfo& info) override;
  void OnAdDisplayFailed(const std::string& adUnitId, const AdError& error, const AdInfo& info) override;
  void OnAdClicked(const std::string& adUnitId, const AdInfo& info) override;
  void OnAdHidden(const std::string& adUnitId, const AdInfo& info) override;
  void OnAdRevenuePaid(const std::string& adUnitId, const AdInfo& info) override;

 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::FirstWins); }
  void OnDestroy() override { ReleaseIns(*this); }
  void OnInitMaxApi() override;
  void Reload() override { LoadInterstitial(); }
  std::string_view DisplayName() const override { return "Interstitial Ads"; }

 private:
  std::string UnitId();
  void Send(const AdInfo& info, std::string_view status) const;
};

}  // namespace larder

// An ad network that does only what a test tells it: it notes each call, and the test plays the SDK's callbacks
// through the listeners the formats subscribed.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/ads/ad_network.h"

namespace larder::testing {

class FakeAdNetwork final : public AdNetwork {
 public:
  // Initialize only stores the callback. The SDK counts as not ready until PlatformWorld::Start
  // calls it, after the managers have had a frame to ask for it.
  std::function<void(const SdkConfiguration&)> onInitialized;
  // One listener is held for each format; a second subscription for the same format replaces the
  // first.
  std::map<AdFormat, WidgetPort<AdListener>> listeners;
  std::vector<std::string> calls;
  bool rewardedReady = true;
  bool interstitialReady = true;

  void Initialize(std::function<void(const SdkConfiguration&)> callback) override {
    onInitialized = std::move(callback);
  }
  bool HasUserConsent() const override { return true; }
  void Subscribe(AdFormat format, WidgetPort<AdListener> listener) override { listeners[format] = listener; }
  // The unit follows the action in the noted text, so with the units of PlatformWorld this reads
  // "load rewarded rewarded".
  void LoadRewardedAd(const std::string& unit) override { calls.push_back("load rewarded " + unit); }
  bool IsRewardedAdReady(const std::string& /*unit*/) const override { return rewardedReady; }
  void ShowRewardedAd(const std::string& unit) override { calls.push_back("show rewarded " + unit); }
  void LoadInterstitial(const std::string& unit) override { calls.push_back("load interstitial " + unit); }
  bool IsInterstitialReady(const std::string& /*unit*/) const override { return interstitialReady; }
  void ShowInterstitial(const std::string& unit) override { calls.push_back("show interstitial " + unit); }
  void CreateBanner(const std::string& unit) override { calls.push_back("create banner " + unit); }
  void SetBannerBackgroundColor(const std::string& /*unit*/, engine::Color /*color*/) override {}
  void ShowBanner(const std::string& unit) override { calls.push_back("show banner " + unit); }
  void HideBanner(const std::string& unit) override { calls.push_back("hide banner " + unit); }
  void ShowMediationDebugger() override {}

  // Asking for a format that nobody subscribed adds an empty port to the map, which is why Play
  // checks the pointer.
  AdListener* Listener(AdFormat format) { return listeners[format].Get(); }
  // The SDK's answer to one shown video, callback by callback: "shown", "reward", "hidden", "failed".
  void Play(AdFormat format, const std::vector<std::string>& callbacks) {
    const AdInfo info{.adUnitIdentifier = "unit", .networkName = "Fake", .revenue = 0.01};
    for (const auto& callback : callbacks) {
      // Looked up again for each callback, because the one before may have ended or replaced the
      // listener. When none is left, the remaining callbacks are dropped.
      AdListener* listener = Listener(format);
      if (!listener) return;
      if (callback == "shown") listener->OnAdDisplayed("unit", info);
      if (callback == "reward") listener->OnAdReceivedReward("unit", {"coins", 1}, info);
      if (callback == "hidden") listener->OnAdHidden("unit", info);
      // This is a failed load, not a failed showing. A name that matches none of these lines does
      // nothing, so a misspelt callback passes silently.
      if (callback == "failed") listener->OnAdLoadFailed("unit", {204, "no fill"});
      if (callback == "loaded") listener->OnAdLoaded("unit", info);
    }
  }
};

}  // namespace larder::testing

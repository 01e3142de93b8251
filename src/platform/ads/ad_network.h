// The ad-mediation SDK at the level of its calls and callbacks: initialisation with the consent geography, load,
// ready test and show of rewarded ads and interstitials by ad unit, and a banner. Each ad format subscribes a
// listener; the network calls it on the main loop, on a later frame than the request. The running platform puts
// one network per World (the local stand-in on this machine); without one no ad ever loads.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/gfx/color.h"
#include "engine/world.h"
#include "framework/ports.h"

namespace larder {

enum class AdFormat { Rewarded, Interstitial, Banner };

struct AdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;
  std::string networkName;
  std::string placement;
  double revenue = 0;
};

struct AdError {
  int code = 0;
  std::string message;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

enum class ConsentGeography { Unknown, Gdpr, Other };

struct SdkConfiguration {
  ConsentGeography consentFlowUserGeography = ConsentGeography::Unknown;
};

// The callbacks of one format, each with the ad unit id.
class AdListener {
 public:
  virtual ~AdListener() = default;
  virtual void OnAdLoaded(const std::string& adUnitId, const AdInfo& info) = 0;
  virtual void OnAdLoadFailed(const std::string& adUnitId, const AdError& error) = 0;
  virtual void OnAdDisplayed(const std::string& /*adUnitId*/, const AdInfo& /*info*/) {}
  virtual void OnAdDisplayFailed(const std::string& /*adUnitId*/, const AdError& /*error*/, const AdInfo& /*info*/) {}
  virtual void OnAdClicked(const std::string& adUnitId, const AdInfo& info) = 0;
  virtual void OnAdHidden(const std::string& /*adUnitId*/, const AdInfo& /*info*/) {}
  virtual void OnAdRevenuePaid(const std::string& adUnitId, const AdInfo& info) = 0;
  virtual void OnAdReceivedReward(const std::string& /*adUnitId*/, const AdReward& /*reward*/, const AdInfo& /*info*/) {
  }
};

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  // Starts the SDK; `onInitialized` is called once, on a later frame.
  virtual void Initialize(std::function<void(const SdkConfiguration&)> onInitialized) = 0;
  // Whether the player has answered the consent question.
  virtual bool HasUserConsent() const = 0;
  virtual void Subscribe(AdFormat format, WidgetPort<AdListener> listener) = 0;

  virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
  virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
  virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

  virtual void LoadInterstitial(const std::string& adUnitId) = 0;
  virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
  virtual void ShowInterstitial(const std::string& adUnitId) = 0;

  // A banner at the bottom centre of the screen, hidden until shown.
  virtual void CreateBanner(const std::string& adUnitId) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;

  virtual void ShowMediationDebugger() = 0;

  // The World's network, or null.
  static std::shared_ptr<AdNetwork>& Of(engine::World& world);
};

}  // namespace larder

// LocalAdNetwork stands in for the ad-mediation SDK. What it has to show follows the game's option: rewarded
// videos only, every format, or nothing (every load then finds no fill). A rewarded video is a three-second
// full-screen card that can be skipped, which pays nothing; an interstitial is a card until closed; the banner
// is a black strip at the bottom. While a card is up the game clock stands still, so a level's time does not
// run. Every callback comes through the delivery queue on a later frame, the reward before the closing. Tests
// can make loads fail. One per World, made by InstallStandIns.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/ref.h"
#include "engine/world.h"
#include "platform/ads/ad_network.h"

namespace larder {

enum class LocalAds { Rewarded, All, None };

class LocalAdNetwork final : public AdNetwork, public std::enable_shared_from_this<LocalAdNetwork> {
 public:
  static constexpr float kVideoSeconds = 3;
  static constexpr double kVideoRevenue = 0.02;
  static constexpr double kInterstitialRevenue = 0.01;
  static constexpr double kBannerRevenue = 0.001;
  static constexpr int kNoFill = 204;

  LocalAdNetwork(engine::World& world, LocalAds mode) : world_(world), mode_(mode) {}

  // The next loads of any format fail.
  int failNextLoads = 0;

  void Initialize(std::function<void(const SdkConfiguration&)> onInitialized) override;
  bool HasUserConsent() const override { return true; }
  void Subscribe(AdFormat format, WidgetPort<AdListener> listener) override { listeners_[format] = listener; }
  void LoadRewardedAd(const std::string& adUnitId) override;
  bool IsRewardedAdReady(const std::string& adUnitId) const override { return Ready(AdFormat::Rewarded, adUnitId); }
  void ShowRewardedAd(const std::string& adUnitId) override { Show(AdFormat::Rewarded, adUnitId); }
  void LoadInterstitial(const std::string& adUnitId) override;
  bool IsInterstitialReady(const std::string& adUnitId) const override {
    return Ready(AdFormat::Interstitial, adUnitId);
  }
  void ShowInterstitial(const std::string& adUnitId) override { Show(AdFormat::Interstitial, adUnitId); }
  void CreateBanner(const std::string& adUnitId) override;
  void SetBannerBackgroundColor(const std::string& /*adUnitId*/, engine::Color /*color*/) override {}
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;
  void ShowMediationDebugger() override {}

  bool CardShowing() const { return static_cast<bool>(card_); }
  bool BannerShowing() const { return static_cast<bool>(banner_); }
  // What the card's buttons and its clock do: the video watched to its end, or closed early.
  void EndCard(bool watched);

 private:
  using Callback = std::function<void(AdListener&)>;
  void Post(AdFormat format, Callback callback);
  void Load(AdFormat format, const std::string& adUnitId, bool served);
  bool Ready(AdFormat format, const std::string& adUnitId) const;
  AdInfo Info(AdFormat format, const std::string& adUnitId, double revenue) const;
  void Show(AdFormat format, const std::string& adUnitId);
  void OpenCard(AdFormat format, const std::string& adUnitId);

  engine::World& world_;
  LocalAds mode_;
  std::map<AdFormat, WidgetPort<AdListener>> listeners_;
  std::map<std::pair<AdFormat, std::string>, bool> ready_;
  engine::Ref<engine::Node> card_;
  AdFormat cardFormat_ = AdFormat::Rewarded;
  std::string cardUnit_;
  float savedTimeScale_ = 1;
  bool bannerLoaded_ = false;
  engine::Ref<engine::Node> banner_;
};

}  // namespace larder

// MaxApis is the root of the ads: it starts the ad-mediation SDK once, holds the ad unit ids (settings of the
// game, not of the code) and, when the SDK is ready, starts every ad format on its object and below it and
// forwards the player's consent state to attribution. A persistent singleton of the platform group; a second
// copy destroys itself.
#pragma once

#include <memory>
#include <string>

#include "engine/component.h"
#include "framework/core/game_object_event.h"
#include "framework/core/singleton.h"
#include "platform/ads/ad_network.h"

namespace larder {

class MaxApis final : public engine::Component, public Singleton<MaxApis> {
 public:
  std::string RewardedAdUnitId;
  std::string InterstitialAdUnitId;
  std::string BannerAdUnitId;
  // Kept for two formats the game does not use.
  std::string RewardedInterstitialAdUnitId = "ENTER_ANDROID_REWARD_INTER_AD_UNIT_ID_HERE";
  std::string MRecAdUnitId = "ENTER_ANDROID_MREC_AD_UNIT_ID_HERE";

  // Raised whenever a rewarded video is displayed.
  GameObjectEvent<>& GetOnShowADEvent() { return OnShowADEvent; }
  AdNetwork* Network() const { return network_.get(); }

 protected:
  void OnCreate() override;
  void OnDestroy() override { ReleaseIns(*this); }

 private:
  void OnSdkInitialized(const SdkConfiguration& configuration);

  GameObjectEvent<> OnShowADEvent;
  std::shared_ptr<AdNetwork> network_;
};

}  // namespace larder

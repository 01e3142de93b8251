// VideoAd is the rewarded-video format: whether a video may be offered for a placement (the daily caps of the
// capped placements, then the SDK's readiness), showing one, and its callbacks, which run the caller's actions
// (the reward's, then the closing's), send the ads events and count completed videos. A component of MaxApis's
// object; the first instance is the one reached.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/singleton.h"
#include "platform/ads/max_api_adapter.h"

namespace larder {

class VideoAd final : public MaxApiAdapter, public Singleton<VideoAd> {
 public:
  std::string NetworkName;
  // Debug switches: when isDebug is set, HasAD answers isDebugHasVideo and nothing else.
  bool isDebug = false;
  bool isDebugHasVideo = false;
  int rewardedRetryAttempt = 0;

  // The daily-capped placements, each with the "config" row of its daily maximum.
  static const std::map<std::string, std::string, std::less<>>& GetRestrictedList();
  // The configured daily maximum of a capped placement; none for an uncapped one or a missing row (logged).
  static std::optional<int> DailyMax(std::string_view placement);

  // Raised after a reward and after a click, with the ad's information; nothing listens to them.
  GameObjectEvent<AdInfo>& GetVideoCompleteEvent() { return videoCompleteEvent; }
  GameObjectEvent<AdInfo>& GetClickCompleteEvent() { return videoClickEvent; }

  bool HasAD(const std::string& eventPage) override;
  void ShowAD(const std::string& eventPage, Action OnComleteAtion, Action OnFailedAction) override;
  void LoadRewardedAd();

  void OnAdLoaded(const std::string& adUnitId, const AdInfo& info) override;
  void OnAdLoadFailed(const std::string& adUnitId, const AdError& error) override;
  void OnAdDisplayed(const std::string& adUnitId, const AdInfo& info) override;
  void OnAdDisplayFailed(const std::string& adUnitId, const AdError& error, const AdInfo& info) override;
  void OnAdClicked(const std::string& adUnitId, const AdInfo& info) override;
  void OnAdHidden(const std::string& adUnitId, const AdInfo& info) override;
  void OnAdRevenuePaid(const std::string& adUnitId, const AdInfo& info) override;
  void OnAdReceivedReward(const std::string& adUnitId, const AdReward& reward, const AdInfo& info) override;

 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::FirstWins); }
  void OnDestroy() override { ReleaseIns(*this); }
  void OnInitMaxApi() override;
  void Reload() override { LoadRewardedAd(); }
  std::string_view DisplayName() const override { return "Rewards Ads"; }

 private:
  std::string UnitId();
  GameObjectEvent<AdInfo> videoCompleteEvent, videoClickEvent;
};

}  // namespace larder

/*
 * Decides whether a rewarded video may be offered, shows it and pays its reward. A screen asks
 * HasAD with its placement, which applies the daily cap, and then calls ShowAD, which stores the
 * two actions in request_. The reward callback runs the completion; hiding or a failed display
 * runs the closing and loads the next video. Loads, displays, clicks and rewards also feed the
 * logs, events and analytics.
 */
#include "platform/ads/video_ad.h"

#include <fmt/format.h>

#include "analytics/bridges/adjust_sdk.h"
#include "analytics/bridges/wm_data_agent_sdk.h"
#include "analytics/events/commerce_ovk.h"
#include "analytics/native/native_plugin.h"
#include "data/config/rows/config_json.h"
#include "data/records/record_mgr.h"
#include "engine/log.h"
#include "platform/ads/max_apis.h"

namespace larder {
namespace {

constexpr const char* kDisplayedToken = "q7tzra";

void SendVideoEvent(const AdInfo& info, std::string_view status) {
  VideoOvk event(info.networkName, info.revenue);
  event.ads_status = std::string(status);
  WmDataAgentSDK::Track(event);
}

}  // namespace

// Several placements can share one row: "energy_get" and "add_time" both read
// "Video_Of_Universal", so changing that row changes both caps, though views are counted per
// placement. The std::less<> comparator lets DailyMax search with a string_view.
const std::map<std::string, std::string, std::less<>>& VideoAd::GetRestrictedList() {
  static const std::map<std::string, std::string, std::less<>> list{
      {"energy_get", "Video_Of_Universal"},  {"add_time", "Video_Of_Universal"},  {"rearrange", "Video_Of_Universal"},
      {"ShopJson10", "Video_Of_Universal"},  {"free_gift_1", "Video_Of_Failure"}, {"free_gift_2", "Video_Of_Failure"},
      {"unlock_container", "Video_Of_Level"}};
  return list;
}

std::optional<int> VideoAd::DailyMax(std::string_view placement) {
  const auto& list = GetRestrictedList();
  auto it = list.find(placement);
  if (it == list.end()) return std::nullopt;
  const ConfigJson* row = ConfigJson::Get(it->second);
  if (!row) {
    // A missing designer value must not lock the button for good: the placement goes uncapped.
    engine::Log::Error("Table config has no row {}: the video placement {} is not capped", it->second, placement);
    return std::nullopt;
  }
  return row->GetIntVal();
}

std::string VideoAd::UnitId() {
  MaxApis* owner = GetMaxApis();
  return owner ? owner->RewardedAdUnitId : std::string();
}

void VideoAd::OnInitMaxApi() {
  if (AdNetwork* network = Network()) network->Subscribe(AdFormat::Rewarded, WidgetPort<AdListener>(*this));
  LoadRewardedAd();
}

void VideoAd::LoadRewardedAd() {
  if (AdNetwork* network = Network()) network->LoadRewardedAd(UnitId());
}

bool VideoAd::HasAD(const std::string& eventPage) {
  if (isDebug) return isDebugHasVideo;
  if (!GetMaxApis()) return false;
  // An empty name skips the caps and asks only about readiness. CheckStateEvent and ShowAD use it
  // that way.
  if (!eventPage.empty()) {
    auto* records = RecordMgr::Ins();
    if (const auto max = DailyMax(eventPage); max && records) {
      auto counter = records->dailyCountRecords->GetDailyCountData(eventPage, true);
      // The maximum is written to the counter on each query, so the comparison below uses the
      // current config value.
      counter->SetMaxCount(*max);
      Log(fmt::format("HasAD >>> views today {} : {} of {}", eventPage, counter->todayCount, *max));
      // With a maximum of 3, a count of 2 still passes and a count of 3 refuses. A maximum of 0
      // refuses from the first query.
      if (counter->todayCount >= counter->maxTodayCount) return false;
    }
  }
  AdNetwork* network = Network();
  return network && network->IsRewardedAdReady(UnitId());
}

void VideoAd::ShowAD(const std::string& /*eventPage*/, Action OnComleteAtion, Action OnFailedAction) {
  request_ = std::make_shared<ShowRequest>(ShowRequest{std::move(OnComleteAtion), std::move(OnFailedAction)});
  // The placement's cap is not tested here, so a caller must ask HasAD with the placement name
  // before offering the video.
  if (HasAD("")) {
    Network()->ShowRewardedAd(UnitId());
  } else {
    // No video is shown, so only the closing action runs and no reward is paid.
    request_->Close();
  }
}

void VideoAd::OnAdLoaded(const std::string& /*adUnitId*/, const AdInfo& info) {
  Log("OnRewardedAdLoadedEvent " + info.networkName);
  rewardedRetryAttempt = 0;
  NetworkName = info.networkName;
  CheckStateEvent();
}

void VideoAd::OnAdLoadFailed(const std::string& /*adUnitId*/, const AdError& error) {
  Log(fmt::format("OnRewardedAdFailedEvent {}", error.code));
  RetryAfterFailure(rewardedRetryAttempt);
}

// Unlike the interstitial, a display does not complete the request; the completion waits for
// OnAdReceivedReward.
void VideoAd::OnAdDisplayed(const std::string& /*adUnitId*/, const AdInfo& info) {
  Log("OnRewardedAdDisplayedEvent " + info.networkName);
  CheckStateEvent();
  if (auto* adjust = AdjustSDK::Ins()) {
    if (NativePlugin::Of(GetWorld()).inEditor) engine::Log::Warning("VideoAd : attribution event {}", kDisplayedToken);
    adjust->TrackEvent(kDisplayedToken);
  }
  SendVideoEvent(info, VideoOvk::show_ad);
  if (MaxApis* owner = GetMaxApis()) owner->GetOnShowADEvent().Invoke();
}

void VideoAd::OnAdDisplayFailed(const std::string& /*adUnitId*/, const AdError& error, const AdInfo& /*info*/) {
  Log(fmt::format("OnRewardedAdFailedToDisplayEvent {}", error.code));
  CloseShown();
}

void VideoAd::OnAdHidden(const std::string& /*adUnitId*/, const AdInfo& info) {
  Log("OnRewardedAdDismissedEvent " + info.networkName);
  // This runs after a watched video as well as a skipped one, so OnFailedAction means "closed",
  // not "no reward". The request is kept, and a reward reported after the closing can still
  // complete it.
  CloseShown();
}

void VideoAd::OnAdReceivedReward(const std::string& /*adUnitId*/, const AdReward& /*reward*/, const AdInfo& info) {
  Log("OnRewardedAdReceivedRewardEvent " + info.networkName);
  // A repeated reward for the same request stops here, before the caller is paid or the view is
  // counted again.
  if (!request_ || request_->completed) {
    engine::Log::Warning("VideoAd : a reward without a video waiting for one; nothing paid");
    return;
  }
  // The caller's reward is granted first; the event, the user totals and the listeners follow.
  request_->Complete();
  SendVideoEvent(info, VideoOvk::complete_ad);
  if (auto* agent = WmDataAgentSDK::Ins()) {
    agent->TrackUserAdd(JMap().PutInt("total_complete_ad", 1));
    agent->TrackUserSet(JMap().PutTimeUtcNow("last_complete_ad", GetWorld().Clock()));
  }
  videoCompleteEvent.Invoke(info);
}

void VideoAd::OnAdClicked(const std::string& /*adUnitId*/, const AdInfo& info) {
  Log("OnRewardedAdClickedEvent " + info.networkName);
  SendVideoEvent(info, VideoOvk::click_ad);
  videoClickEvent.Invoke(info);
}

void VideoAd::OnAdRevenuePaid(const std::string& /*adUnitId*/, const AdInfo& info) {
  Log("OnRewardedAdRevenuePaidEvent " + info.networkName);
  AdjustTrackAdRevenue(info);
}

}  // namespace larder

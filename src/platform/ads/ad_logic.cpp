#include "platform/ads/ad_logic.h"

#include <fmt/format.h>

#include "analytics/bridges/orvo_tools.h"
#include "analytics/events/commerce_ovk.h"
#include "analytics/native/native_plugin.h"
#include "data/records/record_mgr.h"
#include "engine/log.h"
#include "platform/ads/video_ad.h"
#include "platform/ports.h"

namespace larder {

void ADLogic::DebugLog(std::string_view text) const {
  if (debugLog && OrvoTools::IsDebugNow()) engine::Log::Info("ADLogic : {}", text);
}

void ADLogic::ShowVideo(const std::string& eventPage, Action OnPlayCompeletAction, Action OnPlayFailAction) {
  // The reward must be paid even when the screen that asked for it is gone: it holds values, not the screen.
  Action wrapper = [eventPage, complete = std::move(OnPlayCompeletAction), self = engine::Ref<ADLogic>(this)] {
    // The reward and the day's count of views reach the disk as one change: a kill in between would pay a view
    // beyond the day's limit.
    SaveGroup saves;
    if (complete) complete();
    if (!self) return;
    self->AddEvent(eventPage);
    self->OnShowADEvent.Invoke();
  };
  if (auto* records = RecordMgr::Ins(); records && records->HasNoAD()) {
    wrapper();
    return;
  }
  VideoOvk::static_event_page = eventPage;
  const auto& links = PlatformLinks::Of(GetWorld());
  if (NativePlugin::Of(GetWorld()).inEditor) {
    if (links.openSimulation) {
      links.openSimulation({.kind = SimulationRequest::Kind::Video,
                            .title = "event_page : " + eventPage,
                            .placement = eventPage,
                            .OnFinishAction = std::move(wrapper),
                            .OnCancelAction = std::move(OnPlayFailAction)});
      return;
    }
    DebugLog("no simulation dialog; the video goes to the ad network");
  }
  VideoAd* video = VideoAd::Ins();
  if (!video) {
    engine::Log::Error("ADLogic : no rewarded-video format; {} cannot play", eventPage);
    if (OnPlayFailAction) OnPlayFailAction();
    return;
  }
  video->ShowAD(eventPage, std::move(wrapper), std::move(OnPlayFailAction));
}

void ADLogic::AddEvent(const std::string& eventPage) {
  if (eventPage.empty()) return;
  const auto max = VideoAd::DailyMax(eventPage);
  auto* records = RecordMgr::Ins();
  if (!max || !records) {
    DebugLog("ShowAD >>> uncapped placement, not counted: " + eventPage);
    return;
  }
  auto counter = records->dailyCountRecords->GetDailyCountData(eventPage, true);
  counter->SetMaxCount(*max);
  counter->AddCount(1);
  records->dailyCountRecords->Save();
  DebugLog(
      fmt::format("ShowAD >>> views counted {} : {} of {}", eventPage, counter->todayCount, counter->maxTodayCount));
}

}  // namespace larder

// WmDataAgentSDK is the bridge to the data-agent analytics service: typed events (completed, checked and
// written as their JSON text here) and user properties. Calls made without the service's native object, or in
// the editor, are only logged. A persistent singleton of the platform group; the first instance is reached.
#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "analytics/bridges/orvo_tools.h"
#include "analytics/events/base_ovk_pro.h"
#include "analytics/events/event_text.h"
#include "analytics/native/native_classes.h"
#include "engine/component.h"
#include "framework/core/singleton.h"

namespace larder {

class WmDataAgentSDK final : public engine::Component, public Singleton<WmDataAgentSDK> {
 public:
  static constexpr float kAdjustIdDelay = 5;

  std::string androidClassName{DataAgentNative::kClassName};
  bool debugLog = true;

  void TrackEvents(const std::string& eventName, const std::string& eventText);
  // Completes the payload (its own filling, then the base fields); sends it unless it vetoes.
  template <class T>
    requires std::derived_from<T, BaseOvkPro>
  void TrackEvents(T& event);
  void TrackUserSet(const JMap& map);
  void TrackUserSet(const std::string& name, const std::string& value);
  void TrackUserSetOnce(const JMap& map);
  void TrackUserSetOnce(const std::string& name, const std::string& value);
  void TrackUserAdd(const JMap& map);

  // The same through the live instance; lost when there is none.
  template <class T>
    requires std::derived_from<T, BaseOvkPro>
  static void Track(T& event) {
    if (auto* ins = Ins()) ins->TrackEvents(event);
  }
  template <class T>
    requires std::derived_from<T, BaseOvkPro>
  static void Track(T&& event) {
    Track(event);
  }

 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::FirstWins); }
  void OnStart() override;
  void OnDestroy() override { ReleaseIns(*this); }

 private:
  void DebugLog(std::string_view call, std::string_view text);
  DataAgentNative* Native();
  std::shared_ptr<DataAgentNative> native_;
  bool nativeMade_ = false;
};

template <class T>
  requires std::derived_from<T, BaseOvkPro>
void WmDataAgentSDK::TrackEvents(T& event) {
  const auto& links = AnalyticsLinks::Of(GetWorld());
  event.OnBeforeTrack(links);
  event.UpdateBaseParams(links, OrvoTools::IsDebugNow());
  if (!event.CheckTrackParams()) return;
  TrackEvents(event.ToString(), ToEventText(event));
}

}  // namespace larder

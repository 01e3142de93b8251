/*
 * Forwards events and user properties to a native object that is made on first use, logging each
 * call beforehand in debug mode. The typed events of the header end in the text overload of
 * TrackEvents here. Five seconds after the start, the id from AdjustSDK is sent as a user
 * property.
 */
#include "analytics/bridges/wm_data_agent_sdk.h"

#include "analytics/bridges/adjust_sdk.h"
#include "analytics/bridges/orvo_tools.h"
#include "engine/log.h"
#include "framework/extensions/game_extensions.h"

namespace larder {

void WmDataAgentSDK::OnStart() {
  // Makes the native object now, even if nothing has been reported yet.
  Native();
  if (!AdjustSDK::Ins()) return;
  // The action holds a Ref instead of a bare pointer because this component may be gone when the
  // delay ends. AdjustSDK is looked up again for the same reason.
  GameExtensions::StartDelayAction(*this, kAdjustIdDelay, [self = engine::Ref<WmDataAgentSDK>(this)] {
    if (!self || !AdjustSDK::Ins()) return;
    self->TrackUserSet("adjust_id", AdjustSDK::Ins()->GetId());
  });
}

DataAgentNative* WmDataAgentSDK::Native() {
  // Objects that start before this one may already report on their first frame.
  if (!nativeMade_) {
    // The flag, not the pointer, records the attempt: if no object came of it, later calls get
    // null without trying again.
    nativeMade_ = true;
    native_ = MakeNativeObject<DataAgentNative>(*this, androidClassName);
  }
  return native_.get();
}

void WmDataAgentSDK::DebugLog(std::string_view call, std::string_view text) {
  if (debugLog && OrvoTools::IsDebugNow()) engine::Log::Warning("WmDataAgentSDK : {} {}", call, text);
}

void WmDataAgentSDK::TrackEvents(const std::string& eventName, const std::string& eventText) {
  DebugLog("TrackEvents", eventName + " " + eventText);
  if (DataAgentNative* native = Native()) native->TrackEvents(eventName, eventText);
}

void WmDataAgentSDK::TrackUserSet(const JMap& map) {
  DebugLog("TrackUserSet", map.ToString());
  if (DataAgentNative* native = Native()) native->TrackUserSet(map);
}

void WmDataAgentSDK::TrackUserSet(const std::string& name, const std::string& value) {
  DebugLog("TrackUserSet", name + "=" + value);
  if (DataAgentNative* native = Native()) native->TrackUserSet(name, value);
}

void WmDataAgentSDK::TrackUserSetOnce(const JMap& map) {
  DebugLog("TrackUserSetOnce", map.ToString());
  if (DataAgentNative* native = Native()) native->TrackUserSetOnce(map);
}

void WmDataAgentSDK::TrackUserSetOnce(const std::string& name, const std::string& value) {
  DebugLog("TrackUserSetOnce", name + "=" + value);
  if (DataAgentNative* native = Native()) native->TrackUserSetOnce(name, value);
}

void WmDataAgentSDK::TrackUserAdd(const JMap& map) {
  DebugLog("TrackUserAdd", map.ToString());
  if (DataAgentNative* native = Native()) native->TrackUserAdd(map);
}

}  // namespace larder

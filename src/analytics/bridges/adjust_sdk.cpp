/*
 * Passes attribution calls on to a native object made in OnCreate. Each Track call is first
 * written to the log while debugLog is set, whether or not that object exists; without it the call
 * ends there.
 */
#include "analytics/bridges/adjust_sdk.h"

#include "engine/log.h"

namespace larder {

void AdjustSDK::OnCreate() {
  ClaimIns(*this, SingletonRule::LastWins);
  native_ = MakeNativeObject<AdjustNative>(*this, androidClassName);
}

void AdjustSDK::DebugLog(std::string_view text) const {
  if (debugLog) engine::Log::Warning("AdjustSDK : {}", text);
}

void AdjustSDK::TrackEvent(const std::string& token) {
  DebugLog("TrackEvent " + token);
  if (native_) native_->TrackEvent(token);
}

void AdjustSDK::TrackEvent(const std::string& token, const std::string& param, const std::string& value) {
  DebugLog("TrackEvent " + token + " " + param + " " + value);
  if (native_) native_->TrackEvent(token, param, value);
}

void AdjustSDK::TrackAdRevenue(const JMap& map) {
  DebugLog("TrackAdRevenue " + map.ToString());
  if (native_) native_->TrackAdRevenue(map);
}

void AdjustSDK::TrackThirdPartySharing(bool eea, bool adPersonalization) {
  JMap map;
  // The service gets the two consents as text: a player inside the EEA who refuses personalised
  // ads is sent as eea "1" and ad_personalization "0".
  map.PutString("eea", eea ? "1" : "0").PutString("ad_personalization", adPersonalization ? "1" : "0");
  DebugLog("TrackThirdPartySharing " + map.ToString());
  if (native_) native_->TrackThirdPartySharing(map);
}

std::string AdjustSDK::GetId() { return native_ ? native_->GetId() : std::string(); }

}  // namespace larder

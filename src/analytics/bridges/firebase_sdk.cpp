/*
 * Hands paid ad impressions and one-parameter events to a native object that is made in OnStart,
 * so calls made before then find none. Lost revenue is logged as an exception, while a lost event
 * leaves no trace in the log.
 */
#include "analytics/bridges/firebase_sdk.h"

#include "engine/log.h"

namespace larder {

void FirebaseSDK::Send(const AdRevenueInfo& ad, std::string_view displayName) {
  if (!native_) {
    engine::Log::Write(engine::LogType::Exception, "FirebaseSDK : no native object; ad revenue dropped");
    return;
  }
  JMap map;
  map.PutString("NetworkName", ad.networkName)
      .PutString("AdFormat", ad.adFormat)
      .PutString("AdUnitId", ad.adUnitId)
      .PutDouble("Revenue", ad.revenue);
  if (!displayName.empty()) map.PutString("DisplayName", displayName);
  native_->OnPaidEvent(map);
}

void FirebaseSDK::LogEvent(const std::string& eventKey, const std::string& key, const std::string& value) {
  if (!native_) return;
  native_->OnLogEvent(eventKey, key, value);
  engine::Log::Info("{}_{}_{}", eventKey, key, value);
}

}  // namespace larder

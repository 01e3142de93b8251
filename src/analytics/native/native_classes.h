// The native classes that the bridges of this folder talk to, at the level of their calls: device tools, the
// data-agent analytics service, the attribution service and the analytics service. Each bridge names its class
// by a setting whose default is given here; the running platform registers objects under those names.
#pragma once

#include <string>
#include <string_view>

#include "analytics/native/j_map.h"
#include "analytics/native/native_plugin.h"

namespace larder {

// Device and debug tools.
class OrvoToolsNative : public NativeObject {
 public:
  static constexpr std::string_view kClassName = "larder.native.OrvoTools";
  virtual bool IsDebug() = 0;
  virtual void OpenUrl(const std::string& url) = 0;
};

// The data-agent service: events with their JSON text, and user properties.
class DataAgentNative : public NativeObject {
 public:
  static constexpr std::string_view kClassName = "larder.native.WmDataAgentSDK";
  virtual void TrackEvents(const std::string& eventName, const std::string& eventText) = 0;
  virtual void TrackUserSet(const JMap& map) = 0;
  virtual void TrackUserSet(const std::string& name, const std::string& value) = 0;
  virtual void TrackUserSetOnce(const JMap& map) = 0;
  virtual void TrackUserSetOnce(const std::string& name, const std::string& value) = 0;
  virtual void TrackUserAdd(const JMap& map) = 0;
};

// The attribution service: events by token, ad revenue and the consent state.
class AdjustNative : public NativeObject {
 public:
  static constexpr std::string_view kClassName = "larder.native.AdjustSDK";
  virtual void TrackEvent(const std::string& token) = 0;
  virtual void TrackEvent(const std::string& token, const std::string& param, const std::string& value) = 0;
  virtual void TrackAdRevenue(const JMap& map) = 0;
  virtual void TrackThirdPartySharing(const JMap& map) = 0;
  virtual std::string GetId() = 0;
};

// The analytics service: paid ad impressions and one-parameter events.
class FirebaseNative : public NativeObject {
 public:
  static constexpr std::string_view kClassName = "larder.native.FirebaseSDK";
  virtual void OnPaidEvent(const JMap& map) = 0;
  virtual void OnLogEvent(const std::string& eventName, const std::string& key, const std::string& value) = 0;
};

}  // namespace larder

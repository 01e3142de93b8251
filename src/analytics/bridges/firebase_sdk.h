// FirebaseSDK is the bridge to the analytics service: the revenue of each paid ad impression and the
// one-parameter milestone events. A persistent singleton of the platform group; every new instance takes over,
// and each makes its native object on its first frame.
#pragma once

#include <memory>
#include <string>

#include "analytics/native/native_classes.h"
#include "engine/component.h"
#include "framework/core/singleton.h"

namespace larder {

// What the service is told of one paid ad impression.
struct AdRevenueInfo {
  std::string networkName;
  std::string adFormat;
  std::string adUnitId;
  double revenue = 0;
};

class FirebaseSDK final : public engine::Component, public Singleton<FirebaseSDK> {
 public:
  std::string androidClassName{FirebaseNative::kClassName};

  // `displayName` names the ad format for the service ("Rewards Ads" ...); none when empty.
  void Send(const AdRevenueInfo& ad, std::string_view displayName);
  void LogEvent(const std::string& eventKey, const std::string& key, const std::string& value);
  void LogEvent(const std::string& eventKey) { LogEvent(eventKey, "key", "EP"); }

 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::LastWins); }
  void OnStart() override { native_ = MakeNativeObject<FirebaseNative>(*this, androidClassName); }
  void OnDestroy() override { ReleaseIns(*this); }

 private:
  std::shared_ptr<FirebaseNative> native_;
};

}  // namespace larder

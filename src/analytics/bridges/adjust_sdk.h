// AdjustSDK is the bridge to the attribution service: milestone events by their six-character tokens, ad
// revenue and the player's consent state. A persistent singleton of the platform group; every new instance
// takes over, and each makes its own native object at creation.
#pragma once

#include <memory>
#include <string>

#include "analytics/native/native_classes.h"
#include "engine/component.h"
#include "framework/core/singleton.h"

namespace larder {

class AdjustSDK final : public engine::Component, public Singleton<AdjustSDK> {
 public:
  std::string androidClassName{AdjustNative::kClassName};
  bool debugLog = true;

  void TrackEvent(const std::string& token);
  void TrackEvent(const std::string& token, const std::string& param, const std::string& value);
  void TrackAdRevenue(const JMap& map);
  void TrackThirdPartySharing(bool eea, bool adPersonalization);
  // The attribution id; "" without a native object.
  std::string GetId();

 protected:
  void OnCreate() override;
  void OnDestroy() override { ReleaseIns(*this); }

 private:
  void DebugLog(std::string_view text) const;
  std::shared_ptr<AdjustNative> native_;
};

}  // namespace larder

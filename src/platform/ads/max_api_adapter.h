// MaxApiAdapter is the base of the three ad formats under MaxApis: each subscribes to its format's callbacks
// when the SDK is ready, reloads after failures with a growing wait, raises an availability event when its
// answer to HasAD("") changes, and forwards ad revenue to attribution, analytics and the conversion records.
// The formats are components on MaxApis's object; they live with it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "analytics/bridges/firebase_sdk.h"
#include "engine/component.h"
#include "framework/core/game_object_event.h"
#include "platform/ads/ad_network.h"

namespace larder {

class MaxApis;

class MaxApiAdapter : public engine::Component, public AdListener {
 public:
  using Action = std::function<void()>;

  // Seconds before the n-th reload in a row after a load failure: 2, 4, 8, 16, 32, then 64 for good.
  static float RetryDelay(int attempt);
  // The 7-day period without banner and interstitials is running.
  static bool NoBannerPeriodRunning();

  bool logMsg = true;
  // When set, ad revenue also goes to the analytics service.
  engine::Ref<FirebaseSDK> firebaseSDK;

  MaxApis* GetMaxApis();
  void InitMaxApi(MaxApis& owner);
  GameObjectEvent<bool>& GetStateEvent() { return videoStateEvent; }
  void CheckStateEvent();

  virtual bool HasAD(const std::string& keywords) = 0;
  virtual void ShowAD(const std::string& keywords, Action OnComleteAtion, Action OnFailedAction) = 0;

  void AdjustTrackAdRevenue(const AdInfo& ad);

 protected:
  // One ShowAD: its completion and its closing each run at most once, whatever the SDK repeats.
  struct ShowRequest {
    Action OnComleteAtion;
    Action OnFailedAction;
    bool completed = false;
    bool closed = false;
    void Complete();
    void Close();
  };

  virtual void OnInitMaxApi() = 0;
  // How the analytics service names the format.
  virtual std::string_view DisplayName() const = 0;
  // Asks the network for the format's next ad.
  virtual void Reload() {}
  void Log(std::string_view message) const;
  AdNetwork* Network();
  // A load failed: one more in a row, and the next try after the back-off.
  void RetryAfterFailure(int& attempts);
  // The shown ad closed or could not be shown: reload at once and tell the caller it closed.
  void CloseShown();

  std::shared_ptr<ShowRequest> request_;

  engine::Ref<MaxApis> maxApis;
  GameObjectEvent<bool> videoStateEvent;
  bool lastState = false;
};

}  // namespace larder

// The native billing class at the level of its calls. It answers through callbacks, by name and with one text,
// on the scene object whose path it was given (the purchase bridge); see PurchaseSDK for their list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analytics/native/native_plugin.h"

namespace larder {

class BillingNative : public NativeObject {
 public:
  static constexpr std::string_view kClassName = "larder.native.PurchaseSDK";
  virtual void SetAndroidCallbackPath(const std::string& path) = 0;
  virtual void InitPurchase(const std::vector<std::string>& skus) = 0;
  virtual void PurchaseInApp(const std::string& sku) = 0;
};

}  // namespace larder

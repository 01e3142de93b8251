// A native billing class that notes what it is asked for; the test answers in the store's place.
#pragma once

#include <string>
#include <vector>

#include "platform/purchase/billing_native.h"

namespace larder::testing {

struct RecordingBilling : BillingNative {
  std::string callbackPath;
  std::vector<std::string> announced;
  std::vector<std::string> asked;
  void SetAndroidCallbackPath(const std::string& path) override { callbackPath = path; }
  void InitPurchase(const std::vector<std::string>& skus) override { announced = skus; }
  void PurchaseInApp(const std::string& sku) override { asked.push_back(sku); }
};

}  // namespace larder::testing

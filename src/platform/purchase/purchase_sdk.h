// PurchaseSDK is the bridge to the native billing class: it announces the products, asks for one purchase at a
// time per product and takes the store's callbacks. A completion runs the action of the request for its product
// once; cancels and failures run the latest request's failure action; a completion nobody asked for, or one the
// store repeats, grants nothing. Each request carries its analytics payload until the outcome (after
// verification) is sent. A persistent singleton of the platform group; the first instance is reached.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "analytics/events/commerce_ovk.h"
#include "analytics/native/native_plugin.h"
#include "engine/component.h"
#include "framework/core/game_object_event.h"
#include "framework/core/singleton.h"
#include "platform/purchase/billing_native.h"
#include "platform/purchase/purchase_payloads.h"

namespace larder {

class PendingPurchaseRecords;

class PurchaseSDK final : public engine::Component, public Singleton<PurchaseSDK>, public NativeReceiver {
 public:
  using Action = std::function<void()>;

  std::string androidClassName{BillingNative::kClassName};
  // The text of the "SKU" table; its ids become `skus` when it has rows.
  std::string asset;
  std::vector<std::string> skus;
  bool debugLog = true;
  // Grants a product whose completion arrives without a request of this run (one made before a restart).
  std::function<bool(const std::string& sku)> grantWithoutRequest;

  void PurchaseInApp(const std::string& sku, float dollar, Action OnCompleteAction, Action OnFailAction);

  static std::string GetPriceOverride(const std::string& sku, const std::string& def);
  static void SetPriceOverride(const GoogleDetailsJson& details);
  static GameObjectEvent<std::string>& GetOnPriceUpdateEvent() { return OnPriceUpdateEvent; }
  static void ClearPriceOverrides();

  bool OnNativeCallback(std::string_view method, const std::string& arg) override;
  void OnPurchaseCompleted(const std::string& text);
  // Cancel, failure and error: the latest request fails, and its payload goes out with `handle`.
  void OnPurchaseNotCompleted(std::string_view callback, std::string_view handle);
  void OnVerifyFinish(const GooglePurchase& purchase);
  void OnVerifyError(const GooglePurchase& purchase);

  // Requests of this run still waiting for the store.
  size_t WaitingCount() const { return requests_.size(); }

 protected:
  void OnCreate() override;
  void OnDestroy() override { ReleaseIns(*this); }

 private:
  static inline GameObjectEvent<std::string> OnPriceUpdateEvent;
  struct Request {
    std::string sku;
    Action OnPurchaseCompleteAction;
    Action OnPurchaseFailedAction;
    std::shared_ptr<PurchaseOvk> payload;
  };

  void DebugLog(std::string_view text) const;
  void SendPayload(PurchaseOvk& payload, std::string_view handle, const GooglePurchase* purchase);
  std::shared_ptr<PurchaseOvk> TakeVerified(const std::string& orderId);

  std::shared_ptr<BillingNative> native_;
  std::shared_ptr<PendingPurchaseRecords> records_;
  // In request order: the store shows one purchase at a time, the latest.
  std::vector<Request> requests_;
  // Completed purchases waiting for their verification, by order id.
  std::map<std::string, std::shared_ptr<PurchaseOvk>> verifying_;
};

}  // namespace larder

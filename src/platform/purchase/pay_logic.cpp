/*
 * Routes a purchase to the simulation dialog or to PurchaseSDK, and answers PurchaseSDK when a
 * completed product has no request waiting. OnCreate installs that answer as a hook.
 */
#include "platform/purchase/pay_logic.h"

#include "analytics/native/native_plugin.h"
#include "engine/log.h"
#include "platform/ports.h"
#include "platform/purchase/purchase_sdk.h"
#include "platform/purchase/shop_json.h"

namespace larder {

void PayLogic::OnCreate() {
  if (!ClaimIns(*this, SingletonRule::FirstWins)) return;
  if (auto* sdk = PurchaseSDK::Ins()) {
    // The hook holds a Ref and tests it, so a call after this component is gone returns false and
    // grants nothing.
    sdk->grantWithoutRequest = [self = engine::Ref<PayLogic>(this)](const std::string& sku) {
      return self && self->GrantWithoutRequest(sku);
    };
  }
}

void PayLogic::ShowPay(const std::string& sku, float dollar, const std::string& info, Action paySuccessAction,
                       Action payFailAction) {
  curSku = sku;
  curDollar = dollar;
  curInfo = info;
  // Copied, not moved, because the action is still handed on below.
  curPaySuccessAction = paySuccessAction;
  const auto& links = PlatformLinks::Of(GetWorld());
  if (NativePlugin::Of(GetWorld()).inEditor || isDebug) {
    if (links.openSimulation) {
      links.openSimulation({.kind = SimulationRequest::Kind::Purchase,
                            .title = "SKU : " + sku,
                            .OnFinishAction = std::move(paySuccessAction),
                            .OnCancelAction = std::move(payFailAction)});
      return;
    }
    // Neither action has been moved yet on this path, so both can still go to the store.
    if (debugLog) engine::Log::Info("PayLogic : no simulation dialog; {} goes to the store", sku);
  }
  PurchaseSDK* sdk = PurchaseSDK::Ins();
  if (!sdk) {
    engine::Log::Error("PayLogic : no purchase bridge; {} cannot be bought", sku);
    if (payFailAction) payFailAction();
    return;
  }
  sdk->PurchaseInApp(sku, dollar, std::move(paySuccessAction), std::move(payFailAction));
}

bool PayLogic::GrantWithoutRequest(const std::string& sku) {
  // A registered grant takes precedence over a shop row; an empty one falls through to the row.
  // The caller marks the order as granted only on true.
  if (auto it = grants_.find(sku); it != grants_.end() && it->second) {
    it->second();
    return true;
  }
  if (ShopJson* row = ShopJson::GetStoreRow(sku)) {
    row->OnPurchaseComplete();
    return true;
  }
  return false;
}

}  // namespace larder

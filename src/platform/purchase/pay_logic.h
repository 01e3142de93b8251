// PayLogic is the one entry point for real-money purchases: ShowPay buys one store product and runs the
// caller's action once the store reports it complete; a cancel or a failure runs only the optional failure
// action, so the caller may simply try again. Grants that must also happen for a purchase completed after a restart are
// registered by product id here (the shop rows need none: they are found by their product id). The editor road, and the
// cheat panel's switch, ask the simulation dialog instead of the store. A persistent singleton of the
// platform group; the first instance is reached.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/component.h"
#include "framework/core/game_object_event.h"
#include "framework/core/singleton.h"

namespace larder {

class PayLogic final : public engine::Component, public Singleton<PayLogic> {
 public:
  using Action = std::function<void()>;

  // Purchases go to the simulation dialog (switched by the cheat panel).
  bool isDebug = false;
  bool debugLog = true;
  std::string curSku;
  float curDollar = 0;
  std::string curInfo;
  Action curPaySuccessAction;
  // Declared for listeners of the store's answers; the purchase flow reports through its own actions instead.
  GameObjectEvent<std::string> OnPurchaseCompletedEvent, OnPurchaseFailedEvent, OnPurchaseErrorEvent;
  GameObjectEvent<int> OnRestoreCompletedEvent;

  void ShowPay(const std::string& sku, float dollar, const std::string& info, Action paySuccessAction,
               Action payFailAction = {});
  // What a completion of `sku` grants when it arrives without a request of this run; it must not need the
  // screen that asked.
  void RegisterGrant(const std::string& sku, Action grant) { grants_[sku] = std::move(grant); }
  bool GrantWithoutRequest(const std::string& sku);

 protected:
  void OnCreate() override;
  void OnDestroy() override { ReleaseIns(*this); }

 private:
  std::map<std::string, Action> grants_;
};

}  // namespace larder

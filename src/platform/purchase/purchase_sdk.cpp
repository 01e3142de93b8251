/*
 * Carries a store purchase from request to verified report. PurchaseInApp queues a request and
 * marks the product pending; OnNativeCallback sorts the billing class's answers. A completion
 * grants the goods and moves the request's payload to verifying_ under its order id, where the
 * later verification picks it up, adds price and currency, and reports it. The request list and
 * verifying_ live in memory, while the pending and granted marks are in a record, which is what
 * lets a purchase be recognised after a restart.
 */
#include "platform/purchase/purchase_sdk.h"

#include <map>

#include "analytics/bridges/orvo_tools.h"
#include "analytics/bridges/wm_data_agent_sdk.h"
#include "data/config/tables/table_text.h"
#include "data/records/record_mgr.h"
#include "engine/log.h"
#include "engine/world.h"
#include "framework/extensions/common_extensions.h"
#include "platform/conversion/adjust_firebase.h"
#include "platform/purchase/sku_json.h"
#include "platform/records/pending_purchase_records.h"

namespace larder {
namespace {

// Store prices by product id, shared by the whole process and not tied to one PurchaseSDK
// instance.
std::map<std::string, std::string>& PriceOverrides() {
  static std::map<std::string, std::string> prices;
  return prices;
}

// The leading space is part of the saved key; removing it would make an earlier first purchase
// look new.
constexpr std::string_view kFirstPurchaseKey = " FirstPurchase";

}  // namespace

void PurchaseSDK::DebugLog(std::string_view text) const {
  if (debugLog && OrvoTools::IsDebugNow()) engine::Log::Warning("UPurchaseSDK : {}", text);
}

void PurchaseSDK::OnCreate() {
  if (!ClaimIns(*this, SingletonRule::FirstWins)) return;
  records_ = LoadRecord<PendingPurchaseRecords>();
  DebugLog("Start : " + androidClassName);
  if (!asset.empty()) {
    std::string error;
    auto rows = ParserJsonObjectArray<SKUJson>("SKU", asset, error);
    // The configured skus are replaced only by a table that parses and has rows; otherwise the
    // existing list is announced.
    if (!rows) {
      engine::Log::Error("{}", error);
    } else if (!rows->empty()) {
      skus.clear();
      for (const auto& row : *rows) skus.push_back(row->id);
    }
  }
  native_ = MakeNativeObject<BillingNative>(*this, androidClassName);
  if (!native_) return;
  // The path goes first, so the billing class knows where to answer before its set-up starts.
  native_->SetAndroidCallbackPath(Host().Path());
  native_->InitPurchase(skus);
  DebugLog("OK : " + Host().Path());
}

void PurchaseSDK::PurchaseInApp(const std::string& sku, float dollar, Action OnCompleteAction, Action OnFailAction) {
  auto payload = std::make_shared<PurchaseOvk>();
  payload->purchase_id = sku;
  payload->dollar = dollar;
  // A provisional type, kept when the purchase is cancelled or fails; a verification overwrites it
  // in SendPayload.
  payload->purchase_type = OrvoTools::IsDebugNow() ? 0 : 2;
  // A new request for the same product replaces the old one; requests for other products keep theirs.
  std::erase_if(requests_, [&](const Request& r) { return r.sku == sku; });
  requests_.push_back({sku, std::move(OnCompleteAction), std::move(OnFailAction), std::move(payload)});
  // Marked before the store is asked, so that a completion arriving after a restart finds the
  // product pending.
  if (records_) records_->AddPending(sku);
  if (native_) native_->PurchaseInApp(sku);
}

bool PurchaseSDK::OnNativeCallback(std::string_view method, const std::string& arg) {
  std::string error;
  if (method == "OnSetupSuccess" || method == "OnSetupFail" || method == "OnSetupError") {
    DebugLog(method);
  } else if (method == "OnPurchaseCompleted") {
    OnPurchaseCompleted(arg);
  } else if (method == "OnPurchasePending") {
    // The text is parsed only to report unreadable input; the request stays queued until a final
    // answer comes.
    if (!ParsePurchaseJson(arg, error)) engine::Log::Warning("PurchaseSDK : {} unreadable: {}", method, error);
  } else if (method == "OnPurchaseCanceled") {
    OnPurchaseNotCompleted(method, PurchaseOvk::quit);
  } else if (method == "OnPurchaseFailed" || method == "OnPurchaseError") {
    OnPurchaseNotCompleted(method, PurchaseOvk::failed);
  } else if (method == "OnQuerySuccess") {
    DebugLog("OnQuerySuccess : " + arg);
    if (auto details = ParseGoogleDetails(arg, error)) SetPriceOverride(*details);
  } else if (method == "OnQueryFail") {
    DebugLog("OnQueryFail : " + arg);
  } else if (method == "OnQueryError") {
  } else if (method == "OnVerifyFinish" || method == "OnVerifyError") {
    auto purchase = ParseGooglePurchase(arg, error);
    if (!purchase) {
      engine::Log::Error("PurchaseSDK : {} unreadable: {}", method, error);
    } else if (method == "OnVerifyFinish") {
      OnVerifyFinish(*purchase);
    } else {
      OnVerifyError(*purchase);
    }
  } else {
    // False tells the caller that the name is none of the callbacks handled here.
    return false;
  }
  return true;
}

void PurchaseSDK::OnPurchaseCompleted(const std::string& text) {
  DebugLog("OnPurchaseCompleted 1 : " + RedactToken(text));
  std::string error;
  auto purchase = ParsePurchaseJson(text, error);
  if (!purchase) {
    engine::Log::Error("PurchaseSDK : a completed purchase that does not read ({}); nothing granted", error);
    return;
  }
  DebugLog("OnPurchaseCompleted 2 : " + ToLogText(*purchase));
  const std::string& sku = purchase->productId;
  // The order's mark as granted and its goods are saved together: a kill in between would lose the goods or
  // grant the order again when the store repeats it.
  SaveGroup saves;
  // The store can repeat a completion, so the order id is checked before any grant.
  if (records_ && records_->WasGranted(purchase->orderId)) {
    engine::Log::Warning("PurchaseSDK : order {} of {} was granted already; nothing more", purchase->orderId, sku);
    return;
  }
  auto it = std::find_if(requests_.begin(), requests_.end(), [&](const Request& r) { return r.sku == sku; });
  if (it != requests_.end()) {
    // The request is moved out and erased before its action runs, because that action may start
    // another purchase and change requests_, which would invalidate the iterator.
    Request request = std::move(*it);
    requests_.erase(it);
    if (records_) {
      records_->AddGranted(purchase->orderId);
      records_->RemovePending(sku);
    }
    // Without an order id the verification could not be matched, so the payload is not kept.
    if (!purchase->orderId.empty()) verifying_[purchase->orderId] = request.payload;
    if (request.OnPurchaseCompleteAction) request.OnPurchaseCompleteAction();
    return;
  }
  // The order of the tests matters: the hook performs the grant, so it may run only for a product
  // known to be pending. If it returns false, the product stays pending and the order is not
  // marked.
  if (records_ && records_->IsPending(sku) && grantWithoutRequest && grantWithoutRequest(sku)) {
    engine::Log::Info("PurchaseSDK : {} asked for before the restart is granted now", sku);
    records_->AddGranted(purchase->orderId);
    records_->RemovePending(sku);
    return;
  }
  engine::Log::Error("PurchaseSDK : no purchase of {} is waiting; nothing granted", sku);
}

void PurchaseSDK::OnPurchaseNotCompleted(std::string_view callback, std::string_view handle) {
  DebugLog(callback);
  if (requests_.empty()) {
    engine::Log::Error("PurchaseSDK : {} with no purchase waiting", callback);
    return;
  }
  // The callback's text is not used to find the product, so the newest request is taken. It leaves
  // the list before the failure action runs, which lets that action ask again.
  Request request = std::move(requests_.back());
  requests_.pop_back();
  if (records_) records_->RemovePending(request.sku);
  if (request.OnPurchaseFailedAction) request.OnPurchaseFailedAction();
  SendPayload(*request.payload, handle, nullptr);
}

// Hands out a payload once; a repeated verification of the same order gets null and sends no
// second report.
std::shared_ptr<PurchaseOvk> PurchaseSDK::TakeVerified(const std::string& orderId) {
  auto it = verifying_.find(orderId);
  if (it == verifying_.end()) return nullptr;
  auto payload = it->second;
  verifying_.erase(it);
  return payload;
}

void PurchaseSDK::SendPayload(PurchaseOvk& payload, std::string_view handle, const GooglePurchase* purchase) {
  // Cancelled and failed purchases come with null and keep the price fields as the payload had
  // them.
  if (purchase) {
    payload.purchase_price = purchase->GetPrice();
    payload.purchase_currency = purchase->priceCurrencyCode;
    payload.purchase_order_id = purchase->orderId;
    payload.purchase_type = purchase->purchaseType;
  }
  payload.purchase_handle = std::string(handle);
  WmDataAgentSDK::Track(payload);
}

// Verification, not completion, feeds the revenue figures, since the price arrives only here:
// 4990000 micros become 4.99.
void PurchaseSDK::OnVerifyFinish(const GooglePurchase& purchase) {
  const float price = purchase.GetPrice();
  int level = 0;
  if (auto* records = RecordMgr::Ins()) level = CommonExtensions::GetIntNumber(records->levelRecords->GetCurLevelId());
  auto& prefs = GetWorld().Preferences();
  auto* agent = WmDataAgentSDK::Ins();
  // The preference makes this block run once, so the first-purchase properties describe the
  // earliest verified order.
  if (prefs.GetInt(std::string(kFirstPurchaseKey), 0) == 0) {
    prefs.SetInt(std::string(kFirstPurchaseKey), 1);
    prefs.Save();
    if (agent) {
      agent->TrackUserSetOnce(JMap()
                                  .PutTimeUtcNow("first_purchase_date", GetWorld().Clock())
                                  .PutFloat("first_purchase_dollar", price)
                                  .PutString("first_purchase_id", purchase.orderId)
                                  .PutString("first_purchase_type", std::to_string(purchase.purchaseType))
                                  .PutInt("first_purchase_level", level));
    }
  }
  if (agent) {
    agent->TrackUserAdd(JMap().PutFloat("total_iap_revenue", price).PutInt("total_purcharse_count", 1));
    agent->TrackUserSet(
        JMap().PutTimeUtcNow("last_purchase_date", GetWorld().Clock()).PutInt("last_purchase_level", level));
  }
  // An order granted after a restart has no payload in verifying_, so no report is sent for it,
  // but the totals above and the tracker below still receive its price.
  if (auto payload = TakeVerified(purchase.orderId)) SendPayload(*payload, PurchaseOvk::success, &purchase);
  if (auto* tracker = AdjustFirebase::Ins()) tracker->OnPurchase(price);
}

void PurchaseSDK::OnVerifyError(const GooglePurchase& purchase) {
  // A failed verification reports the payload but adds nothing to the revenue totals or the
  // tracker.
  if (auto payload = TakeVerified(purchase.orderId)) SendPayload(*payload, PurchaseOvk::verify_failed, &purchase);
}

std::string PurchaseSDK::GetPriceOverride(const std::string& sku, const std::string& def) {
  if (sku.empty()) return def;
  auto it = PriceOverrides().find(sku);
  // Until the store has answered for this product, the caller's default is shown.
  return it == PriceOverrides().end() ? def : it->second;
}

void PurchaseSDK::SetPriceOverride(const GoogleDetailsJson& details) {
  if (details.productId.empty()) return;
  PriceOverrides()[details.productId] = details.formattedPrice;
  // Raised after the price is stored, so a listener that calls GetPriceOverride gets the new text.
  GetOnPriceUpdateEvent().Invoke(details.productId);
}

void PurchaseSDK::ClearPriceOverrides() { PriceOverrides().clear(); }

}  // namespace larder

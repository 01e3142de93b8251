/*
 * Carries a shop row from the offer to the grant. StartPurchase gives the store or the rewarded
 * video one callback, which finds the row again by id, runs OnPurchaseComplete if asked to and
 * then the caller's action. OnPurchaseComplete writes the records that IsBuyEnable and
 * HasPurchased read later, so the buy rules work from saved data and not from a flag on the row.
 * The row itself keeps its daily counter, its list of rewards without gold and its change event,
 * each filled on first need.
 */
#include "platform/purchase/shop_json.h"

#include <fmt/format.h>

#include "data/config/key_words.h"
#include "data/config/tables/table_manager.h"
#include "data/ports.h"
#include "data/records/record_mgr.h"
#include "engine/log.h"
#include "framework/extensions/common_extensions.h"
#include "platform/ads/ad_logic.h"
#include "platform/purchase/pay_logic.h"
#include "platform/purchase/purchase_sdk.h"

namespace larder {
namespace {

// Compared with elapsed seconds in IsBuyEnable, so this is 8 x 86400 = 691200 seconds and not
// eight calendar days.
constexpr double kOncePer8DaysDays = 8.0;
constexpr int kPassLives = 10;

}  // namespace

void ShopJson::AddTableChecks() {
  static bool added = false;
  if (added) return;
  added = true;
  TableChecks::Add(std::string(kTable), [](TableManager& m) { return TableChecks::RowsOf<ShopJson>(m); });
}

ShopJson* ShopJson::GetShopJson(std::string_view id) {
  return JsonMgr::Ins() ? JsonMgr::Ins()->FindById<ShopJson>(id) : nullptr;
}

ShopJson* ShopJson::GetStoreRow(std::string_view sku) {
  auto* rows = MainRows<ShopJson>();
  // An empty sku is refused up front, because it would match a store row whose skuID was left
  // blank.
  if (!rows || sku.empty()) return nullptr;
  for (const auto& row : *rows) {
    if (row->type == Store && row->skuID == sku) return row.get();
  }
  return nullptr;
}

// The action is the caller's only signal: when the entry point is missing, an error is logged and
// the action is dropped without a call.
void ShopJson::StartPurchase(std::function<void()> OnCostCompleteAction, bool autoPurchaseComplete) {
  // The purchase may end after a scene change or a table reload: the action finds the row again by its id.
  auto success = [rowId = id, autoPurchaseComplete, complete = std::move(OnCostCompleteAction)] {
    // What was bought and its goods are saved together, so that a kill neither loses them nor grants them twice.
    SaveGroup saves;
    // With the flag off nothing is marked or granted here; that is left to the caller's action.
    if (autoPurchaseComplete) {
      if (ShopJson* row = GetShopJson(rowId)) {
        row->OnPurchaseComplete();
      } else {
        engine::Log::Error("Table shop has no row {} any more; the purchase grants nothing", rowId);
      }
    }
    // Runs even when the row was not found, and still inside the save group, so that its writes
    // are saved together with the grant.
    if (complete) complete();
  };
  // A type other than Store or Video matches neither branch: nothing is bought and the action is
  // not called.
  if (type == Store) {
    if (PayLogic* pay = PayLogic::Ins()) {
      pay->ShowPay(skuID, GetCost(), "", std::move(success));
    } else {
      engine::Log::Error("ShopJson : no purchase entry point; row {} cannot be bought", id);
    }
  } else if (type == Video) {
    if (ADLogic* ads = ADLogic::Ins()) {
      ads->ShowVideo(std::string(kVideoPlacement), std::move(success), nullptr);
    } else {
      engine::Log::Error("ShopJson : no video entry point; row {} cannot be bought", id);
    }
  }
}

void ShopJson::OnPurchaseComplete() {
  RecordMgr* records = RecordMgr::Ins();
  if (!records) {
    engine::Log::Error("ShopJson : no records; row {} is not granted", id);
    return;
  }
  AddDailyData();
  records->purchaseRecords->AddPurchase(GetID());
  // Set ahead of AddRes, so that whatever reads the sources while the goods are added finds
  // "purchase".
  AnalyticsSources::coinGet = "purchase";
  AnalyticsSources::propGet = "purchase";
  records->resRecords->AddRes(tol);
  // Fired after the purchase is marked and the goods are added, so a listener that asks
  // IsBuyEnable gets the new answer. The lives of a pass come after it, so a listener must not
  // count on them yet.
  GetOnStateChangedEvent().Invoke();
  const bool pass = std::any_of(tol.begin(), tol.end(), [](const Tol& t) { return t.id == KeyWords::Tool_Pass; });
  // Added once, however many pass entries the row has and whatever their amounts are.
  if (pass) records->lifeRecords->AddLife(kPassLives, true);
}

bool ShopJson::HasPurchased() const {
  RecordMgr* records = RecordMgr::Ins();
  return records && records->purchaseRecords->HasKey(GetID());
}

void ShopJson::RemovePurchase() {
  if (HasPurchased()) RecordMgr::Ins()->purchaseRecords->RemovePurchase(GetID());
}

bool ShopJson::IsBuyEnable() {
  switch (con) {
    case OncePer8Days: {
      RecordMgr* records = RecordMgr::Ins();
      auto purchase = records ? records->purchaseRecords->GetPurchase(GetID(), false) : nullptr;
      // A missing record, a count of zero or a missing date each leave the offer open.
      if (!purchase || purchase->buyCount < 1) return true;
      const auto last = purchase->GetDateTime();
      if (!last) return true;
      const double days = (RecordEnv::Now().seconds - last->seconds) / 86400.0;
      // Bought 648000 seconds ago gives 7.5 days and the row stays closed; at 691200 seconds it is
      // exactly 8.0 and opens.
      return days >= kOncePer8DaysDays;
    }
    case Once:
      return !HasPurchased();
    case DailyLimited:
      CheckResetDailyData();
      // With dsm 3, counts 0 to 2 allow a purchase and 3 refuses it. If no counter could be
      // fetched the row is closed, while a Once row without records is open.
      return dailyRecord_ && dailyRecord_->todayCount < dailyRecord_->maxTodayCount;
    // HideWhenBought ends here too, so this method still calls such a row buyable after its
    // purchase.
    default:
      return true;
  }
}

void ShopJson::CheckResetDailyData() {
  if (con != DailyLimited) return;
  RecordMgr* records = RecordMgr::Ins();
  if (!records) return;
  // The fetch creates a new counter with no maximum and rolls a stale one to today; the row's own maximum is
  // what decides, so it is set each time.
  dailyRecord_ = records->dailyCountRecords->GetDailyCountData(GetID(), true);
  dailyRecord_->SetMaxCount(dsm);
}

void ShopJson::AddDailyData() {
  // Refreshed before counting, so that a purchase started before midnight and finished after it
  // counts for the new day.
  CheckResetDailyData();
  if (con == DailyLimited && dailyRecord_) dailyRecord_->AddCount(1);
}

engine::LocalTime ShopJson::GetTimeLimit() const {
  RecordMgr* records = RecordMgr::Ins();
  const engine::LocalTime start = records ? records->GetFirstStartTime() : RecordEnv::Now();
  // 48 hours add 172800 seconds. A row with 0 gets the start time itself, so ask HasTimeLimited
  // first; without records the start is the present moment and the limit moves with each call.
  return start.AddSeconds(time_limited * 3600.0);
}

const Tol* ShopJson::GetGoldTol() const {
  auto it = std::find_if(tol.begin(), tol.end(), [](const Tol& t) { return t.id == KeyWords::Tool_Gold; });
  return it == tol.end() ? nullptr : &*it;
}

const std::vector<Tol>& ShopJson::GetTolWithOutGold() {
  // The list is built once, so later changes to `tol` do not show in it. A row with only gold
  // leaves it empty and is scanned again on each call, with the same result.
  if (nogoldtols_.empty()) {
    for (const auto& t : tol) {
      if (t.id != KeyWords::Tool_Gold) nogoldtols_.push_back(t);
    }
  }
  return nogoldtols_;
}

// A price text without a number costs 0.
float ShopJson::GetCost() const { return CommonExtensions::GetFloatNumber(sp).value_or(0); }

std::string ShopJson::GetPrice() const { return PurchaseSDK::GetPriceOverride(skuID, fmt::format("$ {}", GetCost())); }

GameObjectEvent<>& ShopJson::GetOnStateChangedEvent() {
  if (!onStateChangedEvent_) onStateChangedEvent_ = std::make_shared<GameObjectEvent<>>();
  return *onStateChangedEvent_;
}

std::string ShopJson::Check() const {
  if (type == Store && skuID.empty()) return fmt::format("row {} is sold in the store but has no skuID", id);
  // With a maximum of 0 the test in IsBuyEnable, 0 < 0, could never pass and the row could not be
  // bought.
  if (con == DailyLimited && dsm <= 0) return fmt::format("row {} is limited per day but has no daily maximum", id);
  for (const auto& t : tol) {
    if (auto problem = t.Check(); !problem.empty()) return fmt::format("row {}: {}", id, problem);
  }
  return "";
}

}  // namespace larder

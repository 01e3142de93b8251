// ShopJson is one row of the "shop" table: a pack with its price, its product id, its buy rule and its
// rewards. Buying goes through the store (type 0) or one rewarded video (type 1); the row grants its rewards as
// soon as the purchase is complete. A row is keyed "ShopJson" + id in the purchase and daily-count records.
// Rows belong to the table manager and live for the process.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/config/rows/tol.h"
#include "data/config/tables/json_base.h"
#include "engine/clock.h"
#include "framework/core/game_object_event.h"

namespace larder {

class DailyCountData;

class ShopJson : public JsonBase {
 public:
  static constexpr JsonClassLink kTable{"shop"};
  static constexpr std::string_view kVideoPlacement = "free_coin";

  enum Type { Store = 0, Video = 1 };
  // The buy rules of `con`; any other value is unlimited.
  enum Con { DailyLimited = 1, Once = 2, OncePer8Days = 3, HideWhenBought = 4 };

  std::string sp;  // the price in dollars, as text
  int type = 0;
  std::string skuID;
  int con = 0;
  int dsm = 0;           // daily maximum of a DailyLimited row
  int time_limited = 0;  // hours after the first start during which the row is offered; 0: always
  std::vector<Tol> tol;

  // Registers the rows' check with the start-up's table check (once).
  static void AddTableChecks();
  static ShopJson* GetShopJson(std::string_view id);
  // The store row that sells the product `sku`, or null.
  static ShopJson* GetStoreRow(std::string_view sku);

  std::string GetID() const override { return "ShopJson" + id; }
  // Buys the row; `OnCostCompleteAction` runs after the purchase, after the row's own grant when
  // `autoPurchaseComplete` is set.
  void StartPurchase(std::function<void()> OnCostCompleteAction, bool autoPurchaseComplete);
  // Pays, marks and grants the row's rewards.
  void OnPurchaseComplete();
  void FinishPurchase() {}

  bool IsBuyEnable();
  bool HasPurchased() const;
  bool IsPurchased() const { return HasPurchased(); }
  void RemovePurchase();
  bool HasTimeLimited() const { return time_limited > 0; }
  engine::LocalTime GetTimeLimit() const;

  // The first reward, or null for a row without any.
  const Tol* GetSingleTol() const { return tol.empty() ? nullptr : &tol.front(); }
  const Tol* GetGoldTol() const;
  const std::vector<Tol>& GetTolWithOutGold();
  float GetCost() const;
  std::string GetPrice() const;

  void CheckResetDailyData();
  void AddDailyData();
  GameObjectEvent<>& GetOnStateChangedEvent();
  std::string Check() const;

 private:
  std::vector<Tol> nogoldtols_;
  std::shared_ptr<DailyCountData> dailyRecord_;
  std::shared_ptr<GameObjectEvent<>> onStateChangedEvent_;
};

BOOST_DESCRIBE_STRUCT(ShopJson, (JsonBase), (sp, type, skuID, con, dsm, time_limited, tol))

}  // namespace larder

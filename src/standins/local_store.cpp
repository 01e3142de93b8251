/*
 * Simulates a billing service that answers only through named callbacks with text. PurchaseInApp
 * either takes the preset answer or opens a sheet whose buttons lead to AnswerSheet, and both ways
 * end in Reply, which turns the answer into messages. Call sends them through the delivery queue,
 * so nothing reaches the game while its own call is still running.
 */
#include "standins/local_store.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "analytics/native/native_plugin.h"
#include "engine/guid.h"
#include "engine/log.h"
#include "standins/deliveries.h"
#include "standins/stand_in_screens.h"

namespace larder {

void LocalStore::Call(std::string method, std::string text) {
  // Path and texts are copied into the answer, so a later SetAndroidCallbackPath affects only
  // calls made after it.
  Deliveries::Of(world_).Post([&world = world_, path = callbackPath_, method = std::move(method),
                               text = std::move(text)] { DeliverNativeCallback(world, path, method, text); });
}

// Two decimals at all times: 1.5 gives "$1.50", and a product missing from the map gives "$0.00".
std::string LocalStore::PriceText(const std::string& sku) const {
  auto it = prices.find(sku);
  return fmt::format("${:.2f}", it == prices.end() ? 0.0 : it->second);
}

void LocalStore::InitPurchase(const std::vector<std::string>& skus) {
  Call("OnSetupSuccess", "");
  for (const auto& sku : skus) {
    // A product without a price gets no details message, though PurchaseInApp still accepts it.
    if (!prices.contains(sku)) continue;
    nlohmann::ordered_json details{{"skuType", "inapp"}, {"productId", sku}, {"formattedPrice", PriceText(sku)}};
    Call("OnQuerySuccess", details.dump());
  }
}

void LocalStore::PurchaseInApp(const std::string& sku) {
  // Tested before the open sheet, so a preset answer is given even while a sheet is up. It is
  // cleared before replying and therefore serves one purchase.
  if (nextAnswer) {
    const auto answer = *nextAnswer;
    nextAnswer.reset();
    Reply(sku, answer);
    return;
  }
  if (sheet_) {
    // One purchase at a time, as a real store shows it; the same product asked again is the open sheet's.
    if (sku != sheetSku_) Call("OnPurchaseError", "another purchase is open");
    return;
  }
  // Kept in a member because the buttons pass only the answer; AnswerSheet reads the product from
  // here.
  sheetSku_ = sku;
  auto answer = [self = weak_from_this()](Answer given) {
    return [self, given] {
      if (auto store = self.lock()) store->AnswerSheet(given);
    };
  };
  sheet_ = &BuildPurchaseSheet(
      world_,
      {.product = sku, .price = PriceText(sku), .onOk = answer(Answer::Complete), .onClose = answer(Answer::Cancel)});
}

void LocalStore::AnswerSheet(Answer answer) {
  // The sheet is gone after the first answer, so a second press or a call with no sheet open sends
  // nothing.
  if (!sheet_) return;
  world_.Destroy(*sheet_);
  sheet_.Reset();
  Reply(sheetSku_, answer);
}

void LocalStore::Reply(const std::string& sku, Answer answer) {
  switch (answer) {
    case Answer::Cancel:
      Call("OnPurchaseCanceled", "1");
      return;
    case Answer::Fail:
      Call("OnPurchaseFailed", "6");
      return;
    case Answer::Error:
      Call("OnPurchaseError", "the local store failed");
      return;
    case Answer::Complete:
      break;
  }
  // Order ids are unique across runs, as the game remembers the orders it granted.
  const std::string order = "LOCAL." + engine::RandomGuid();
  const int64_t now = world_.Clock().UtcMillis();
  nlohmann::ordered_json purchase{{"orderId", order},   {"packageName", "larder"},
                                  {"productId", sku},   {"purchaseTime", now},
                                  {"purchaseState", 0}, {"purchaseToken", engine::RandomGuid()},
                                  {"quantity", 1},      {"acknowledged", false}};
  // Posted before the verification; with equal delays the queue keeps that order unless a reversed
  // release turns it round.
  Call("OnPurchaseCompleted", purchase.dump());
  auto it = prices.find(sku);
  const double dollars = it == prices.end() ? 0.0 : it->second;
  // The amount in micros is rounded, not cut, since a decimal price times 1e6 may fall just below
  // the whole number: 4.99 gives 4990000.
  nlohmann::ordered_json verified{{"purchaseType", 0},
                                  {"price", PriceText(sku)},
                                  {"priceCurrencyCode", "USD"},
                                  {"orderId", order},
                                  {"state", 0},
                                  {"purchaseState", 0},
                                  {"priceAmountMicros", std::llround(dollars * 1e6)},
                                  {"purchaseTime", now}};
  Call("OnVerifyFinish", verified.dump());
}

}  // namespace larder

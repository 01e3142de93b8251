// The three payloads the native billing class sends as JSON text: a purchase, its verification and a product's
// store details. Members absent from the text keep their defaults. The purchase token is a secret of the store
// account: it is never logged.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <boost/describe.hpp>

namespace larder {

struct PurchaseJson {
  std::string orderId;
  std::string packageName;
  std::string productId;
  int64_t purchaseTime = 0;
  int purchaseState = 0;
  std::string purchaseToken;
  int quantity = 0;
  bool acknowledged = false;
};
BOOST_DESCRIBE_STRUCT(PurchaseJson, (),
                      (orderId, packageName, productId, purchaseTime, purchaseState, purchaseToken, quantity,
                       acknowledged))

struct GooglePurchase {
  int purchaseType = 0;
  std::string price;
  std::string priceCurrencyCode;
  std::string orderId;
  int state = 0;
  int purchaseState = 0;
  int64_t priceAmountMicros = 0;
  int64_t purchaseTime = 0;

  float GetPrice() const { return static_cast<float>(priceAmountMicros) / 1000000.0f; }
};
BOOST_DESCRIBE_STRUCT(GooglePurchase, (),
                      (purchaseType, price, priceCurrencyCode, orderId, state, purchaseState, priceAmountMicros,
                       purchaseTime))

struct GoogleDetailsJson {
  std::string skuType;
  std::string productId;
  std::string formattedPrice;
};
BOOST_DESCRIBE_STRUCT(GoogleDetailsJson, (), (skuType, productId, formattedPrice))

// The payload in a text, or none (with the reason in `error`) when the text is no such object.
std::optional<PurchaseJson> ParsePurchaseJson(std::string_view text, std::string& error);
std::optional<GooglePurchase> ParseGooglePurchase(std::string_view text, std::string& error);
std::optional<GoogleDetailsJson> ParseGoogleDetails(std::string_view text, std::string& error);

// The purchase written back as JSON, its token replaced, for the log.
std::string ToLogText(const PurchaseJson& purchase);
// A raw callback text with any purchase token blanked, for the log.
std::string RedactToken(std::string_view text);

}  // namespace larder

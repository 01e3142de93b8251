/*
 * Reads the billing payloads through one shared template and prepares their text for the log with
 * the purchase token replaced.
 */
#include "platform/purchase/purchase_payloads.h"

#include <regex>

#include "data/serial/fields.h"
#include "data/serial/save_writer.h"

namespace larder {
namespace {

// This text becomes part of a regex_replace format, where a dollar sign would be read as a
// reference.
constexpr std::string_view kRedacted = "<redacted>";

template <class T>
std::optional<T> Parse(std::string_view text, std::string& error) {
  JsonDocument doc;
  // Text above 65536 bytes or nested deeper than 8 levels is refused, with the reason left in
  // error.
  if (!doc.Parse(text, error, {.maxBytes = size_t{64} * 1024, .maxDepth = 8})) return std::nullopt;
  T value;
  ReadError readError;
  if (!ReadValue(doc.Root(), value, readError)) {
    error = readError.message;
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<PurchaseJson> ParsePurchaseJson(std::string_view text, std::string& error) {
  return Parse<PurchaseJson>(text, error);
}

std::optional<GooglePurchase> ParseGooglePurchase(std::string_view text, std::string& error) {
  return Parse<GooglePurchase>(text, error);
}

std::optional<GoogleDetailsJson> ParseGoogleDetails(std::string_view text, std::string& error) {
  return Parse<GoogleDetailsJson>(text, error);
}

std::string ToLogText(const PurchaseJson& purchase) {
  PurchaseJson shown = purchase;
  if (!shown.purchaseToken.empty()) shown.purchaseToken = std::string(kRedacted);
  SaveWriter writer;
  WriteValue(writer, shown);
  return writer.Take();
}

std::string RedactToken(std::string_view text) {
  // The value pattern steps over escaped characters, so a token containing an escaped quote is
  // replaced to its real end.
  static const std::regex token(R"re(("purchaseToken"\s*:\s*)"(?:[^"\\]|\\.)*")re");
  return std::regex_replace(std::string(text), token, "$1\"" + std::string(kRedacted) + "\"");
}

}  // namespace larder

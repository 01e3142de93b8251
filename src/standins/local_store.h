// LocalStore stands in for the native billing class: it announces local prices for the products it sells and
// answers each purchase with its sheet ("ok" completes and verifies it, "close" cancels it), through the
// delivery queue on later frames. No money is charged. Tests can answer the next purchase without the sheet,
// with a completion, a cancel, a failure or an error. One per World, made by InstallStandIns.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ref.h"
#include "engine/world.h"
#include "platform/purchase/billing_native.h"

namespace larder {

class LocalStore final : public BillingNative, public std::enable_shared_from_this<LocalStore> {
 public:
  enum class Answer { Complete, Cancel, Fail, Error };

  // Dollar prices by product id; a product without one costs nothing.
  std::map<std::string, double> prices;
  // How the next purchase is answered in place of the sheet; none: the sheet asks the player.
  std::optional<Answer> nextAnswer;

  explicit LocalStore(engine::World& world) : world_(world) {}

  void SetAndroidCallbackPath(const std::string& path) override { callbackPath_ = path; }
  void InitPurchase(const std::vector<std::string>& skus) override;
  void PurchaseInApp(const std::string& sku) override;

  bool SheetOpen() const { return static_cast<bool>(sheet_); }
  // The answer to the purchase on the sheet, as its buttons give it.
  void AnswerSheet(Answer answer);

 private:
  void Reply(const std::string& sku, Answer answer);
  void Call(std::string method, std::string text);
  std::string PriceText(const std::string& sku) const;

  engine::World& world_;
  std::string callbackPath_;
  std::string sheetSku_;
  engine::Ref<engine::Node> sheet_;
};

}  // namespace larder

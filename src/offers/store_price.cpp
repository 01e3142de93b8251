/*
 * Puts a product's price on a label at once, then writes it again on each price report that names
 * the same sku, with the same fallback text.
 */
#include "offers/store_price.h"

#include "engine/ref.h"
#include "platform/purchase/purchase_sdk.h"
#include "ui/text/ui_text_base.h"

namespace larder {

void ShowStorePrice(UITexts& label, const std::string& sku, const std::string& fallback) {
  label.SetText(PurchaseSDK::GetPriceOverride(sku, fallback));
  engine::Ref<UITexts> ref(&label);
  PurchaseSDK::GetOnPriceUpdateEvent().AddListener(label, [ref, sku, fallback](const std::string& reported) {
    if (ref && reported == sku) ref->SetText(PurchaseSDK::GetPriceOverride(sku, fallback));
  });
}

}  // namespace larder

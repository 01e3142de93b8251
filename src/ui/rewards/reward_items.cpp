#include "ui/rewards/reward_items.h"

#include "ui/text/ui_text_base.h"

namespace larder {

void PrizeIconItem::UpdateUI() {
  UITexts* text = numText.Get();
  if (!text) return;
  if (prizetol.sm > 0) {
    text->SetText("X" + std::to_string(prizetol.sm));
  } else if (prizetol.time > 0) {
    text->SetText(prizetol.GetTimeStr(1));
  }
}

}  // namespace larder

/*
 * Shows the held count as text and hides its badge at zero or below; each unset reference is
 * skipped.
 */
#include "mode3d/hud/prop_item_ui.h"

#include "engine/node.h"
#include "ui/text/ui_text_base.h"

namespace mode3d {

void PropItemUI::ShowIcon(bool shown) {
  if (propNode) propNode->SetActive(shown);
}

void PropItemUI::UpdateUI(int count) {
  if (larder::UITexts* label = propNum.Get()) label->SetText(std::to_string(count));
  if (numBadge) numBadge->SetActive(count > 0);
}

}  // namespace mode3d

/*
 * SetChecked stores the state first, then updates the styles, then tells the listeners, so both
 * read the new value. It does not compare with the old state, so setting the same value again
 * fires the event again.
 */
#include "ui/widgets/ui_check.h"

namespace larder {

void UICheckStyleImage::UpdateStats(UICheck* uiCheck) {
  if (!uiCheck) return;
  if (engine::Image* m = mark.Get()) m->SetSprite(uiCheck->isCheck ? yesMark : noMark);
  if (engine::Image* b = background.Get()) {
    const std::string& sprite = uiCheck->isCheck ? yesBackground : noBackground;
    // An empty name leaves the background's picture as it is.
    if (!sprite.empty()) b->SetSprite(sprite);
  }
}

void UICheckStyleObjects::UpdateStats(UICheck* uiCheck) {
  if (!uiCheck) return;
  if (checkedShow) checkedShow->SetActive(uiCheck->isCheck);
  if (uncheckedShow) uncheckedShow->SetActive(!uiCheck->isCheck);
}

void UICheck::SetChecked(bool isChecked) {
  isCheck = isChecked;
  for (const auto& style : checkStyles) {
    if (style) style->UpdateStats(this);
  }
  if (isCheck) {
    OnCheckedEvent.Invoke(*this);
  } else {
    OnUnCheckedEvent.Invoke(*this);
  }
}

void UICheckGroup::OnEnable() {
  // Listener lists keep their entries, so leaving the group is a new subscription that the old ones see.
  const int subscription = ++subscription_;
  engine::Ref<UICheckGroup> self(this);
  for (const auto& box : checks) {
    if (!box) continue;
    box->OnCheckedEvent.AddListener([self, subscription](UICheck& checked) {
      // Enabling, disabling and enabling again takes subscription_ through 1, 2 and 3, so the
      // listener that holds 1 does nothing.
      if (!self || self->subscription_ != subscription) return;
      for (const auto& other : self->checks) {
        // This fires the others' unchecked event, not the checked one, so it does not come back
        // into this listener.
        if (other && other.Get() != &checked) other->SetChecked(false);
      }
    });
  }
}

}  // namespace larder

/*
 * Each call walks the listed components and skips empty references; with a key, every component
 * that carries it gets the text, and an unknown key changes nothing.
 */
#include "ui/text/ui_text_pair_group.h"

#include <typeinfo>

#include "ui/text/ui_text_base.h"

namespace larder {

void UITextPairComponent::SetTranslateText(const std::string& textKey) {
  UITextBase* base = textBase.Get();
  // The exact type is compared, so number widgets and subclasses of UITexts are left alone. The
  // null test must come first, because typeid on a dereferenced null pointer throws.
  if (base && typeid(*base) == typeid(UITexts)) static_cast<UITexts*>(base)->SetTranslateText(textKey);
}

void UITextPairGroup::SetText(const std::vector<KeyVal>& pairs) {
  for (const auto& pair : pairs) SetText(pair.key, pair.value);
}

void UITextPairGroup::SetText(const std::string& key, const std::string& val) {
  for (const auto& c : components) {
    if (c && c->key == key && c->textBase) c->textBase->SetText(val);
  }
}

void UITextPairGroup::SetText(const std::string& key, int val) { SetText(key, std::to_string(val)); }

void UITextPairGroup::SetText(const std::string& text) {
  for (const auto& c : components) {
    if (c && c->textBase) c->textBase->SetText(text);
  }
}

void UITextPairGroup::SetTranslateText(const std::string& key) {
  for (const auto& c : components) {
    if (c) c->SetTranslateText(key);
  }
}

}  // namespace larder

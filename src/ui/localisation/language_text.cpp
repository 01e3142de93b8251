#include "ui/localisation/language_text.h"

#include "engine/node.h"
#include "ui/localisation/language_mgr.h"
#include "ui/text/ui_text_base.h"

namespace larder {

void LanguageText::OnCreate() {
  if (transPrefix || transText || transSuffix) UpdateText();
}

void LanguageText::OnUpdateText(UITextBase& textbase, const std::string&) { Translate(textbase); }

void LanguageText::Translate(UITextBase& target) {
  if (!LanguageMgr::Ins()) return;
  // An emptied part drops its override, so a widget given an empty text shows nothing rather than the last
  // translation.
  auto apply = [](bool on, const std::string& part, std::string& override) {
    if (on) override = part.empty() ? std::string() : TranslateStrings(part);
  };
  apply(transPrefix, target.prefix, target.prefixOverride);
  apply(transSuffix, target.suffix, target.suffixOverride);
  apply(transText, target.text, target.textOverride);
}

void LanguageText::UpdateText() {
  if (!_text) _text = Host().Get<UITextBase>();
  // A text made from a key or a format is made again by the widget itself.
  if (UITextBase* widget = _text.Get(); widget && !widget->FollowsLanguage()) {
    Translate(*widget);
    widget->SetText(widget->text);
  }
}

std::string LanguageText::TranslateStrings(const std::string& src) {
  LanguageMgr* mgr = LanguageMgr::Ins();
  if (!mgr) return src;
  std::string result = src;
  size_t from = 0;
  for (size_t looked = 0; looked < src.size(); ++looked) {
    const size_t at = src.find("tx", from);
    if (at == std::string::npos || at + 6 > src.size()) break;
    const std::string id = src.substr(at, 6);
    const std::string translated = mgr->Translate(id);
    if (translated != id) {
      for (size_t p = result.find(id); p != std::string::npos; p = result.find(id, p + translated.size())) {
        result.replace(p, id.size(), translated);
      }
    }
    from = at + 6;
  }
  return result;
}

}  // namespace larder

// The adapters that put translations into a text widget: a widget calls every adapter on its node whenever it is
// given a text, and LanguageText then replaces the ids ("tx" and four digits) inside the widget's prefix, text
// and suffix by their translations. The language manager re-runs every LanguageText when the language changes.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/ref.h"

namespace larder {

class UITextBase;

class LanguageTextBase : public engine::Component {
 public:
  virtual void OnUpdateText(UITextBase& textbase, const std::string& newText) = 0;
};

class LanguageText : public LanguageTextBase {
 public:
  bool transPrefix = false;
  bool transText = false;
  bool transSuffix = false;

  int ExecutionOrder() const override { return 100; }

  void OnUpdateText(UITextBase& textbase, const std::string& newText) override;
  void Translate(UITextBase& target);
  void UpdateText();
  static std::string TranslateStrings(const std::string& src);

 protected:
  void OnCreate() override;

 private:
  engine::Ref<UITextBase> _text;
};

}  // namespace larder

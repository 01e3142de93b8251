// Sets several labelled texts of a screen at once by key ("name", "score"): UITextPairComponent names one text
// widget, UITextPairGroup holds them. Both belong to the screen's nodes.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "framework/extensions/key_val.h"

namespace larder {

class UITextBase;

class UITextPairComponent : public engine::Component {
 public:
  std::string key;
  engine::Ref<UITextBase> textBase;
  // Only for a plain translated text, not a number.
  void SetTranslateText(const std::string& textKey);
};

class UITextPairGroup : public engine::Component {
 public:
  std::vector<engine::Ref<UITextPairComponent>> components;

  void SetText(const std::vector<KeyVal>& pairs);
  void SetText(const std::string& key, const std::string& val);
  void SetText(const std::string& key, int val);
  void SetText(const std::string& text);
  void SetTranslateText(const std::string& key);
};

}  // namespace larder

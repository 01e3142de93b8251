// The text widgets every written text goes through. UITextBase holds a text between a fixed prefix and suffix,
// lets the language adapters on its node replace each part by its translation, writes the result into its label,
// can replay a letter-by-letter reveal and can size its rectangle to the text. UITexts adds showing the
// translation of an id, and is the label the loading screens see. Both belong to their label's node.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/canvas/label.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "framework/ports.h"

namespace larder {

class LanguageTextBase;
class UITextEffects;
class UITextsSizeListener;

class UITextBase : public engine::Component {
 public:
  engine::Ref<engine::Label> textmesh;
  engine::Ref<UITextEffects> textEffects;
  std::string prefix;
  std::string suffix;
  std::string text;
  bool autoComponentWidth = false;
  glm::vec2 autoSizeWidthRange{0, 0};
  bool autoComponentHeight = false;
  glm::vec2 autoSizeHeightRange{0, 0};
  engine::Ref<UITextsSizeListener> sizeListener;
  std::string prefixOverride;
  std::string suffixOverride;
  std::string textOverride;
  std::string lastCheckText;

  // A plain text, shown as given (ids inside it are translated by a LanguageText on the node).
  virtual void SetText(std::string value);
  virtual void SetText(int value);
  virtual void SetText(float value);
  virtual void SetText(double value);
  void SetText(const char* value) { SetText(std::string(value ? value : "")); }
  void CheckSetText(const std::string& val);
  // The translation of `key` with its placeholders filled; the key itself without a language manager.
  // The text follows a change of language: the widget keeps the key and the values.
  template <class... Values>
  void SetTranslateFormat(const std::string& key, const Values&... values);
  // Shows what `source` makes now, and again after every change of language.
  void SetTextSource(std::function<std::string()> source);
  // Shows the translation again after a change of language, when the text came from a key or a format.
  void Retranslate();
  bool FollowsLanguage() const { return static_cast<bool>(source_); }
  // What the label shows now.
  std::string Shown() const;
  engine::Label* Mesh() const { return textmesh.Get(); }

 protected:
  void OnCreate() override;
  // Makes the translated text again; empty for a plain text.
  std::function<std::string()> source_;

 private:
  void LoadAdapters();
  bool isLoadAdapters = false;
  std::vector<engine::Ref<LanguageTextBase>> languageTexts;
};

class UITexts : public UITextBase, public LabelPort {
 public:
  using UITextBase::SetText;
  void SetText(std::string value) override { UITextBase::SetText(std::move(value)); }
  // Trimmed, translated when there is a language manager, and shown; it follows a change of language.
  void SetTranslateText(const std::string& key);
};

}  // namespace larder

#include "ui/localisation/language_mgr.h"

namespace larder {

template <class... Values>
void UITextBase::SetTranslateFormat(const std::string& key, const Values&... values) {
  SetTextSource([key, ... values = std::decay_t<Values>(values)] {
    LanguageMgr* mgr = LanguageMgr::Ins();
    return mgr ? mgr->TranslateFormat(key, values...) : key;
  });
}

}  // namespace larder

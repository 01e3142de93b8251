// The language dialog ("0004"): one item per language of the table, labelled with the language's own name and
// the current one chosen; the change happens on the confirm button, which also closes it. UILanguageItem is one
// item of its list.
#pragma once

#include "engine/world.h"
#include "ui/dialogs/ui_dialog_adapter.h"

namespace larder {

class LanguagePack;
class UISingleChoiceGroup;
class UITexts;

class UILanguageItem : public engine::Component {
 public:
  engine::Ref<UITexts> texts;
  engine::Ref<LanguagePack> languagePack;
  // Names the item after the pack and shows the language's own name.
  void UpdateUI(LanguagePack& pack);
};

class LanguageDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0004";

  engine::Template languageItemTemplate;
  engine::Ref<engine::Node> languageParent;
  engine::Ref<UISingleChoiceGroup> languageGroup;

  static LanguageDialog* Open();
  void OnInitUI() override;
  void OkClick();
};

void BuildLanguageDialog(engine::Node& root);

}  // namespace larder

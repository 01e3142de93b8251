/*
 * Fills the language list from the manager's packs and applies the player's pick only on
 * confirmation. Each item keeps a reference to its pack, so the confirm handler goes from the
 * selected choice to its item and from there to the pack, without any index lookup. Selecting an
 * item by itself changes no language.
 */
#include "ui/settings/language_dialog.h"

#include "engine/node.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/localisation/language_mgr.h"
#include "ui/text/ui_text_base.h"
#include "ui/widgets/ui_single_choice.h"

namespace larder {

void UILanguageItem::UpdateUI(LanguagePack& pack) {
  languagePack = &pack;
  Host().SetName(pack.Name());
  const std::string name = pack.OwnName();
  if (texts) texts->SetText(name);
  // The chosen look has a label of its own.
  for (UITexts* label : Host().GetAllInChildren<UITexts>(true)) label->SetText(name);
}

LanguageDialog* LanguageDialog::Open() { return UIDialogMgr::Open<LanguageDialog>(kNickName); }

void LanguageDialog::OnInitUI() {
  LanguageMgr* mgr = LanguageMgr::Ins();
  engine::Node* parent = languageParent.Get();
  if (!mgr || !parent || !languageItemTemplate) return;
  int current = 0;
  for (size_t i = 0; i < mgr->languagePacks.size(); ++i) {
    LanguagePack* pack = mgr->languagePacks[i].Get();
    if (!pack) continue;
    engine::Node& item = GetWorld().Instantiate(*parent, languageItemTemplate, "language");
    // The component sits on a child of the item's root, hence the search below it.
    if (auto* widget = item.GetInChildren<UILanguageItem>(true)) widget->UpdateUI(*pack);
    if (mgr->curLanguage.Get() == pack) current = static_cast<int>(i);
  }
  if (UISingleChoiceGroup* group = languageGroup.Get()) {
    // The group is set up after the loop, when all items already hang under the list node.
    group->Collect();
    group->selectidx = current;
    group->UpdateUI();
  }
}

void LanguageDialog::OkClick() {
  UISingleChoiceGroup* group = languageGroup.Get();
  // Group, selection, item and manager may each be absent; then the language stays as it is and
  // the dialog still closes.
  UISingleChoice* chosen = group ? group->GetSelected() : nullptr;
  auto* item = chosen ? chosen->Host().GetInChildren<UILanguageItem>(true) : nullptr;
  LanguageMgr* mgr = LanguageMgr::Ins();
  if (item && item->languagePack && mgr) mgr->ChangeLanguage(*item->languagePack);
  CloseDialog();
}

}  // namespace larder

// The language dialog's looks.
#include "ui/dialogs/dialog_view.h"
#include "ui/kit/kit.h"
#include "ui/settings/language_dialog.h"
#include "ui/text/ui_text_base.h"
#include "ui/widgets/ui_single_choice.h"

namespace larder {
namespace {

// Template for one list entry. The choice is built with an empty label, which
// UILanguageItem::UpdateUI fills in later.
void BuildLanguageItem(engine::Node& root) {
  root.SetSize({380, 124});
  UISingleChoice& choice = kit::ChoiceRow(root, "choice", "", {380, 124});
  choice.Host().Stretch();
  // Placed on the choice's own node so that OkClick can get from the selected choice to its pack.
  auto& item = choice.Host().Add<UILanguageItem>();
  item.texts = choice.Host().GetInChildren<UITexts>(true);
}

}  // namespace

void BuildLanguageDialog(engine::Node& root) {
  auto [dialog, logic, body] = DialogWindow<LanguageDialog>(root, {.title = "tx0304", .size = {900, 0}});
  engine::Node& list = kit::Grid(body, 2, {380, 124}, {24, 22});
  logic.languageParent = &list;
  // The group lives on the same node that becomes the parent of the items.
  logic.languageGroup = &list.Add<UISingleChoiceGroup>();
  // Only the builder function is stored here; OnInitUI instantiates it once for each pack.
  logic.languageItemTemplate = BuildLanguageItem;
  kit::Button(body, "ok",
              {.label = "tx0311", .size = {520, 150}, .onClick = kit::Bind(logic, &LanguageDialog::OkClick)});
}

}  // namespace larder

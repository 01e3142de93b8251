// The name dialog's looks.
#include "engine/canvas/image.h"
#include "engine/canvas/text_input.h"
#include "ui/dialogs/dialog_view.h"
#include "ui/kit/kit.h"
#include "ui/rewards/reward_items.h"
#include "ui/settings/avatar_set.h"
#include "ui/settings/set_user_name_dialog.h"
#include "ui/settings/ui_use_name_slot.h"
#include "ui/text/ui_text_base.h"
#include "ui/widgets/ui_single_choice.h"

namespace larder {

// Builds the preview line first, then the picker grid and the confirm button. The logic object
// receives references to the parts it works with, which have to be set before its OnStart reads
// them.
void BuildSetUserNameDialog(engine::Node& root) {
  auto [dialog, logic, body] = DialogWindow<SetUserNameDialog>(root, {.title = "tx0320", .size = {900, 0}});

  engine::Node& preview = kit::Row(body, 30);
  auto& slot = preview.Add<UIUseNameSlot>();
  // The slot falls back to the first of these names when the stored avatar is not among them.
  slot.avatars = AvatarSprites();
  engine::Node& avatar = kit::Avatar(preview, AvatarSprites().front(), 170);
  slot.iconImage = avatar.Find("icon")->Get<engine::Image>();
  // With an input field and no text label, this slot is the editable kind: its Save reads the name
  // from here.
  slot.inputField = &kit::InputField(preview, "name", "tx0321", {560, 124});
  logic.useNameSlot = &slot;

  kit::Caption(body, "tx0322", {780, 70});
  engine::Node& grid = kit::Grid(body, 4, {160, 160}, {26, 22});
  logic.choiceGroup = &grid.Add<UISingleChoiceGroup>();
  for (const auto& sprite : AvatarSprites()) {
    UISingleChoice& choice = kit::PictureChoice(grid, "avatar_" + sprite, sprite, 160);
    // PictureOf looks for this component to learn which sprite a choice stands for; a choice
    // without it yields an empty name.
    auto& avatarSlot = choice.Host().Add<UIUserAvaterSlot>();
    if (engine::Node* icon = choice.Host().FindDeep("icon")) avatarSlot.image = icon->Get<engine::Image>();
    logic.choices.emplace_back(&choice);
  }
  kit::Button(
      body, "ok",
      {.label = "tx0323", .size = {520, 150}, .onClick = kit::Bind(logic, &SetUserNameDialog::CheckSaveAndClose)});
}

}  // namespace larder

/*
 * Runs the avatar picker and the save button of the name dialog. A click on a choice only changes
 * the picture in the preview slot; saving then reads name and picture back from that slot, so the
 * slot holds the unsaved state. The dialog itself writes nothing to the records.
 */
#include "ui/settings/set_user_name_dialog.h"

#include "data/records/record_mgr.h"
#include "engine/node.h"
#include "ui/feedback/ui_tip_mgr.h"
#include "ui/rewards/reward_items.h"
#include "ui/settings/ui_use_name_slot.h"
#include "ui/widgets/ui_single_choice.h"

namespace larder {
namespace {

// Gives an empty string when the choice has no avatar slot or the slot has no image.
std::string PictureOf(const UISingleChoice& choice) {
  const auto* slot = choice.Host().GetInChildren<UIUserAvaterSlot>(true);
  return slot && slot->image ? slot->image->Sprite() : std::string();
}

void RefuseEmptyName() {
  if (UITipMgr* tips = UITipMgr::Ins()) tips->ShowTip(SetUserNameDialog::kEmptyNameTip);
}

}  // namespace

void SetUserNameDialog::OnStart() {
  isShowing = true;
  UISingleChoiceGroup* group = choiceGroup.Get();
  if (!group) return;
  group->SetChoices(choices);
  RecordMgr* records = RecordMgr::Ins();
  // The fallback "UserAvatar" is not a sprite of the set, so without records no picture matches
  // and this loop selects nothing.
  const std::string stored =
      records ? records->GetUserAvatarName(UIUseNameSlot::kDefaultAvatar) : UIUseNameSlot::kDefaultAvatar;
  engine::Ref<SetUserNameDialog> self(this);
  for (const auto& ref : choices) {
    UISingleChoice* choice = ref.Get();
    if (!choice) continue;
    if (PictureOf(*choice) == stored) group->SetSelect(*choice);
    engine::Ref<UISingleChoice> item(choice);
    // The listener holds references instead of raw pointers and tests both, since the dialog or
    // the choice may be gone when it runs.
    choice->OnClickOnEvent.AddListener([self, item] {
      if (self && item) self->OnSelectChoice(*item);
    });
  }
  group->UpdateUI();
}

void SetUserNameDialog::OnSelectChoice(UISingleChoice& item) {
  UIUseNameSlot* slot = useNameSlot.Get();
  if (slot && slot->iconImage) slot->iconImage->SetSprite(PictureOf(item));
}

void SetUserNameDialog::CheckSave() {
  UIUseNameSlot* slot = useNameSlot.Get();
  if (!slot || !slot->Save()) RefuseEmptyName();
}

void SetUserNameDialog::CheckSaveAndClose() {
  UIUseNameSlot* slot = useNameSlot.Get();
  // The dialog closes only after a successful save; otherwise it stays open so that the player can
  // correct the name.
  if (slot && slot->Save()) {
    CloseDialog();
  } else {
    RefuseEmptyName();
  }
}

}  // namespace larder

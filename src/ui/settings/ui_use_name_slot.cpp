/*
 * Mirrors the records' user name and avatar into whichever of label, input field and image the
 * slot has been given. It draws once at the start and again at each user data event. Saving goes
 * the other way, taking the name from the input field and the avatar from the image's current
 * sprite.
 */
#include "ui/settings/ui_use_name_slot.h"

#include "data/records/record_mgr.h"
#include "engine/log.h"
#include "engine/node.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/text/ui_text_base.h"

namespace larder {

void UIUseNameSlot::OnStart() {
  UpdateUI();
  if (RecordMgr* records = RecordMgr::Ins()) {
    // The listener tests this reference, so an event that arrives after the slot is gone does
    // nothing.
    engine::Ref<UIUseNameSlot> self(this);
    records->GetOnUserDataUpdateEvent().AddListener(&Host(), [self] {
      if (self) self->UpdateUI();
    });
  }
}

bool UIUseNameSlot::Save() {
  const std::string name = inputField ? inputField->Text() : std::string();
  if (name.empty()) return false;
  RecordMgr* records = RecordMgr::Ins();
  if (!records) {
    engine::Log::Error("UIUseNameSlot.Save: no records to keep the name in ({})", Host().Path());
    return false;
  }
  records->SetUserName(name, false);
  records->SetUserAvatarName(iconImage ? iconImage->Sprite() : std::string(), true);
  return true;
}

void UIUseNameSlot::UpdateUI() {
  RecordMgr* records = RecordMgr::Ins();
  const std::string name = records ? records->GetUserName(kDefaultName) : std::string(kDefaultName);
  if (text) text->SetText(name);
  if (inputField) inputField->SetText(name);
  // Starts from the first avatar and replaces it only when the stored name is in the list. With
  // the usual set, a stored "owl" shows "owl", while an unknown or empty name shows "fox".
  std::string picture = avatars.empty() ? std::string() : avatars.front();
  if (records && records->HasUserAvatarName()) {
    const std::string stored = records->GetUserAvatarName(kDefaultAvatar);
    for (const auto& avatar : avatars) {
      if (!stored.empty() && avatar == stored) {
        picture = avatar;
        break;
      }
    }
  }
  if (iconImage) iconImage->SetSprite(picture);
}

void UIUseNameSlot::Show0301() {
  // The nickname must stay equal to SetUserNameDialog::kNickName.
  if (UIDialogMgr* mgr = UIDialogMgr::Ins()) mgr->ShowDialogByNickName("0301", {});
}

}  // namespace larder

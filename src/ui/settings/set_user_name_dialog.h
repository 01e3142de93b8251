// The name dialog ("0301"): the player types a name and picks an avatar from the fixed set; saving stores both
// and refreshes every name slot on screen, an empty name is refused with a tip.
#pragma once

#include <vector>

#include "ui/dialogs/ui_dialog_adapter.h"

namespace larder {

class UISingleChoice;
class UISingleChoiceGroup;
class UIUseNameSlot;

class SetUserNameDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0301";
  static constexpr const char* kEmptyNameTip = "tx0074";

  engine::Ref<UISingleChoiceGroup> choiceGroup;
  std::vector<engine::Ref<UISingleChoice>> choices;
  engine::Ref<UIUseNameSlot> useNameSlot;

  void OnSelectChoice(UISingleChoice& item);
  void CheckSave();
  void CheckSaveAndClose();

 protected:
  // In place of the base's first frame: the avatar picker, preselected with the stored avatar.
  void OnStart() override;
};

void BuildSetUserNameDialog(engine::Node& root);

}  // namespace larder

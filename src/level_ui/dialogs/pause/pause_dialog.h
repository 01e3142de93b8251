// The pause screen ("0020"): the music, sound and vibration switches, resume, and quit, which leads into the
// loss chain when anything is at stake and home otherwise.
#pragma once

#include "engine/ref.h"
#include "ui/dialogs/ui_dialog_adapter.h"

namespace larder {

class UISwitch;

class PauseDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0020";

  engine::Ref<UISwitch> musicSwitch, soundSwitch, shockSwitch;

  static PauseDialog* Open();
  void OnInitUI() override;
  void UpdateUI();
  void OnResumeClick() { CloseDialog(); }
  void OnQuitClick();
};

void BuildPauseDialog(engine::Node& root);

}  // namespace larder

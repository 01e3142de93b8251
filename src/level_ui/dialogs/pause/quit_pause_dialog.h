// A settings-and-quit screen for the level ("0024"): its settings part holds the sound switches and a quit
// button that turns to its quit part, which lists what leaving costs (a life, the goods collected, the stars) and
// leaves either to the failure dialog or home, one life spent either way. Nothing in the level opens it by itself.
#pragma once

#include "engine/component.h"
#include "engine/ref.h"
#include "ui/dialogs/ui_dialog_adapter.h"

namespace larder {

class UISwitch;
class UITexts;

class UIQuitGameDialog : public engine::Component {
 public:
  engine::Ref<UITexts> lostLife, lostCollects, lostStar;
  engine::Ref<engine::Node> collectImage;

  void SetupLost();
  void BackToMain();
};

class UIQuitPauseDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0024";

  // The settings part and its switches.
  engine::Ref<engine::Node> settingDialog;
  engine::Ref<UISwitch> musicSwitch, soundSwitch, shockSwitch;
  engine::Ref<UIQuitGameDialog> quitGameDialog;

  static UIQuitPauseDialog* Open();
  void OnInitUI() override;
  // From the settings part to the quit part.
  void ShowQuitPart();
  void OnClickQuitGameButton();
};

void BuildQuitPauseDialog(engine::Node& root);

}  // namespace larder

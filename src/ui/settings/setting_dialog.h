// The settings dialog ("0003"): switches for music, sound effects and vibration that take effect at once, the
// player's profile line (which opens the name dialog), a button to the language dialog, and the two policy
// links, each shown only when its address is set.
#pragma once

#include <string>

#include "engine/world.h"
#include "framework/core/world_slot.h"
#include "ui/dialogs/ui_dialog_adapter.h"

namespace larder {

class UISwitch;

// The addresses of the policy pages: settings of the game, empty when the game has none.
struct PolicyLinks {
  std::string privacyUrl;
  std::string termsUrl;
  static PolicyLinks& Of(engine::World& world) { return WorldSlot<PolicyLinks>::Of(world); }
};

class SettingDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0003";

  engine::Ref<UISwitch> musicSwitch;
  engine::Ref<UISwitch> soundSwitch;
  engine::Ref<UISwitch> shockSwitch;
  engine::Ref<engine::Node> privacyLink;
  engine::Ref<engine::Node> termsLink;

  static SettingDialog* Open();
  void OnInitUI() override;
  void UpdateUI();
  void MusicOn();
  void MusicOff();
  void SoundOn();
  void SoundOff();
  void ShockOn();
  void ShockOff();
  void ShowLanguage();
  void ShowPrivacy();
  void ShowService();
  void OpenUrl(const std::string& url);
};

void BuildSettingDialog(engine::Node& root);

}  // namespace larder

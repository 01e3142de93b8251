/*
 * Connects the settings dialog's controls to the sound, music and vibration players and opens the
 * language dialog and policy pages. The switches reach the players through listeners added at
 * initialisation, while the On and Off methods set the same mute flags directly. Players are
 * looked up at each call, and a missing one makes the call do nothing.
 */
#include "ui/settings/setting_dialog.h"

#include "analytics/bridges/orvo_tools.h"
#include "engine/log.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/settings/language_dialog.h"
#include "ui/settings/sound_switches.h"
#include "ui/sound/music_tools.h"
#include "ui/sound/shock_tools.h"
#include "ui/sound/sound_tools.h"
#include "ui/widgets/ui_switch.h"

namespace larder {

SettingDialog* SettingDialog::Open() { return UIDialogMgr::Open<SettingDialog>(kNickName); }

void SettingDialog::OnInitUI() {
  ConnectSoundSwitches(musicSwitch.Get(), soundSwitch.Get(), shockSwitch.Get());
  // Link visibility is decided here once; an address set later does not bring its link back while
  // this dialog is up.
  const PolicyLinks& links = PolicyLinks::Of(GetWorld());
  if (privacyLink) privacyLink->SetActive(!links.privacyUrl.empty());
  if (termsLink) termsLink->SetActive(!links.termsUrl.empty());
  UpdateUI();
}

// Reads the flags back into the switches. The On and Off methods below do not call it, so they
// leave the switches' look untouched.
void SettingDialog::UpdateUI() { ShowSoundSwitches(musicSwitch.Get(), soundSwitch.Get(), shockSwitch.Get()); }

void SettingDialog::MusicOn() {
  if (MusicTools* music = MusicTools::Ins()) music->SetMusicMute(false);
}
void SettingDialog::MusicOff() {
  if (MusicTools* music = MusicTools::Ins()) music->SetMusicMute(true);
}
void SettingDialog::SoundOn() {
  if (SoundTools* sound = SoundTools::Ins()) sound->SetSoundMute(false);
}
void SettingDialog::SoundOff() {
  if (SoundTools* sound = SoundTools::Ins()) sound->SetSoundMute(true);
}
void SettingDialog::ShockOn() {
  if (ShockTools* shock = ShockTools::Ins()) shock->SetShockMute(false);
}
void SettingDialog::ShockOff() {
  if (ShockTools* shock = ShockTools::Ins()) shock->SetShockMute(true);
}

void SettingDialog::ShowLanguage() { LanguageDialog::Open(); }
// The address is read at the moment of the click, not kept from initialisation.
void SettingDialog::ShowPrivacy() { OpenUrl(PolicyLinks::Of(GetWorld()).privacyUrl); }
void SettingDialog::ShowService() { OpenUrl(PolicyLinks::Of(GetWorld()).termsUrl); }

void SettingDialog::OpenUrl(const std::string& url) {
  // An empty address means the game has no such page, so this is no error and is not logged.
  if (url.empty()) return;
  if (OrvoTools* tools = OrvoTools::Ins()) {
    tools->OpenUrl(url);
  } else {
    engine::Log::Warning("No device tools to open {}", url);
  }
}

}  // namespace larder

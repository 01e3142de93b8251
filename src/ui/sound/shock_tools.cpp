/*
 * Sends short vibrations to the world's device, gated by a mute flag that is loaded when the
 * instance claims its place and written back at each change and on quit.
 */
#include "ui/sound/shock_tools.h"

#include "engine/audio/sound_device.h"
#include "engine/world.h"

namespace larder {

void ShockTools::OnCreate() {
  if (ClaimIns(*this, SingletonRule::FirstWins)) Load();
}

void ShockTools::Play() {
  if (ShockTools* tools = Ins()) tools->PlayShock();
}

void ShockTools::PlayShock() {
  // The mute test is made here; Vibrate called directly does not look at the flag.
  if (!muteShock) Vibrate(50);
}

void ShockTools::Vibrate(int milliseconds) {
  if (auto* device = engine::SoundDevice::Of(GetWorld())) device->haptics.Vibrate(milliseconds);
}

void ShockTools::SetShockMute(bool isMute) {
  muteShock = isMute;
  Save();
}

bool ShockTools::IsMute() {
  ShockTools* tools = Ins();
  return tools && tools->muteShock;
}

// Only a stored 1 means muted, so a missing entry leaves vibration on.
void ShockTools::Load() { muteShock = GetWorld().Preferences().GetInt(KeyMuteSound, 0) == 1; }

void ShockTools::Save() {
  engine::Prefs& prefs = GetWorld().Preferences();
  prefs.SetInt(KeyMuteSound, muteShock ? 1 : 0);
  prefs.Save();
}

}  // namespace larder

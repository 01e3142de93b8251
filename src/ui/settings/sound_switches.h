// The three switches of music, sound effects and vibration that the settings and the pause screen share: a
// switch that is on means its channel sounds, a change is saved at once, and opening shows the saved flags.
#pragma once

namespace larder {

class UISwitch;

void ConnectSoundSwitches(UISwitch* music, UISwitch* sound, UISwitch* shock);
// Sets each switch from its saved mute flag without raising its change.
void ShowSoundSwitches(UISwitch* music, UISwitch* sound, UISwitch* shock);

}  // namespace larder

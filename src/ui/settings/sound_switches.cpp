/*
 * Translates between switches, where on means audible, and the players' mute flags, where true
 * means silent. Any of the three switches may be null and is then skipped.
 */
#include "ui/settings/sound_switches.h"

#include "ui/sound/music_tools.h"
#include "ui/sound/shock_tools.h"
#include "ui/sound/sound_tools.h"
#include "ui/widgets/ui_switch.h"

namespace larder {
namespace {

void Show(UISwitch* sw, bool muted) {
  if (!sw) return;
  if (muted) {
    sw->Off(false);
  } else {
    sw->On(false);
  }
}

}  // namespace

void ConnectSoundSwitches(UISwitch* music, UISwitch* sound, UISwitch* shock) {
  if (music) {
    // Captures nothing and looks the player up at each change, so the listener may outlive a
    // player.
    music->GetOnStateChangedEvent().AddListener([](bool on) {
      if (MusicTools* tools = MusicTools::Ins()) tools->SetMusicMute(!on);
    });
  }
  if (sound) {
    sound->GetOnStateChangedEvent().AddListener([](bool on) {
      if (SoundTools* tools = SoundTools::Ins()) tools->SetSoundMute(!on);
    });
  }
  if (shock) {
    shock->GetOnStateChangedEvent().AddListener([](bool on) {
      if (ShockTools* tools = ShockTools::Ins()) tools->SetShockMute(!on);
    });
  }
}

void ShowSoundSwitches(UISwitch* music, UISwitch* sound, UISwitch* shock) {
  // IsMute gives false when there is no player, so the switch then shows on.
  Show(music, MusicTools::IsMute());
  Show(sound, SoundTools::IsMute());
  Show(shock, ShockTools::IsMute());
}

}  // namespace larder

/*
 * Plays one named track at a time through the world's sound device and keeps volume and mute in
 * the preferences. Playing, muting and pausing each fetch the device anew and tolerate its
 * absence, with the chosen track and flag still recorded.
 */
#include "ui/sound/music_tools.h"

#include <algorithm>

#include "engine/audio/sound_device.h"
#include "engine/world.h"

namespace larder {

void MusicTools::OnCreate() {
  // Only the instance that wins the claim reads the preferences.
  if (ClaimIns(*this, SingletonRule::FirstWins)) Load();
}

void MusicTools::OnStart() {
  if (!autoPlay) return;
  // With no current track, Switch does not stop anything before it starts the automatic one.
  current.clear();
  PlayMusic(autoPlaySource);
}

void MusicTools::PlayMusic(const std::string& music) {
  // An unlisted name is ignored and the track already playing goes on.
  if (std::find(tracks.begin(), tracks.end(), music) == tracks.end()) return;
  Switch(music);
}

void MusicTools::Switch(const std::string& track) {
  auto* device = engine::SoundDevice::Of(GetWorld());
  if (device && !current.empty()) device->audio.StopMusic();
  current = track;
  if (!device) return;
  // The mute flag goes to the device before the track starts, so muted music does not sound
  // briefly.
  device->audio.SetMusicMuted(volumeMusicMute);
  device->audio.PlayMusic(track, volumeMusic);
}

void MusicTools::SetMusicMute(bool isMute) {
  volumeMusicMute = isMute;
  if (auto* device = engine::SoundDevice::Of(GetWorld()); device && !current.empty()) {
    device->audio.SetMusicMuted(isMute);
  }
  Save();
}

bool MusicTools::IsMute() {
  MusicTools* tools = Ins();
  return tools && tools->volumeMusicMute;
}

void MusicTools::OnPause(bool paused) {
  auto* device = engine::SoundDevice::Of(GetWorld());
  // Without a track, or when muted, there is nothing to silence.
  if (!device || current.empty() || volumeMusicMute) return;
  // Pause and resume alternate: a second pause would save the silenced volume and keep the music silent.
  if (paused == paused_) return;
  paused_ = paused;
  if (paused) {
    // Keeps the volume for the resume: at 0.6 the device goes to 0 and later back to 0.6, while
    // volumeMusic itself stays unchanged.
    pauseVol = volumeMusic;
    device->audio.SetMusicVolume(0);
  } else {
    device->audio.SetMusicVolume(pauseVol);
  }
}

void MusicTools::Load() {
  const engine::Prefs& prefs = GetWorld().Preferences();
  // The field's present value is the fallback, so a first run keeps the default of 0.6.
  volumeMusic = prefs.GetFloat(KeyVolumeMusic, volumeMusic);
  volumeMusicMute = prefs.GetInt(KeyMuteMusic, 0) == 1;
}

void MusicTools::Save() {
  engine::Prefs& prefs = GetWorld().Preferences();
  prefs.SetFloat(KeyVolumeMusic, volumeMusic);
  prefs.SetInt(KeyMuteMusic, volumeMusicMute ? 1 : 0);
  prefs.Save();
}

}  // namespace larder

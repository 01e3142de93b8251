/*
 * Requests arrive through the static Play, which finds the serving instance, looks the entry up by
 * exact name and passes it to the overload that applies mute, cap and volume. Only the instance
 * that wins the claim in OnCreate loads the preferences. Load and Save share the same two keys, so
 * a mute change is stored at once.
 */
#include "ui/sound/sound_tools.h"

#include <algorithm>

#include "engine/audio/sound_device.h"
#include "engine/log.h"
#include "engine/world.h"

namespace larder {

void SoundTools::OnCreate() {
  if (ClaimIns(*this, SingletonRule::FirstWins)) Load();
}

void SoundTools::Play(std::string_view sounds, std::string_view, const void*) {
  if (SoundTools* tools = Ins(); tools && !sounds.empty()) tools->PlaySound(sounds);
}

const SoundEntry* SoundTools::Find(std::string_view name) const {
  for (const auto& entry : sounds) {
    // With duplicate names the first entry wins; the pointer stays good only while `sounds` is not
    // changed.
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

void SoundTools::PlaySound(std::string_view audioName) {
  if (const SoundEntry* entry = Find(audioName)) PlaySound(*entry);
}

void SoundTools::PlaySound(const SoundEntry& entry) {
  if (muteSound) return;
  const bool log = entry.config && entry.config->isLog;
  const int cap = entry.config ? std::max(1, entry.config->maxCount < 2 ? 1 : entry.config->maxCount) : 1;
  if (log) engine::Log::Info("PlaySound : {}", entry.name);
  auto* device = engine::SoundDevice::Of(GetWorld());
  if (!device) return;
  // The cap goes in before each play, so an edited maxCount counts from the next request.
  device->audio.SetCap(entry.name, cap);
  if (!device->audio.PlaySound(entry.name, volumeSound) && log) {
    engine::Log::Info("PlaySound.isPlaying : {}", entry.name);
  }
}

void SoundTools::SetSoundMute(bool isMute) {
  muteSound = isMute;
  Save();
}

bool SoundTools::IsMute() {
  SoundTools* tools = Ins();
  return tools && tools->muteSound;
}

void SoundTools::Load() {
  const engine::Prefs& prefs = GetWorld().Preferences();
  volumeSound = prefs.GetFloat(KeyVolumeSound, 1);
  // Only a stored 1 mutes; a missing key leaves the sound on.
  muteSound = prefs.GetInt(KeyMuteSound, 0) == 1;
}

void SoundTools::Save() {
  engine::Prefs& prefs = GetWorld().Preferences();
  prefs.SetFloat(KeyVolumeSound, volumeSound);
  prefs.SetInt(KeyMuteSound, muteSound ? 1 : 0);
  prefs.Save();
}

}  // namespace larder

// The sound player: every effect of the game is played by name through it. It holds the game's list of sounds,
// each with an optional config that caps how many of its voices may sound at once (one without a config);
// a request over the cap is dropped, not queued. Volume and mute live in the preferences, read when the player
// that serves everyone is made and written when the mute changes and at quit. A persistent manager; the first
// live instance serves every caller.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "framework/core/singleton.h"

namespace larder {

struct SoundConfig {
  int maxCount = 3;  // below 2 counts as 1
  bool isLog = false;
};

struct SoundEntry {
  std::string name;
  std::optional<SoundConfig> config;
};

class SoundTools : public engine::Component, public Singleton<SoundTools> {
 public:
  static constexpr const char* KeyVolumeSound = "Volume.Sound";
  static constexpr const char* KeyMuteSound = "Mute.Sound";

  float volumeSound = 1;
  bool muteSound = false;
  std::vector<SoundEntry> sounds;

  // The entry of every other part of the game: plays `sounds` when the player exists and the name is not empty;
  // the other arguments are for the caller's notes.
  static void Play(std::string_view sounds, std::string_view log = {}, const void* context = nullptr);
  void PlaySound(std::string_view audioName);
  void SetSoundMute(bool isMute);
  static bool IsMute();
  void Load();
  void Save();
  const SoundEntry* Find(std::string_view name) const;

 protected:
  void OnCreate() override;
  void OnQuit() override { Save(); }
  void OnDestroy() override { ReleaseIns(*this); }

 private:
  void PlaySound(const SoundEntry& entry);
};

}  // namespace larder

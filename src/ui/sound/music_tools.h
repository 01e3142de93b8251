// The music player: keeps exactly one looping track going, chosen by name from the game's tracks; asking for
// the track that plays restarts it. Its volume goes to zero while the application is paused and comes back on
// resume. Volume and mute live in the preferences like the sound player's. A persistent manager; the first live
// instance serves every caller.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "framework/core/singleton.h"

namespace larder {

class MusicTools : public engine::Component, public Singleton<MusicTools> {
 public:
  static constexpr const char* KeyVolumeMusic = "Volume.Music";
  static constexpr const char* KeyMuteMusic = "Mute.Music";

  float volumeMusic = 0.6f;
  bool volumeMusicMute = false;
  bool autoPlay = false;
  std::string autoPlaySource;
  std::vector<std::string> tracks;
  // The track now selected; empty before the first.
  std::string current;
  float pauseVol = 0;

  void PlayMusic(const std::string& music);
  void SetMusicMute(bool isMute);
  static bool IsMute();
  void Load();
  void Save();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnPause(bool paused) override;
  void OnQuit() override { Save(); }
  void OnDestroy() override { ReleaseIns(*this); }

 private:
  void Switch(const std::string& track);
  bool paused_ = false;
};

}  // namespace larder

// Audio plays the game's sound effects and its one looping music track from <assets>/sounds/<name>.wav. The
// application owns the only instance. Without a sound device it stays silent: every call is then a harmless no-op,
// though a name with no file behind it is still reported, so that silent test runs catch it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Audio {
 public:
  Audio();
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Opens the mixer at 44.1 kHz stereo. False means no sound device: the game goes on silent.
  bool Init(std::string_view assetsDir);
  // Init in two steps, so that finding the sound device (a tenth of a second where there is none) need not hold up
  // the first frame: until Open the layer is a silent one, but the music asked for meanwhile starts at Open.
  void Prepare(std::string_view assetsDir);
  bool Open();
  void Shutdown();
  bool IsSilent() const;

  // The loudest sample the mixer has made since it opened, as a share of full scale: the sum of the music and
  // the voices, and what left the limiter for the device. Zero while silent.
  struct MixPeaks {
    float sum = 0;
    float output = 0;
  };
  MixPeaks Peaks() const;

  // True when a voice started. A sound already playing as many times as its cap allows is dropped, as is any sound
  // while effects are muted or the application is paused; only a sound that cannot be loaded logs an error.
  bool PlaySound(std::string_view name, float volume = 1);
  // How many voices of one sound may play at once; 1 unless set.
  void SetCap(std::string_view name, int voices);
  bool IsPlaying(std::string_view name) const;
  void StopSound(std::string_view name);

  // Loops the track; asking for the one already playing starts it again. A track started while the music is paused
  // waits for ResumeMusic. A track that cannot be loaded leaves the current one playing.
  bool PlayMusic(std::string_view name, float volume = 1);
  void StopMusic();
  // Pause and resume alternate strictly: a second pause, or a resume with no pause before it, is ignored.
  void PauseMusic();
  void ResumeMusic();
  // A track is loaded and moving (paused or stopped music is not).
  bool IsMusicPlaying() const;

  // Volumes run from 0 to 1. The sound volume applies from the next effect; the music volume at once.
  void SetMusicVolume(float volume);
  void SetSoundVolume(float volume);
  void SetMusicMuted(bool muted);
  void SetSoundMuted(bool muted);

  // The application's own pause (a minimised window): holds every voice and the music where they are.
  void PauseAll();
  void ResumeAll();

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace engine

#include "engine/audio/audio.h"

#include <atomic>
#include <cmath>
#include <filesystem>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/peak_limiter.h"
#include "engine/log.h"

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 32;
// Every effect is rendered to peak near -3 dBFS and the music near -4 dBFS, each loud on its own. The buses
// leave the sum headroom: a triple with its combo, a reward flying in and the music together stay under full
// scale, and the limiter only catches the rare pile-up beyond that.
constexpr float kSoundBus = 0.4f;
constexpr float kMusicBus = 0.75f;

int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

void Raise(std::atomic<float>& held, float value) {
  float now = held.load(std::memory_order_relaxed);
  while (value > now && !held.compare_exchange_weak(now, value, std::memory_order_relaxed)) {
  }
}

}  // namespace

struct Audio::State {
  struct Effect {
    Mix_Chunk* chunk = nullptr;
    bool checked = false;  // a silent layer only looks for the file, once
    bool missing = false;
    int cap = 1;
    std::vector<int> channels;
  };

  bool initialised = false;
  bool open = false;
  bool opening = false;  // prepared, the device not yet looked for
  std::string pendingMusic;
  float pendingVolume = 1;
  std::string soundsDir;
  std::map<std::string, Effect, std::less<>> effects;
  Mix_Music* music = nullptr;
  std::string musicName;
  float trackVolume = 1;
  float musicVolume = 1;
  float soundVolume = 1;
  bool musicMuted = false;
  bool soundMuted = false;
  bool musicPaused = false;
  bool applicationPaused = false;
  // Touched on the mixer's thread only, once the post-mix stage is installed.
  PeakLimiter limiter;
  std::atomic<float> peakIn{0}, peakOut{0};

  // The last stage of every buffer the mixer makes.
  static void PostMix(void* self, Uint8* stream, int bytes) {
    auto& state = *static_cast<State*>(self);
    auto* samples = reinterpret_cast<float*>(stream);
    const size_t count = static_cast<size_t>(bytes) / sizeof(float);
    float in = 0, out = 0;
    for (size_t i = 0; i < count; ++i) in = std::max(in, std::abs(samples[i]));
    state.limiter.Process(samples, count);
    for (size_t i = 0; i < count; ++i) out = std::max(out, std::abs(samples[i]));
    Raise(state.peakIn, in);
    Raise(state.peakOut, out);
  }

  std::string PathOf(std::string_view name) const { return fmt::format("{}/{}.wav", soundsDir, name); }

  Effect& EffectOf(std::string_view name) {
    auto found = effects.find(name);
    if (found == effects.end()) found = effects.emplace(std::string(name), Effect{}).first;
    return found->second;
  }

  bool Load(std::string_view name, Effect& effect) {
    if (effect.chunk != nullptr || (effect.checked && !effect.missing && !open)) return true;
    if (effect.missing) return false;
    const std::string path = PathOf(name);
    effect.checked = true;
    if (open) {
      effect.chunk = Mix_LoadWAV(path.c_str());
      effect.missing = effect.chunk == nullptr;
    } else {
      std::error_code ignored;
      effect.missing = !std::filesystem::is_regular_file(path, ignored);
    }
    if (effect.missing) {
      Log::Error(
          fmt::format("cannot load sound '{}' from {}{}", name, path, open ? fmt::format(": {}", Mix_GetError()) : ""));
    }
    return !effect.missing;
  }

  // A channel that finished may since have been taken by another sound.
  static bool Holds(int channel, const Effect& effect) {
    return Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == effect.chunk;
  }

  static void Prune(Effect& effect) {
    std::erase_if(effect.channels, [&](int channel) { return !Holds(channel, effect); });
  }

  void ApplyMusicVolume() const {
    if (open) Mix_VolumeMusic(musicMuted ? 0 : MixVolume(musicVolume * trackVolume * kMusicBus));
  }

  void ApplyMusicHold() const {
    if (!open || music == nullptr) return;
    if (musicPaused || applicationPaused) {
      Mix_PauseMusic();
    } else {
      Mix_ResumeMusic();
    }
  }
};

Audio::Audio() : state(std::make_unique<State>()) {}

Audio::~Audio() { Shutdown(); }

bool Audio::Init(std::string_view assetsDir) {
  if (state->initialised) {
    Log::Error("audio is already initialised");
    return state->open;
  }
  Prepare(assetsDir);
  return Open();
}

void Audio::Prepare(std::string_view assetsDir) {
  if (state->initialised) {
    Log::Error("audio is already initialised");
    return;
  }
  state->initialised = true;
  state->opening = true;
  state->soundsDir = fmt::format("{}/sounds", assetsDir);
}

bool Audio::Open() {
  if (!state->opening) return state->open;
  state->opening = false;
  std::string music = std::exchange(state->pendingMusic, {});
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Info(fmt::format("no sound device ({}); the game runs silent", SDL_GetError()));
    return false;
  }
  // The mixer sums in float, which cannot clip; the limiter then brings the sum under full scale before the
  // device takes it in its own format.
  if (Mix_OpenAudio(kFrequency, AUDIO_F32SYS, kOutputChannels, kBufferFrames) != 0) {
    Log::Info(fmt::format("no sound device ({}); the game runs silent", Mix_GetError()));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kVoices);
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) != 0 && format == AUDIO_F32SYS) {
    state->limiter = PeakLimiter(frequency, channels);
    Mix_SetPostMix(&State::PostMix, state.get());
  } else {
    Log::Error(fmt::format("the mixer runs in format {:#x}, not float: loud moments may clip", format));
  }
  state->open = true;
  if (state->applicationPaused) Mix_Pause(-1);
  state->ApplyMusicVolume();
  if (!music.empty()) PlayMusic(music, state->pendingVolume);
  return true;
}

void Audio::Shutdown() {
  if (state->open) {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [name, effect] : state->effects) Mix_FreeChunk(effect.chunk);
    Mix_FreeMusic(state->music);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  state = std::make_unique<State>();
}

bool Audio::IsSilent() const { return !state->open; }

Audio::MixPeaks Audio::Peaks() const {
  return {state->peakIn.load(std::memory_order_relaxed), state->peakOut.load(std::memory_order_relaxed)};
}

bool Audio::PlaySound(std::string_view name, float volume) {
  if (!state->initialised) return false;
  State::Effect& effect = state->EffectOf(name);
  if (!state->Load(name, effect)) return false;
  if (!state->open || state->soundMuted || state->applicationPaused) return false;
  State::Prune(effect);
  if (static_cast<int>(effect.channels.size()) >= effect.cap) return false;
  const int channel = Mix_GroupAvailable(-1);
  if (channel < 0) return false;
  // The volume goes on before the voice starts, so its first buffer is not mixed at the channel's old level.
  Mix_Volume(channel, MixVolume(volume * state->soundVolume * kSoundBus));
  if (Mix_PlayChannel(channel, effect.chunk, 0) < 0) {
    Log::Error(fmt::format("cannot play sound '{}': {}", name, Mix_GetError()));
    return false;
  }
  effect.channels.push_back(channel);
  return true;
}

void Audio::SetCap(std::string_view name, int voices) { state->EffectOf(name).cap = std::max(0, voices); }

bool Audio::IsPlaying(std::string_view name) const {
  const auto found = state->effects.find(name);
  if (!state->open || found == state->effects.end() || found->second.chunk == nullptr) return false;
  return std::ranges::any_of(found->second.channels, [&](int channel) { return State::Holds(channel, found->second); });
}

void Audio::StopSound(std::string_view name) {
  const auto found = state->effects.find(name);
  if (!state->open || found == state->effects.end()) return;
  for (const int channel : found->second.channels) {
    if (State::Holds(channel, found->second)) Mix_HaltChannel(channel);
  }
  found->second.channels.clear();
}

bool Audio::PlayMusic(std::string_view name, float volume) {
  if (!state->initialised) return false;
  const std::string path = state->PathOf(name);
  if (!state->open) {
    std::error_code ignored;
    const bool found = std::filesystem::is_regular_file(path, ignored);
    if (!found) Log::Error(fmt::format("cannot load music '{}' from {}", name, path));
    if (state->opening && found) {
      state->pendingMusic = name;
      state->pendingVolume = volume;
    }
    return false;
  }
  if (state->music == nullptr || state->musicName != name) {
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (music == nullptr) {
      Log::Error(fmt::format("cannot load music '{}' from {}: {}", name, path, Mix_GetError()));
      return false;
    }
    Mix_HaltMusic();
    Mix_FreeMusic(state->music);
    state->music = music;
    state->musicName = name;
  }
  state->trackVolume = std::clamp(volume, 0.0f, 1.0f);
  // Silent until the hold is applied: a track asked for during a pause must not sound for one buffer.
  Mix_HaltMusic();
  Mix_VolumeMusic(0);
  if (Mix_PlayMusic(state->music, -1) != 0) {
    Log::Error(fmt::format("cannot play music '{}': {}", name, Mix_GetError()));
    return false;
  }
  state->ApplyMusicHold();
  state->ApplyMusicVolume();
  return true;
}

void Audio::StopMusic() {
  state->pendingMusic.clear();
  if (!state->open) return;
  Mix_HaltMusic();
  Mix_FreeMusic(state->music);
  state->music = nullptr;
  state->musicName.clear();
}

void Audio::PauseMusic() {
  if (state->musicPaused) return;
  state->musicPaused = true;
  state->ApplyMusicHold();
}

void Audio::ResumeMusic() {
  if (!state->musicPaused) return;
  state->musicPaused = false;
  state->ApplyMusicHold();
}

bool Audio::IsMusicPlaying() const {
  return state->open && state->music != nullptr && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void Audio::SetMusicVolume(float volume) {
  state->musicVolume = std::clamp(volume, 0.0f, 1.0f);
  state->ApplyMusicVolume();
}

void Audio::SetSoundVolume(float volume) { state->soundVolume = std::clamp(volume, 0.0f, 1.0f); }

void Audio::SetMusicMuted(bool muted) {
  state->musicMuted = muted;
  state->ApplyMusicVolume();
}

void Audio::SetSoundMuted(bool muted) {
  state->soundMuted = muted;
  if (muted && state->open) Mix_HaltChannel(-1);
}

void Audio::PauseAll() {
  if (state->applicationPaused) return;
  state->applicationPaused = true;
  if (state->open) Mix_Pause(-1);
  state->ApplyMusicHold();
}

void Audio::ResumeAll() {
  if (!state->applicationPaused) return;
  state->applicationPaused = false;
  if (state->open) Mix_Resume(-1);
  state->ApplyMusicHold();
}

}  // namespace engine

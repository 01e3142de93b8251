/*
 * Turns one sound of the score into interleaved samples. RenderSound sizes the buffers from the
 * last note's end plus the effect tail, mixes every voice in, and then runs filters, echo and
 * reverb. A looping sound folds its tail back onto its start, while a one-shot has its quiet end
 * trimmed. Scaling to the wanted peak comes last, so the stages before it may work at whatever
 * level the mix has.
 */
#include "sound/renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "sound/effects.h"
#include "sound/voice.h"

namespace sound {
namespace {

// Below this (relative to the peak) a one-shot's tail is cut: inaudible, and it would only lengthen the file.
constexpr double kTrimDb = -46;
constexpr double kFadeSeconds = 0.03;

// FNV-1a over the name's bytes. Unlike std::hash it gives the same value on every platform, so a
// sound keeps its seed from build to build, but renaming it changes the seed.
uint64_t NameHash(std::string_view name) {
  uint64_t hash = 0xCBF29CE484222325ull;
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
  return hash;
}

void TrimTail(std::vector<std::vector<float>>& channels, float peak) {
  // At -46 dB the floor is about 0.005 of the peak.
  const float floor = peak * static_cast<float>(std::pow(10.0, kTrimDb / 20));
  size_t end = 1;
  for (const auto& channel : channels) {
    // `end` is shared, so each channel is searched only beyond the end found so far and all keep
    // the same length. It starts at 1, which leaves at least one frame.
    for (size_t n = channel.size(); n > end; --n) {
      if (std::abs(channel[n - 1]) > floor) {
        end = n;
        break;
      }
    }
  }
  const size_t fade = std::min(end, static_cast<size_t>(kFadeSeconds * kSampleRate));
  for (auto& channel : channels) {
    if (end == channel.size()) continue;
    channel.resize(end);
    // Runs backwards from the cut: the last sample becomes 0 and the gain rises towards 1 going
    // back. Channels that were not cut skip this.
    for (size_t i = 0; i < fade; ++i) channel[end - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
}

}  // namespace

std::optional<Rendered> RenderSound(const Score& score, const Sound& sound, std::string& error) {
  double end = 0;
  for (const Part& part : sound.parts) {
    const Instrument& instrument = score.instruments.at(part.instrument);
    for (const Note& note : part.notes) end = std::max(end, note.at + VoiceLength(instrument, note));
  }
  const size_t frames = static_cast<size_t>(std::ceil((end + EffectTail(sound)) * kSampleRate)) + 1;
  std::vector<std::vector<float>> channels(sound.stereo ? 2 : 1, std::vector<float>(frames, 0.0f));

  const uint64_t seed = NameHash(sound.name);
  for (size_t p = 0; p < sound.parts.size(); ++p) {
    const Part& part = sound.parts[p];
    const Instrument& instrument = score.instruments.at(part.instrument);
    for (size_t i = 0; i < part.notes.size(); ++i) {
      const Note& note = part.notes[i];
      // The part and note numbers are mixed into the seed, so two identical notes in one sound get
      // different seeds.
      const std::vector<float> voice = RenderVoice(instrument, note, kSampleRate, seed ^ (p << 40) ^ (i * 7919 + 1));
      const size_t start = static_cast<size_t>(std::lround(note.at * kSampleRate));
      // Equal-power panning keeps a note as loud wherever it sits.
      const double angle = (note.pan + 1) * std::numbers::pi / 4;
      const std::array<float, 2> sides = {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
      for (size_t c = 0; c < channels.size(); ++c) {
        const float gain = part.gain * (channels.size() == 2 ? sides[c] : 1.0f);
        for (size_t n = 0; n < voice.size() && start + n < frames; ++n) channels[c][start + n] += gain * voice[n];
      }
    }
  }

  for (auto& channel : channels) {
    // Each channel gets a new filter, so no state leaks from one side to the other. A cutoff of 0
    // leaves the filter out.
    if (sound.highpass > 0) Biquad(Biquad::Kind::HighPass, sound.highpass, kSampleRate).Run(channel);
    if (sound.lowpass > 0) Biquad(Biquad::Kind::LowPass, sound.lowpass, kSampleRate).Run(channel);
    ApplyEcho(channel, sound.echo, kSampleRate);
  }
  ApplyReverb(channels, sound.reverb, kSampleRate);

  if (sound.loop > 0) {
    // What rings past the end is what the next time round hears at its start.
    const size_t length = static_cast<size_t>(std::lround(sound.loop * kSampleRate));
    for (auto& channel : channels) {
      if (channel.size() < length) channel.resize(length, 0.0f);
      // The modulo lets a tail longer than the loop wrap several times: with a length of 1000,
      // sample 2300 lands on 300.
      for (size_t n = length; n < channel.size(); ++n) channel[n % length] += channel[n];
      channel.resize(length);
    }
  }

  // Measured after the fold, which can raise the level at the start.
  float peak = 0;
  for (const auto& channel : channels) {
    for (const float sample : channel) peak = std::max(peak, std::abs(sample));
  }
  // Near silence is refused, since the scale below divides by the peak.
  if (!(peak > 1e-6f)) {
    error = fmt::format("sound '{}' is silent", sound.name);
    return std::nullopt;
  }
  if (sound.loop <= 0) TrimTail(channels, peak);

  const float scale = static_cast<float>(std::pow(10.0, sound.peakDb / 20)) / peak;
  Rendered rendered;
  rendered.channels = static_cast<int>(channels.size());
  rendered.samples.resize(channels[0].size() * channels.size());
  for (size_t n = 0; n < channels[0].size(); ++n) {
    // Frame by frame, channels side by side: in stereo, the right sample of frame 3 goes to index
    // 7.
    for (size_t c = 0; c < channels.size(); ++c) rendered.samples[n * channels.size() + c] = channels[c][n] * scale;
  }
  return rendered;
}

}  // namespace sound

// Turns one sound of the score into samples: every note mixed and panned, the sound's effects applied, a loop's
// tail wrapped round to its start, then the whole normalised to the sound's peak. larder-sound and its tests call it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sound/score.h"

namespace sound {

inline constexpr int kSampleRate = 44100;

struct Rendered {
  int channels = 1;
  int sampleRate = kSampleRate;
  std::vector<float> samples;  // interleaved, within -1..1

  size_t Frames() const { return samples.size() / static_cast<size_t>(channels); }
  double Seconds() const { return static_cast<double>(Frames()) / sampleRate; }
};

// Nothing, with `error` naming the sound, when it has no audible sample.
std::optional<Rendered> RenderSound(const Score& score, const Sound& sound, std::string& error);

}  // namespace sound

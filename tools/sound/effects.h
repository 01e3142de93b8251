// The effects a sound passes through after its notes are mixed: a resonant low- or high-pass, a feedback echo and a
// small stereo reverb. The renderer owns one of each per sound; all are linear and time-invariant, which is what lets
// a looping sound wrap its tail round to its start.
#pragma once

#include <span>
#include <vector>

#include "sound/score.h"

namespace sound {

// Second-order section with a Butterworth response, run in transposed direct form II.
class Biquad {
 public:
  enum class Kind { LowPass, HighPass };
  Biquad(Kind kind, double cutoffHz, int sampleRate);
  float Process(float x);
  void Run(std::span<float> samples);

 private:
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double z1 = 0, z2 = 0;
};

// Adds repeats of the signal `delay` seconds apart, each `feedback` times the last, at `mix` of the dry level.
void ApplyEcho(std::span<float> samples, const Echo& echo, int sampleRate);

// A Schroeder reverb of eight damped combs and four all-passes per side, tuned apart so the sides decorrelate.
// `channels` holds one buffer for a mono sound or two for stereo, all the same length.
void ApplyReverb(std::span<std::vector<float>> channels, const Reverb& reverb, int sampleRate);

// Seconds after the last note until the echo and the reverb have fallen 60 dB.
double EffectTail(const Sound& sound);

}  // namespace sound

/*
 * Filters, echoes and reverberates sample buffers in place, and estimates how long the ringing
 * lasts. Biquad carries its state from sample to sample, while the echo and reverb build their wet
 * signal in a separate buffer and then add it to the dry one. ReverbSide makes the wet signal for
 * one side, and EffectTail uses the same comb feedback to predict its decay, so the two have to
 * change together.
 */
#include "sound/effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace sound {
namespace {

// Classic tunings at 44.1 kHz; the right side's lines are a little longer.
constexpr std::array<int, 8> kCombDelays = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllpassDelays = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;
// 1378 is the mean of the eight comb delays above; it must follow any change to them.
constexpr double kMeanCombSeconds = 1378.0 / 44100.0;
constexpr float kDamping = 0.3f;
constexpr float kInputGain = 0.015f;
constexpr float kWetGain = 3.0f;

// A size of 0 gives 0.7 and a size of 1 gives 0.97. The feedback has to stay below 1 or the combs
// would never die away.
float CombFeedback(const Reverb& reverb) { return 0.7f + 0.27f * reverb.size; }

std::vector<float> ReverbSide(std::span<const float> input, const Reverb& reverb, int sampleRate, int spread) {
  const double scale = sampleRate / 44100.0;
  const float feedback = CombFeedback(reverb);
  std::vector<float> wet(input.size(), 0.0f);
  for (const int tuning : kCombDelays) {
    // The delays are tuned for 44.1 kHz and scaled to the real rate: at 48 kHz, 1116 becomes 1215
    // samples.
    const size_t delay = static_cast<size_t>(std::lround((tuning + spread) * scale));
    std::vector<float> line(delay, 0.0f);
    float filtered = 0;
    size_t head = 0;
    for (size_t n = 0; n < input.size(); ++n) {
      const float out = line[head];
      // A one-pole low-pass inside the loop dulls each pass a little more than the last.
      filtered = out * (1 - kDamping) + filtered * kDamping;
      line[head] = input[n] * kInputGain + filtered * feedback;
      head = head + 1 == delay ? 0 : head + 1;
      wet[n] += out;
    }
  }
  // The all-passes run in series on the summed combs, each rewriting `wet` for the next, to
  // thicken the echoes.
  for (const int tuning : kAllpassDelays) {
    const size_t delay = static_cast<size_t>(std::lround((tuning + spread) * scale));
    std::vector<float> line(delay, 0.0f);
    size_t head = 0;
    for (float& sample : wet) {
      const float buffered = line[head];
      line[head] = sample + buffered * 0.5f;
      sample = buffered - sample;
      head = head + 1 == delay ? 0 : head + 1;
    }
  }
  return wet;
}

}  // namespace

Biquad::Biquad(Kind kind, double cutoffHz, int sampleRate) {
  // The cutoff is held to 0.45 of the sample rate, below the Nyquist limit.
  const double w0 = 2 * std::numbers::pi * std::min(cutoffHz, sampleRate * 0.45) / sampleRate;
  const double cosine = std::cos(w0);
  constexpr double kButterworthQ = std::numbers::sqrt2 / 2;
  const double alpha = std::sin(w0) / (2 * kButterworthQ);
  const double a0 = 1 + alpha;
  if (kind == Kind::LowPass) {
    b0 = (1 - cosine) / 2 / a0;
    b1 = (1 - cosine) / a0;
  } else {
    b0 = (1 + cosine) / 2 / a0;
    b1 = -(1 + cosine) / a0;
  }
  b2 = b0;
  a1 = -2 * cosine / a0;
  a2 = (1 - alpha) / a0;
}

float Biquad::Process(float x) {
  // The output needs the old z1, and z1 needs the old z2, so these three lines must keep their
  // order.
  const double y = b0 * x + z1;
  z1 = b1 * x - a1 * y + z2;
  z2 = b2 * x - a2 * y;
  return static_cast<float>(y);
}

void Biquad::Run(std::span<float> samples) {
  for (float& sample : samples) sample = Process(sample);
}

void ApplyEcho(std::span<float> samples, const Echo& echo, int sampleRate) {
  const size_t delay = static_cast<size_t>(std::lround(echo.delay * sampleRate));
  // A delay as long as the buffer would put its first repeat past the end.
  if (echo.mix <= 0 || delay == 0 || delay >= samples.size()) return;
  std::vector<float> repeats(samples.size(), 0.0f);
  // An impulse of 1 at sample 0 with delay 100 and feedback 0.5 gives 1 at sample 100 and 0.5 at
  // 200.
  for (size_t n = delay; n < samples.size(); ++n) repeats[n] = samples[n - delay] + echo.feedback * repeats[n - delay];
  for (size_t n = 0; n < samples.size(); ++n) samples[n] += echo.mix * repeats[n];
}

void ApplyReverb(std::span<std::vector<float>> channels, const Reverb& reverb, int sampleRate) {
  if (reverb.mix <= 0 || channels.empty()) return;
  // A copy, so the second side is not fed the first side's reverb.
  std::vector<float> input = channels[0];
  if (channels.size() == 2) {
    for (size_t n = 0; n < input.size(); ++n) input[n] = 0.5f * (channels[0][n] + channels[1][n]);
  }
  for (size_t side = 0; side < channels.size(); ++side) {
    const std::vector<float> wet = ReverbSide(input, reverb, sampleRate, side == 0 ? 0 : kStereoSpread);
    for (size_t n = 0; n < wet.size(); ++n) channels[side][n] += reverb.mix * kWetGain * wet[n];
  }
}

double EffectTail(const Sound& sound) {
  double tail = 0;
  if (sound.echo.mix > 0) {
    // Counts the repeats needed to fall to 0.001, or 60 dB. Feedback 0.5 needs about 10, so a
    // delay of 0.25 s gives a tail of about 2.7 s.
    const double repeats = sound.echo.feedback > 0 ? std::log(0.001) / std::log(sound.echo.feedback) : 1;
    tail += sound.echo.delay * (repeats + 1);
  }
  if (sound.reverb.mix > 0) {
    // Each pass round a comb loses (1 - feedback) of its level, less the damping's low-pass.
    tail += kMeanCombSeconds * std::log(0.001) / std::log(CombFeedback(sound.reverb)) + 0.05;
  }
  return std::min(tail, 8.0);
}

}  // namespace sound

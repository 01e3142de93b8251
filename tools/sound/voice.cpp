/*
 * Renders one note of an instrument as mono samples, from its onset to the end of its release.
 * RenderVoice works in two passes: the first produces the raw wave sample by sample, carrying
 * phase, noise and filter state forward; the second applies gain, envelope and the optional
 * low-pass. Random values come from a generator started with the caller's seed, so the same note
 * and seed repeat exactly. VoiceLength uses the same release as the envelope, so the buffer covers
 * the whole fade.
 */
#include "sound/voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "sound/effects.h"

namespace sound {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// A release shorter than this clicks.
constexpr double kMinRelease = 0.004;

// SplitMix64: tiny, and the same numbers on every platform, unlike the standard distributions.
class Noise {
 public:
  explicit Noise(uint64_t seed) : state(seed) {}
  float Next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 53 bits fill a double's precision as a fraction from 0 to 1, which is then stretched
    // to -1..1.
    return static_cast<float>(static_cast<double>(z >> 11) * 0x1.0p-53 * 2 - 1);
  }

 private:
  uint64_t state;
};

// Topology-preserving state-variable band-pass: stays stable while its centre sweeps anywhere below Nyquist.
class SweptBandPass {
 public:
  explicit SweptBandPass(float q) : damping(1.0 / q) {}
  float Process(float x, double centreHz, int sampleRate) {
    // The tangent runs off to infinity at half the sample rate, so the centre is held at 0.45 of
    // it, 19845 Hz at 44100.
    const double g = std::tan(std::numbers::pi * std::min(centreHz, sampleRate * 0.45) / sampleRate);
    const double a1 = 1 / (1 + g * (g + damping));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = x - ic2;
    const double v1 = a1 * ic1 + a2 * v3;
    const double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    // Scaling by the damping gives the centre frequency a gain of 1 whatever the q.
    return static_cast<float>(damping * v1);
  }

 private:
  double damping;
  double ic1 = 0, ic2 = 0;
};

// The minimum also keeps EnvelopeLevel from dividing by 0.
double Release(const Instrument& instrument) { return std::max<double>(instrument.envelope.release, kMinRelease); }

double HeldLevel(const Envelope& envelope, double t) {
  if (t < envelope.attack) {
    // A squared sine starts and ends its rise with no slope, so the attack has no corners. An
    // attack of 0 never gets here, which avoids the division.
    const double rise = std::sin(0.5 * std::numbers::pi * t / envelope.attack);
    return rise * rise;
  }
  if (envelope.decay <= 0) return 1;
  // Three time constants within `decay`: 95% of the way to the sustain level.
  return envelope.sustain + (1 - envelope.sustain) * std::exp(-3 * (t - envelope.attack) / envelope.decay);
}

double EnvelopeLevel(const Envelope& envelope, double release, double length, double t) {
  if (t < length) return HeldLevel(envelope, t);
  const double x = (t - length) / release;
  if (x >= 1) return 0;
  // The fade starts from whatever level the note had reached, even in mid-attack, so there is no
  // jump. The exponential alone would stop short of 0; the factor (1 - x) takes it there. Halfway
  // through, about 0.11 of the level is left.
  return HeldLevel(envelope, length) * std::exp(-3 * x) * (1 - x);
}

// Equal temperament around A4: 69 gives 440 Hz and 81, an octave up, 880 Hz.
double Frequency(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

}  // namespace

double VoiceLength(const Instrument& instrument, const Note& note) { return note.length + Release(instrument); }

std::vector<float> RenderVoice(const Instrument& instrument, const Note& note, int sampleRate, uint64_t seed) {
  // A note of 0.5 s with a release of 0.25 s takes 33075 frames at 44100.
  const size_t frames = static_cast<size_t>(std::ceil(VoiceLength(instrument, note) * sampleRate));
  const double release = Release(instrument);
  const double nyquist = sampleRate * 0.45;
  std::vector<float> out(frames, 0.0f);
  Noise noise(seed);
  SweptBandPass band(instrument.q);

  // Karplus-Strong plucks read back their own output one period ago.
  const double period = sampleRate / Frequency(note.pitch) - 0.5;
  // The share of the signal kept on each trip round the loop: 0.998 at damping 0, 0.983 at 0.5 and
  // 0.938 at 1. It stays below 1, so the string dies away.
  const float loopGain = static_cast<float>(1.0 - 0.002 - 0.06 * instrument.damping * instrument.damping);
  // The burst fills one period of the string, 99 samples for A4 at 44100.
  const size_t burst = static_cast<size_t>(std::max(1.0, period));
  std::vector<float> excitation;
  if (instrument.wave == Wave::Pluck) {
    excitation.resize(burst);
    float smooth = 0;
    for (float& sample : excitation) sample = smooth = 0.5f * smooth + 0.5f * noise.Next();
    float mean = 0;
    for (float sample : excitation) mean += sample / static_cast<float>(burst);
    // A constant offset would pass through the loop's averaging unchanged and linger under the
    // note, so it is removed first.
    for (float& sample : excitation) sample -= mean;
  }

  // Summed sines are scaled to peak near 1, so an instrument's gain means the same whatever its recipe.
  double levelSum = 0;
  if (instrument.wave == Wave::Additive) {
    for (float level : instrument.harmonics) levelSum += std::abs(level);
  } else if (instrument.wave == Wave::Partials) {
    for (const Partial& partial : instrument.partials) levelSum += std::abs(partial.level);
  }
  // Levels of 1, 0.5 and 0.5 give a scale of 0.5. If all are 0 the scale is 1, which avoids
  // dividing by 0.
  const double additiveScale = levelSum > 0 ? 1 / levelSum : 1;
  const double detune = std::pow(2.0, instrument.detuneCents / 1200.0);

  const double steadyHz = Frequency(note.pitch);
  const bool gliding = note.slide != 0 || instrument.vibratoCents > 0;
  // Phases grow without being wrapped at a full turn: a partial or modulator with a ratio that is
  // not whole would jump at each wrap.
  double phase = 0;
  double wide = 0;
  for (size_t n = 0; n < frames; ++n) {
    const double t = static_cast<double>(n) / sampleRate;
    double hz = steadyHz;
    if (gliding) {
      // The slide is even in semitones and holds its target through the release. From 60 with a
      // slide of 12 it passes 66 halfway and stays at 72.
      double midi = note.pitch + note.slide * std::min(t / note.length, 1.0);
      if (instrument.vibratoCents > 0) {
        midi += instrument.vibratoCents / 100 * std::sin(kTwoPi * instrument.vibratoRate * t);
      }
      hz = Frequency(midi);
    }
    double sample = 0;
    switch (instrument.wave) {
      case Wave::Additive: {
        // sin((k + 1)x) = 2 cos(x) sin(kx) - sin((k - 1)x): one sine and one cosine a sample, however many
        // harmonics; harmonic k + 1 fades as the k-th power of the second's fade.
        const double fadeStep = instrument.brightness > 0 ? std::exp(-t / instrument.brightness) : 1;
        const auto sum = [&](double at) {
          const double twiceCosine = 2 * std::cos(at);
          double previous = 0;
          double current = std::sin(at);
          double fade = 1;
          double total = 0;
          // Harmonics from 0.45 of the sample rate upward are left out, as they would fold back as
          // false tones. At 5000 Hz the third is the last one kept.
          for (size_t k = 0; k < instrument.harmonics.size() && (k + 1) * hz < nyquist; ++k) {
            total += instrument.harmonics[k] * fade * current;
            const double next = twiceCosine * current - previous;
            previous = current;
            current = next;
            fade *= fadeStep;
          }
          return total;
        };
        sample = instrument.detuneCents > 0 ? 0.5 * (sum(phase) + sum(wide)) : sum(phase);
        sample *= additiveScale;
        break;
      }
      case Wave::Partials:
        for (const Partial& partial : instrument.partials) {
          // Skips rather than stops, because the partials need not be sorted by ratio.
          if (partial.ratio * hz >= nyquist) continue;
          const double fade = partial.decay > 0 ? std::exp(-t / partial.decay) : 1;
          sample += partial.level * fade * std::sin(partial.ratio * phase);
        }
        sample *= additiveScale;
        break;
      case Wave::Fm: {
        const double depth = instrument.index * (instrument.indexDecay > 0 ? std::exp(-t / instrument.indexDecay) : 1);
        sample = std::sin(phase + depth * std::sin(instrument.ratio * phase));
        break;
      }
      case Wave::Pluck: {
        // Averaging two neighbours is the string's damping; it delays by half a sample, which `period` allows for.
        const auto delayed = [&](double back) {
          const size_t whole = static_cast<size_t>(back);
          const double fraction = back - static_cast<double>(whole);
          // The upper neighbour is limited to n - 1, the latest sample already written.
          return out[whole] * (1 - fraction) + out[std::min(whole + 1, n - 1)] * fraction;
        };
        const double back = static_cast<double>(n) - period;
        // Until a full period has passed there is nothing to read back; a `back` of at least 1
        // keeps both reads at or above index 0.
        const double fed = back >= 1 ? loopGain * 0.5 * (delayed(back) + delayed(back - 1)) : 0.0;
        // The loop feeds on its raw output, so the envelope is applied below, after the whole string has rung.
        out[n] = static_cast<float>((n < burst ? excitation[n] : 0.0) + fed);
        // Goes straight to the next sample, past the shared write and the phase updates, which a
        // pluck does not use.
        continue;
      }
      case Wave::Noise: {
        const double bandWidth = hz / instrument.q;
        // A narrower band lets less noise through, so it is raised by the square root of the
        // ratio, up to a limit. A band of 110 Hz would ask for about 14 and gets 4, making the
        // loudness 2.
        const double loudness = 0.5 * std::min(4.0, std::sqrt(sampleRate / 2.0 / bandWidth));
        sample = loudness * band.Process(noise.Next(), hz, sampleRate);
        break;
      }
      case Wave::Thump: {
        // A few milliseconds of noise give the beater's contact.
        sample = std::sin(phase);
        if (t < 0.003) sample += 0.15 * noise.Next() * (1 - t / 0.003);
        break;
      }
    }
    out[n] = static_cast<float>(sample);
    if (instrument.wave == Wave::Thump) {
      // With a drop of 4 the pitch starts at four times the note's frequency and is at about 2.1
      // times after `dropTime`.
      const double fall = 1 + (instrument.drop - 1) * std::exp(-t / instrument.dropTime);
      phase += kTwoPi * hz * fall / sampleRate;
    } else {
      phase += kTwoPi * hz / sampleRate;
    }
    wide += kTwoPi * hz * detune / sampleRate;
  }

  std::optional<Biquad> lowpass;
  if (instrument.lowpass > 0) lowpass.emplace(Biquad::Kind::LowPass, instrument.lowpass, sampleRate);
  const double gain = note.velocity * instrument.gain;
  // A separate pass, so that the envelope never enters the pluck's feedback. It must run in order
  // because the low-pass carries state from one sample to the next.
  for (size_t n = 0; n < frames; ++n) {
    const double t = static_cast<double>(n) / sampleRate;
    float sample = static_cast<float>(out[n] * gain * EnvelopeLevel(instrument.envelope, release, note.length, t));
    out[n] = lowpass ? lowpass->Process(sample) : sample;
  }
  return out;
}

}  // namespace sound

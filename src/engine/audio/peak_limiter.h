// The mix's last stage, run on the mixer's thread over the sum of the music and every voice (in float, so the
// sum itself never wraps or clips): a peak limiter that ducks at once when a frame would pass its ceiling and
// recovers over a short release, so that a pile-up of sounds comes out a little quieter instead of clipping.
// Anything below the ceiling passes untouched. Owned by the audio layer.
#pragma once

#include <cstddef>

namespace engine {

class PeakLimiter {
 public:
  // About -0.5 dBFS: under full scale with room for the conversion to the device's format.
  static constexpr float kCeiling = 0.944f;

  explicit PeakLimiter(int sampleRate = 44100, int channels = 2, float releaseSeconds = 0.12f);

  // `samples` holds whole interleaved frames.
  void Process(float* samples, size_t count);
  float Gain() const { return gain_; }

 private:
  int channels_;
  float release_;  // the share of the way back to unity gain covered per frame
  float gain_ = 1;
};

}  // namespace engine

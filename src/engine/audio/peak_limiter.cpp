#include "engine/audio/peak_limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

PeakLimiter::PeakLimiter(int sampleRate, int channels, float releaseSeconds)
    : channels_(std::max(1, channels)),
      release_(1.0f - std::exp(-1.0f / (std::max(1e-3f, releaseSeconds) * static_cast<float>(sampleRate)))) {}

void PeakLimiter::Process(float* samples, size_t count) {
  const auto step = static_cast<size_t>(channels_);
  for (size_t at = 0; at + step <= count; at += step) {
    float peak = 0;
    for (size_t c = 0; c < step; ++c) peak = std::max(peak, std::abs(samples[at + c]));
    const float allowed = peak > kCeiling ? kCeiling / peak : 1.0f;
    // Down at once, so no frame passes the ceiling; back up smoothly, so the ducking does not crackle.
    gain_ = std::min(allowed, gain_ + (1.0f - gain_) * release_);
    for (size_t c = 0; c < step; ++c) samples[at + c] *= gain_;
  }
}

}  // namespace engine

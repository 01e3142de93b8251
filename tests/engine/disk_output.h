// SDL's disk audio driver as a test's ear: made before the audio opens, it points the driver at a file of its
// own and afterwards tells how loud what was played came out. For the audio tests of every layer.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace engine {

// The disk driver writes what the mixer makes, in real time, as float stereo (the mixer's own format).
class DiskOutput {
 public:
  DiskOutput() : path(fmt::format("{}/larder_audio_{}.raw", testing::TempDir(), getpid())) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
  }
  ~DiskOutput() { std::filesystem::remove(path); }

  std::vector<float> Samples() const {
    std::ifstream file(path, std::ios::binary);
    std::vector<float> samples;
    float sample = 0;
    while (file.read(reinterpret_cast<char*>(&sample), sizeof sample)) samples.push_back(sample);
    return samples;
  }

  double RootMeanSquare() const {
    const std::vector<float> samples = Samples();
    if (samples.empty()) return -1;
    double sum = 0;
    for (const float value : samples) sum += static_cast<double>(value) * value;
    return std::sqrt(sum / static_cast<double>(samples.size()));
  }

  // The loudest sample, as a share of full scale; -1 when nothing was written.
  double Peak() const {
    const std::vector<float> samples = Samples();
    if (samples.empty()) return -1;
    double peak = 0;
    for (const float value : samples) peak = std::max(peak, static_cast<double>(std::abs(value)));
    return peak;
  }

 private:
  std::string path;
};

}  // namespace engine

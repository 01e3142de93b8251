// SDL's disk audio driver as a test's ear: made before the audio opens, it points the driver at a file of its
// own and afterwards tells how loud what was played came out. For the audio tests of every layer.
#pragma once

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace engine {

// The disk driver writes what the mixer makes, in real time, as 16-bit stereo.
class DiskOutput {
 public:
  DiskOutput() : path(fmt::format("{}/larder_audio_{}.raw", testing::TempDir(), getpid())) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
  }
  ~DiskOutput() { std::filesystem::remove(path); }

  double RootMeanSquare() const {
    std::ifstream file(path, std::ios::binary);
    std::vector<int16_t> samples;
    int16_t sample = 0;
    while (file.read(reinterpret_cast<char*>(&sample), sizeof sample)) samples.push_back(sample);
    if (samples.empty()) return -1;
    double sum = 0;
    for (const int16_t value : samples) sum += (value / 32768.0) * (value / 32768.0);
    return std::sqrt(sum / static_cast<double>(samples.size()));
  }

 private:
  std::string path;
};

}  // namespace engine

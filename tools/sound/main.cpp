// larder-sound: renders every sound of the score into 16-bit WAV files, mono effects and stereo music.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "sound/renderer.h"
#include "sound/score.h"
#include "sound/wav_file.h"

namespace {

// Takes the samples of all channels together and sums them in double to limit rounding over long
// music. The divisor is at least 1, so an empty sound gives 0 and not a division by zero. Samples
// of 0.5 and -0.5 give 0.5, which the report shows as -6.0 dBFS.
double RootMeanSquare(const sound::Rendered& rendered) {
  double sum = 0;
  for (const float sample : rendered.samples) sum += static_cast<double>(sample) * sample;
  return std::sqrt(sum / static_cast<double>(std::max<size_t>(1, rendered.samples.size())));
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Renders the game's sounds and music from the score into WAV files.", "larder-sound");
  std::string scorePath;
  std::string outDir;
  std::vector<std::string> only;
  bool report = false;
  app.add_option("score", scorePath, "the score (assets/score.json)")->required();
  app.add_option("out", outDir, "folder for the WAV files")->required();
  app.add_option("--only", only, "render just these sounds");
  app.add_flag("--report", report, "print each sound's length, channels, peak and loudness");
  CLI11_PARSE(app, argc, argv);

  std::string error;
  const auto score = sound::LoadScore(scorePath, error);
  if (!score) {
    std::fprintf(stderr, "larder-sound: %s\n", error.c_str());
    return 1;
  }
  // Names are checked before the folder is made, so a misspelt one ends the run with nothing
  // written.
  for (const std::string& name : only) {
    if (score->Find(name) == nullptr) {
      std::fprintf(stderr, "larder-sound: the score has no sound '%s'\n", name.c_str());
      return 1;
    }
  }
  std::error_code failure;
  std::filesystem::create_directories(outDir, failure);
  // A folder that already exists is not a failure here.
  if (failure) {
    std::fprintf(stderr, "larder-sound: cannot make '%s': %s\n", outDir.c_str(), failure.message().c_str());
    return 1;
  }

  for (const sound::Sound& sound : score->sounds) {
    // Without --only the list is empty and every sound is rendered.
    if (!only.empty() && std::find(only.begin(), only.end(), sound.name) == only.end()) continue;
    const auto rendered = sound::RenderSound(*score, sound, error);
    // Rendering and writing share `error`, and the file is written only if the rendering
    // succeeded. The first failure ends the run; WAV files finished before it stay in the folder.
    if (!rendered || !sound::WriteWav(fmt::format("{}/{}.wav", outDir, sound.name), *rendered, error)) {
      std::fprintf(stderr, "larder-sound: %s\n", error.c_str());
      return 1;
    }
    if (report) {
      // Peak and loudness are measured on the finished samples, after scaling, relative to a full
      // scale of 1.0.
      float peak = 0;
      for (const float sample : rendered->samples) peak = std::max(peak, std::abs(sample));
      std::printf("%-16s %6.3f s  %s  peak %5.1f dBFS  rms %5.1f dBFS\n", sound.name.c_str(), rendered->Seconds(),
                  rendered->channels == 2 ? "stereo" : "mono  ", 20 * std::log10(peak),
                  20 * std::log10(RootMeanSquare(*rendered)));
    }
  }
  return 0;
}

/*
 * Turns float samples into a complete WAV image in memory, then writes it under a temporary name
 * and renames it into place.
 */
#include "sound/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

namespace sound {
namespace {

// Low byte first whatever the host's byte order, as RIFF requires: 44100 in four bytes becomes 44
// AC 00 00.
void Put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// The array type admits four-character literals, and their terminating zero is not written.
void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

std::vector<uint8_t> EncodeWav(const Rendered& rendered) {
  const uint32_t channels = static_cast<uint32_t>(rendered.channels);
  const uint32_t dataBytes = static_cast<uint32_t>(rendered.samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // Counts what follows this field: the 44 header bytes less the first 8, plus the samples.
  Put(out, 36 + dataBytes, 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put(out, 16, 4);
  Put(out, 1, 2);  // PCM
  Put(out, channels, 2);
  Put(out, static_cast<uint32_t>(rendered.sampleRate), 4);
  Put(out, static_cast<uint32_t>(rendered.sampleRate) * channels * 2, 4);
  Put(out, channels * 2, 2);
  Put(out, 16, 2);
  PutTag(out, "data");
  Put(out, dataBytes, 4);
  for (const float sample : rendered.samples) {
    // Clamping first makes peaks beyond full scale saturate instead of wrapping in int16_t; 1.5
    // gives 32767 and -1.0 gives -32767.
    const long quantised = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
    Put(out, static_cast<uint32_t>(static_cast<int16_t>(quantised)) & 0xFFFFu, 2);
  }
  return out;
}

bool WriteWav(const std::string& path, const Rendered& rendered, std::string& error) {
  const std::vector<uint8_t> bytes = EncodeWav(rendered);
  const std::string partial = path + ".part";
  {
    // The inner scope closes the stream before the rename, since Windows can refuse to rename an
    // open file.
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
      error = fmt::format("cannot write '{}'", partial);
      return false;
    }
  }
  std::error_code failure;
  std::filesystem::rename(partial, path, failure);
  if (failure) {
    // Formatted before the cleanup, because remove() overwrites `failure`.
    error = fmt::format("cannot rename '{}' to '{}': {}", partial, path, failure.message());
    std::filesystem::remove(partial, failure);
    return false;
  }
  return true;
}

}  // namespace sound

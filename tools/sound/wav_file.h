// Writes a rendered sound as a 16-bit PCM WAV file, the format SDL_mixer loads without a decoder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sound/renderer.h"

namespace sound {

std::vector<uint8_t> EncodeWav(const Rendered& rendered);

// Writes beside the target and renames, so a build stopped midway leaves no truncated file behind.
bool WriteWav(const std::string& path, const Rendered& rendered, std::string& error);

}  // namespace sound

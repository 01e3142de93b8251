// One note of one instrument, rendered on its own into a mono buffer: oscillator, envelope and the instrument's
// filter. The renderer places and pans these; a voice knows nothing of the sound around it.
#pragma once

#include <cstdint>
#include <vector>

#include "sound/score.h"

namespace sound {

// Seconds the note sounds, its release included.
double VoiceLength(const Instrument& instrument, const Note& note);

// Peaks at about velocity times the instrument's gain. `seed` fixes the noise, so a render repeats exactly.
std::vector<float> RenderVoice(const Instrument& instrument, const Note& note, int sampleRate, uint64_t seed);

}  // namespace sound

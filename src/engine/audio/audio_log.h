// Where the audio layer reports: a stand-in with the engine log's shape, so that swapping it for the log is a change
// of these two bodies and nothing else.
#pragma once

#include <cstdio>
#include <string>

namespace engine {

inline void AudioLogError(const std::string& message) { std::fprintf(stderr, "error: audio: %s\n", message.c_str()); }

inline void AudioLogInfo(const std::string& message) { std::fprintf(stderr, "audio: %s\n", message.c_str()); }

}  // namespace engine

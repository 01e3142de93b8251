// The drawing layer's one line of error output; it writes to stderr until the engine log takes its place.
#pragma once
#include <string_view>

namespace engine {

void GfxLogError(std::string_view line);

}  // namespace engine

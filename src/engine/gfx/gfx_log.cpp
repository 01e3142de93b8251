#include "engine/gfx/gfx_log.h"

#include <cstdio>

namespace engine {

void GfxLogError(std::string_view line) {
  std::fprintf(stderr, "error: %.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace engine

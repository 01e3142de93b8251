#include "engine/gfx/gfx_log.h"

#include "engine/log.h"

namespace engine {

void GfxLogError(std::string_view line) { Log::Error(line); }

}  // namespace engine

/*
 * Passes each line unchanged to the engine log at the matching level.
 */
#include "engine/gfx/gfx_log.h"

#include "engine/log.h"

namespace engine {

void GfxLogError(std::string_view line) { Log::Error(line); }

void GfxLogWarning(std::string_view line) { Log::Warning(line); }

void GfxLogInfo(std::string_view line) { Log::Info(line); }

}  // namespace engine

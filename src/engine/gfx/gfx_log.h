// The drawing layer's lines of error and warning output, into the engine log.
#pragma once
#include <string_view>

namespace engine {

void GfxLogError(std::string_view line);
// What the game carries on without, such as vsync that the driver lacks.
void GfxLogWarning(std::string_view line);
// How the drawing goes, once per change, such as where frames are kept.
void GfxLogInfo(std::string_view line);

}  // namespace engine

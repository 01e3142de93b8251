// The progress rule of the loading screens and the scene loader. A display timer runs from 0 to 1 over the
// minimum display time; the shown value is the followed load progress times that timer, so the bar climbs no
// faster than the timer and never past the load. The load is followed after the display (the bar shows last
// frame's progress), counts as complete at 0.9, and activation is allowed once both it and the timer are done.
#pragma once

#include <string>

#include "engine/world.h"

namespace larder {

struct LoadingProgress {
  float timing = 0;
  float showProcess = 0;
  float actualProcess = 0;

  // Advances the display timer by `timerStep` and returns the value to show now.
  float Show(float timerStep);
  // Follows the load's progress; true once activation may be allowed.
  bool Follow(const engine::SceneLoad& load);
  void Restart(float followed) {
    timing = 0;
    showProcess = 0;
    actualProcess = followed;
  }

  // The label text: the percent rounded up ("37%"); any value above 0 shows at least 1%.
  static std::string PercentText(float progress);
};

}  // namespace larder

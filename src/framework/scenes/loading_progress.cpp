/*
 * Derives the shown loading value from a growing timer and the highest load progress seen so far.
 */
#include "framework/scenes/loading_progress.h"

#include <cmath>

namespace larder {

float LoadingProgress::Show(float timerStep) {
  timing += timerStep;
  showProcess = actualProcess * std::clamp(timing, 0.0f, 1.0f);
  return showProcess;
}

bool LoadingProgress::Follow(const engine::SceneLoad& load) {
  if (load.progress > actualProcess) actualProcess = load.progress;
  if (load.progress >= 0.9f) actualProcess = 1;
  return load.progress >= 0.9f && timing >= 1;
}

std::string LoadingProgress::PercentText(float progress) {
  const float hundredths = progress * 100.0f;
  // Rounding up turns 0.101 into 11%, while exactly 0 stays 0%.
  return fmt::format("{}%", static_cast<int>(std::ceil(hundredths)));
}

}  // namespace larder

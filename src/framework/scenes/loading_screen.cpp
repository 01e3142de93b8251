/*
 * Runs one background load and shows its progress. Updates do nothing until BeginLoad has stored
 * the load; from then on each one advances the bar, follows the load and, once the progress rule
 * agrees, lets the scene activate.
 */
#include "framework/scenes/loading_screen.h"

#include <limits>

#include "engine/log.h"
#include "engine/node.h"
#include "framework/scenes/scene_loads.h"

namespace larder {

void LoadingScreen::BeginLoad(const std::string& sceneName) {
  if (minTime < 0) engine::Log::Error("{}: a negative minTime never lets the next scene in", Host().Path());
  asyncOperation_ = SceneLoads::LoadAsync(GetWorld(), sceneName);
  Run(SceneLoads::WaitUntilDone(asyncOperation_));
}

void LoadingScreen::OnUpdate() {
  if (!asyncOperation_) return;
  const float dt = GetWorld().Time().DeltaTime();
  // A minTime of 0 fills the timer at the first update, and the separate case avoids 0 * infinity
  // on a zero-length frame. With minTime 2, a 0.1 s frame adds 0.05.
  const float step = minTime == 0 ? std::numeric_limits<float>::infinity() : dt * (1 / minTime);
  UpdateProgress(progress_.Show(step));
  if (progress_.Follow(*asyncOperation_)) asyncOperation_->allowSceneActivation = true;
}

void LoadingScreen::UpdateProgress(float progress) {
  ProgressBarPort* bar = processUi.Get();
  LabelPort* label = processText.Get();
  if ((!bar || !label) && !warnedMissingWidgets_) {
    warnedMissingWidgets_ = true;
    engine::Log::Error("{}: the loading bar or label is missing; loading goes on without it", Host().Path());
  }
  if (bar) bar->SetValue(progress);
  if (label) label->SetText(LoadingProgress::PercentText(progress));
}

}  // namespace larder

// What the two loading scenes' components share: a bar and a percent label, the minimum display time, their own
// background load of the next scene and the progress rule that lets it in. The loading scene owns the component.
#pragma once

#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/world.h"
#include "framework/ports.h"
#include "framework/scenes/loading_progress.h"

namespace larder {

class LoadingScreen : public engine::Component {
 public:
  WidgetPort<LabelPort> processText;
  WidgetPort<ProgressBarPort> processUi;
  float minTime = 1;  // seconds

  const LoadingProgress& Progress() const { return progress_; }
  const std::shared_ptr<engine::SceneLoad>& AsyncOperation() const { return asyncOperation_; }

 protected:
  // Begins this component's own background load.
  void BeginLoad(const std::string& sceneName);
  void UpdateProgress(float progress);
  void OnUpdate() override;

  LoadingProgress progress_;

 private:
  std::shared_ptr<engine::SceneLoad> asyncOperation_;
  bool warnedMissingWidgets_ = false;
};

}  // namespace larder

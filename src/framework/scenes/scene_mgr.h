// The scene loader that lives with the persistent managers (its own object in the group, so that it stays
// reachable when it switches itself off). It makes the plain switch into a loading scene and, when a loading
// scene hands it the work, the background load of that scene's target under the progress rule, reporting the
// shown value to a callback. The first instance is Ins; without one every scene request is dropped.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/world.h"
#include "framework/core/singleton.h"
#include "framework/scenes/loading_progress.h"

namespace larder {

class SceneMgr : public engine::Component, public Singleton<SceneMgr> {
 public:
  float moveSpeed = 1;        // the display timer grows by frame time x moveSpeed
  bool autoLoadScene = true;  // false holds the load at 90%
  std::string loadScene;      // a scene named with the loader's settings; nothing loads it
  // Of the background load: Additive builds the target beside the open scene.
  engine::LoadSceneMode loadSceneMode = engine::LoadSceneMode::Single;
  std::string nextSceneName;
  std::function<void(float)> onProgressAction;
  std::function<void()> onFinishAction;

  int ExecutionOrder() const override { return -8; }

  // The plain switch, between frames.
  void StartLoading(const std::string& sceneName);
  // Switches this object on and begins the background load; the bar starts from a tenth.
  void StartLoad(const std::string& sceneName, std::function<void(float)> progressFunc,
                 std::function<void()> finishFunc);

  const LoadingProgress& Progress() const { return progress_; }
  const std::shared_ptr<engine::SceneLoad>& LoadingOperation() const { return loadingOperation_; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  LoadingProgress progress_;
  std::shared_ptr<engine::SceneLoad> loadingOperation_;
};

}  // namespace larder

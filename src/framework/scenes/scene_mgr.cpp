/*
 * Drives a background load from an object that outlasts the loading scene. StartLoad stores the
 * callbacks, restarts the progress and begins the load; updates then report the shown value and,
 * if autoLoadScene is set, activate the finished load.
 */
#include "framework/scenes/scene_mgr.h"

#include "engine/log.h"
#include "engine/node.h"
#include "framework/scenes/scene_loads.h"

namespace larder {

void SceneMgr::OnCreate() {
  ClaimIns(*this, SingletonRule::FirstWins);
  if (moveSpeed <= 0) engine::Log::Error("{}: moveSpeed {} never lets a loaded scene in", Host().Path(), moveSpeed);
}

void SceneMgr::StartLoading(const std::string& sceneName) { SceneLoads::Load(GetWorld(), sceneName); }

void SceneMgr::StartLoad(const std::string& sceneName, std::function<void(float)> progressFunc,
                         std::function<void()> finishFunc) {
  Host().SetActive(true);
  nextSceneName = sceneName;
  onProgressAction = std::move(progressFunc);
  onFinishAction = std::move(finishFunc);
  // The timer still scales this start value: half a second in, at moveSpeed 1, a load not yet past
  // 0.1 shows as 0.05.
  progress_.Restart(0.1f);
  loadingOperation_ = SceneLoads::LoadAsync(GetWorld(), sceneName, loadSceneMode);
  Run(SceneLoads::WaitUntilDone(loadingOperation_));
}

void SceneMgr::OnUpdate() {
  const float shown = progress_.Show(GetWorld().Time().DeltaTime() * moveSpeed);
  if (onProgressAction) onProgressAction(shown);
  if (!loadingOperation_) return;
  if (progress_.Follow(*loadingOperation_) && autoLoadScene) {
    loadingOperation_->allowSceneActivation = true;
    if (onFinishAction) onFinishAction();
    // loadingOperation_ stays set, so a further update would call onFinishAction again; switching
    // the object off ends the updates.
    Host().SetActive(false);
  }
}

}  // namespace larder

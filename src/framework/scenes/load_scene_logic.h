// The entry for every scene change, and the logic of "GameLoadingScene". GoToNextScene reaches "MainScene"
// through "MainLoadingScene" and "GameScene" through "GameLoadingScene" (any other scene directly), remembering
// the target for the loading scene; the loading scene then loads it, through the scene loader when there is one.
#pragma once

#include <string>
#include <string_view>

#include "framework/scenes/loading_screen.h"

namespace larder {

class LoadSceneLogic : public LoadingScreen {
 public:
  std::string nextSceneName;

  // Asking for "MainScene" while in it does nothing; "GameScene" from inside "GameScene" replays the level.
  static void GoToNextScene(engine::World& world, std::string_view pSceneName);
  // The same without that guard.
  static void ForceGoToNextScene(engine::World& world, std::string_view pSceneName);
  // The target of the last request, until a loading scene takes it.
  static std::string& ParamSceneName(engine::World& world);

  // Switches this object on and begins its own background load; the bar starts from a tenth.
  void StartLoad(const std::string& sceneName);

 protected:
  void OnStart() override;
};

}  // namespace larder

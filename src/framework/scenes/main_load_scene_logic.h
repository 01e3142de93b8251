// The logic of "MainLoadingScene": a player who has never won a level goes to the level scene, everyone else
// to the main scene, through this scene's own background load and progress display.
#pragma once

#include <string>
#include <string_view>

#include "engine/prefs.h"
#include "framework/scenes/loading_screen.h"

namespace larder {

class MainLoadSceneLogic : public LoadingScreen {
 public:
  static constexpr std::string_view FirstTimeKey = "FirstLoading";

  std::string mainSceneName;
  std::string gameSceneName;

  // Marks the first level as won, and saves the preferences at once.
  static void SavePassFirstLevel(engine::Prefs& prefs);

 protected:
  void OnStart() override;
};

}  // namespace larder

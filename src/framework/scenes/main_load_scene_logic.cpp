/*
 * Chooses the first scene from a saved flag, which SavePassFirstLevel sets to 1 and OnStart reads.
 */
#include "framework/scenes/main_load_scene_logic.h"

#include "engine/log.h"
#include "engine/world.h"

namespace larder {

void MainLoadSceneLogic::SavePassFirstLevel(engine::Prefs& prefs) {
  prefs.SetInt(std::string(FirstTimeKey), 1);
  if (!prefs.Save()) engine::Log::Error("SavePassFirstLevel: the preferences could not be saved");
}

void MainLoadSceneLogic::OnStart() {
  // An unset key reads as 0 and so leads to gameSceneName.
  const int won = GetWorld().Preferences().GetInt(std::string(FirstTimeKey), 0);
  BeginLoad(won <= 0 ? gameSceneName : mainSceneName);
}

}  // namespace larder

/*
 * Starts scene changes and offers a routine that waits for a background load to end.
 */
#include "framework/scenes/scene_loads.h"

#include <string>

namespace larder {

void SceneLoads::Load(engine::World& world, std::string_view sceneName) {
  world.Time().SetTimeScale(1);
  world.LoadScene(std::string(sceneName));
}

std::shared_ptr<engine::SceneLoad> SceneLoads::LoadAsync(engine::World& world, std::string_view sceneName,
                                                         engine::LoadSceneMode mode) {
  world.Time().SetTimeScale(1);
  auto load = world.LoadSceneAsync(std::string(sceneName), mode);
  // The load cannot switch scenes by itself, which gives the loading screens time to finish their
  // display timer.
  load->allowSceneActivation = false;
  return load;
}

engine::Routine SceneLoads::WaitUntilDone(std::shared_ptr<engine::SceneLoad> load) {
  co_await engine::Until([load] { return load->isDone; });
}

}  // namespace larder
